#include "data/window/table_types.h"

#include <array>
#include <string_view>

#include "core/services/file_names.h"

namespace corvana {

namespace {

struct ExtensionesDeTipo {
  int tipo;
  std::array<std::string_view, 6> extensiones;  // unused slots stay empty
};

constexpr std::array<ExtensionesDeTipo, 8> kTipos{{
    {CDBtable, {".CDB"}},
    {DBtable, {".DB"}},
    {DBFtable, {".DBF"}},
    {TXTtable, {".TXT", ".DAT", ".CSV"}},
    {ResultTable, {".TXR"}},
    {XLSTable, {".XLS", ".XLSX"}},
    {CDB2Table, {".CDB2", ".PVDB", ".BXDB", ".SRDB", ".GLDB", ".TNDB"}},
    {EpiInfoTable, {".REC"}},
}};

constexpr std::array<std::string_view, 6> kExtensionesCDB2{".CDB2", ".PVDB", ".BXDB",
                                                           ".GLDB", ".TNDB", ".SRDB"};

bool EntreLimites(const std::string& ext, const std::array<std::string_view, 6>& lista) {
  for (std::string_view e : lista)
    if (!e.empty() && ext == e) return true;
  return false;
}

}  // namespace

bool EsTablaImportada(int tipo) {
  switch (tipo) {
    case NewTable:
    case DBtable:
    case DBFtable:
    case TXTtable:
    case XLSTable:
    case EpiInfoTable:
    case RDataSet:
      return true;
    default:
      return false;
  }
}

std::optional<int> TipoPorExtension(const std::string& nombre) {
  const std::string ext = ExtensionEnMayusculas(nombre);
  for (const ExtensionesDeTipo& t : kTipos)
    if (EntreLimites(ext, t.extensiones)) return t.tipo;
  if (ext.rfind(".R&", 0) == 0) return RDataSet;
  if (ext.empty()) return NewTable;
  return std::nullopt;
}

EscritorDeTabla EscritorPorExtension(const std::string& nombre) {
  const std::string ext = ExtensionEnMayusculas(nombre);
  if (EntreLimites(ext, kExtensionesCDB2)) return EscritorDeTabla::CDB2;
  if (ext == ".XLS" || ext == ".XLSX") return EscritorDeTabla::XLS;
  if (ext == ".TXT" || ext == ".DAT") return EscritorDeTabla::TXT;
  return EscritorDeTabla::Ninguno;
}

}  // namespace corvana
