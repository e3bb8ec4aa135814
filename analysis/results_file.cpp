// The results file (CXRES): every result of the output window, one value a line, lines ended
// by CR LF. For each result: the tab caption, the name line, the number n of document lines,
// the decimals, the maximum length of string cells, the result's index twice, then its n
// tagged lines as they are. Written in Windows-1252 when every character fits (UTF-8
// otherwise) and replaced atomically; read in either encoding.
#include <charconv>
#include <string_view>

#include "analysis/result_list.h"
#include "core/errors.h"
#include "core/platform/codepage1252.h"
#include "core/platform/whole_file.h"
#include "core/services/text_helpers.h"

namespace corvana {

namespace {

constexpr std::string_view kFinDeLinea = "\r\n";

class Lector {
 public:
  explicit Lector(std::vector<std::string> lineas) : lineas_(std::move(lineas)) {}

  bool AlFinal() const { return pos_ >= lineas_.size(); }
  // The next line; past the end an empty one, as a text file reads there.
  std::string Linea() { return AlFinal() ? std::string() : lineas_[pos_++]; }
  // A line of the document itself: past the end the document is incomplete.
  std::string LineaDelDocumento() {
    if (AlFinal()) throw ErrorCorvana("Read beyond end of file");
    return lineas_[pos_++];
  }
  // A count line: optional leading blanks, an optional sign and digits, nothing else.
  int Entero() {
    const std::string linea = Linea();
    std::size_t i = linea.find_first_not_of(" \t");
    if (i == std::string::npos) i = linea.size();
    if (i + 1 < linea.size() && linea[i] == '+' && linea[i + 1] != '-') ++i;
    int valor = 0;
    const char* fin = linea.data() + linea.size();
    const auto [p, ec] = std::from_chars(linea.data() + i, fin, valor);
    if (ec != std::errc() || p != fin)
      throw ErrorDeConversion("'" + linea + "' is not a valid integer value");
    return valor;
  }

 private:
  std::vector<std::string> lineas_;
  std::size_t pos_ = 0;
};

}  // namespace

void TResultados::guardar(const std::string& archivo) const {
  std::string texto;
  const auto linea = [&texto](const std::string& s) {
    texto += s;
    texto += kFinDeLinea;
  };
  linea(std::to_string(Count()));
  for (int i = 0; i < Count(); ++i) {
    const TResultado& r = *GetElResultado(i);
    linea(Pestana(i));
    linea(r.GetName());
    linea(std::to_string(r.Count()));
    linea(std::to_string(r.GetDecimals()));
    linea(std::to_string(r.MaximoTamamoStrings));
    linea(std::to_string(i));
    linea(std::to_string(i));
    for (const std::string& l : r.Lineas()) linea(l);
  }
  if (!EscribirArchivoAtomico(archivo, CodePage1252::CodificarArchivo(texto)))
    throw ErrorCorvana("I/O error: cannot create file \"" + archivo + "\"");
}

void TResultados::Cargar(const std::string& archivo) {
  const auto bytes = LeerArchivoCompleto(archivo);
  if (!bytes) throw ErrorCorvana("I/O error: cannot open file \"" + archivo + "\"");
  Lector lector(PartirEnLineas(CodePage1252::DecodificarArchivo(*bytes)));
  const int n = lector.Entero();
  for (int k = 0; k < n; ++k) {
    auto r = std::make_unique<TResultado>();
    const std::string apodo = lector.Linea();
    const std::string nombre = lector.Linea();
    const int lineas = lector.Entero();
    r->SetDecimals(lector.Entero());
    r->MaximoTamamoStrings = lector.Entero();
    lector.Linea();
    lector.Linea();
    for (int j = 0; j < lineas; ++j) r->Add(lector.LineaDelDocumento());
    r->SetName(nombre);
    Agregar(std::move(r), apodo);
  }
}

}  // namespace corvana
