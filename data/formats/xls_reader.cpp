// BIFF workbooks (".XLS") read with freexl: the sheets' values and which cells hold dates;
// freexl reads no fills, so these workbooks give no colours.
#include <freexl.h>

#include <charconv>
#include <string_view>

#include "core/errors.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "data/formats/excel_workbook.h"

namespace corvana {

namespace {

// The day number of freexl's "YYYY-MM-DD" (a time after it is dropped).
std::optional<double> DiaDeTexto(std::string_view s) {
  int a = 0, m = 0, d = 0;
  if (s.size() < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  const auto numero = [](std::string_view p, int& n) {
    const auto [fin, error] = std::from_chars(p.data(), p.data() + p.size(), n);
    return error == std::errc() && fin == p.data() + p.size();
  };
  if (!numero(s.substr(0, 4), a) || !numero(s.substr(5, 2), m) || !numero(s.substr(8, 2), d) ||
      !RtlFormat::FechaValida(a, m, d))
    return std::nullopt;
  return RtlFormat::CodificarFecha(a, m, d);
}

class LibroXls final : public LibroExcel {
 public:
  explicit LibroXls(const std::string& archivo) {
    if (freexl_open(archivo.c_str(), &libro_) != FREEXL_OK) {
      freexl_close(libro_);
      throw ErrorCorvana("\"" + archivo + "\" is no readable workbook");
    }
    unsigned int n = 0;
    if (freexl_get_info(libro_, FREEXL_BIFF_SHEET_COUNT, &n) != FREEXL_OK) n = 0;
    for (unsigned int i = 0; i < n && i < 65536; ++i) {
      const char* nombre = nullptr;
      if (freexl_get_worksheet_name(libro_, static_cast<unsigned short>(i), &nombre) != FREEXL_OK)
        break;
      hojas_.push_back(nombre ? nombre : "");
    }
  }
  ~LibroXls() override { freexl_close(libro_); }

  int SheetCount() const override { return static_cast<int>(hojas_.size()); }
  std::string GetSheetName(int hoja) const override {
    return hoja >= 1 && hoja <= SheetCount() ? hojas_[static_cast<std::size_t>(hoja - 1)]
                                             : std::string();
  }

  void RecorrerHoja(int hoja, const Visitante& visitar) override {
    if (hoja < 1 || hoja > SheetCount()) return;
    if (freexl_select_active_worksheet(libro_, static_cast<unsigned short>(hoja - 1)) != FREEXL_OK)
      throw ErrorCorvana("a sheet of the workbook cannot be read");
    unsigned int filas = 0;
    unsigned short columnas = 0;
    if (freexl_worksheet_dimensions(libro_, &filas, &columnas) != FREEXL_OK)
      throw ErrorCorvana("a sheet of the workbook cannot be read");
    CeldaDeLibro celda;
    for (unsigned int r = 0; r < filas; ++r)
      for (unsigned short c = 0; c < columnas; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(libro_, r, c, &v) != FREEXL_OK) continue;
        celda.fila = static_cast<int>(r) + 1;
        celda.columna = c + 1;
        celda.fecha = false;
        switch (v.type) {
          case FREEXL_CELL_INT:
            celda.texto = TextoDeNumeroDeLibro(v.value.int_value);
            break;
          case FREEXL_CELL_DOUBLE:
            celda.texto = TextoDeNumeroDeLibro(v.value.double_value);
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_TIME:
            celda.texto = v.value.text_value ? v.value.text_value : "";
            break;
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
            celda.fecha = true;
            if (const auto dia = DiaDeTexto(v.value.text_value ? v.value.text_value : ""))
              celda.texto = RtlFormat::FechaATexto(*dia, MisFormatingSettings);
            else
              celda.texto = v.value.text_value ? v.value.text_value : "";
            break;
          default:
            continue;
        }
        if (!celda.texto.empty() && !visitar(celda)) return;
      }
  }

 private:
  const void* libro_ = nullptr;
  std::vector<std::string> hojas_;
};

}  // namespace

std::unique_ptr<LibroExcel> AbrirLibroXls(const std::string& archivo) {
  return std::make_unique<LibroXls>(archivo);
}

}  // namespace corvana
