// The table as the text file R reads with read.table: tab-separated, the R-safe column
// labels first, then one line per row; the R bridge and the batch-R code pass tables this
// way. UTF-8, since R reads it with fileEncoding "UTF-8".
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/platform/whole_file.h"
#include "core/services/progress_window.h"
#include "core/services/r_names.h"
#include "core/services/text_helpers.h"
#include "data/formats/cdb2_file.h"
#include "data/table/grilla.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::vector<int> Lista(const TVectorEntero* v, int n, const std::function<bool(int)>& incluir) {
  std::vector<int> lista;
  if (v) {
    for (int k = 1; k <= v->Count(); ++k) lista.push_back(v->Getvalue(k));
  } else {
    for (int i = 1; i <= n; ++i)
      if (incluir(i)) lista.push_back(i);
  }
  return lista;
}

// What R reads for one cell. With quote="" a tab or a line break inside a text would move
// the later fields, so they travel as blanks.
std::string ValorParaR(const TGrilla& t, int i, int j) {
  std::string texto = t.LeerCelda(Row{i}, Col{j});
  if (texto.empty()) return "NA";
  if (t.LeerTipoDato(j) == tdfecha) {
    const double dia = t.LeerValor(Row{i}, Col{j});
    if (!EsValido(dia)) throw ErrorDeConversion("'" + texto + "' is not a valid date");
    return std::to_string(static_cast<long long>(std::trunc(dia)));
  }
  for (char& c : texto)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return texto;
}

}  // namespace

void TGrilla::ExportarComoTextoParaR(const std::string& NombreDeLaTabla,
                                     const TVectorEntero* FilasAExportar,
                                     const TVectorEntero* ColumnasAExportar) const {
  const int m = LeerNroCampos();
  const std::vector<int> columnas = Lista(ColumnasAExportar, m, [](int) { return true; });
  if (columnas.empty()) return;
  const std::vector<int> filas =
      Lista(FilasAExportar, LeerNroRegistros(), [this](int i) { return GetFilaSeleccionada(i); });
  const auto visible = [&](int j) { return j >= 1 && j <= m && getvisible(j); };

  TBarradeProgreso progreso;
  progreso.setCaption(
      Formatear(Texto::TransfiriendoDatosAR, cdb2::NombreSinCarpeta(NombreDeLaTabla)));
  progreso.setmax(static_cast<int>(filas.size()));
  progreso.Show();

  // A tab follows every listed visible column but the last entry; the trim then drops the
  // one left when the last entry is hidden.
  const auto linea = [&](const std::function<std::string(int)>& valor) {
    std::string l;
    for (std::size_t k = 0; k < columnas.size(); ++k) {
      if (!visible(columnas[k])) continue;
      l += valor(columnas[k]);
      if (k + 1 < columnas.size()) l += '\t';
    }
    return SacarEspacio(l) + "\r\n";
  };
  std::string texto = linea([this](int j) { return Rname(LeerEtiqueta(j)); });
  for (std::size_t r = 0; r < filas.size(); ++r) {
    texto += linea([&](int j) { return ValorParaR(*this, filas[r], j); });
    progreso.setposicion(static_cast<int>(r) + 1);
  }
  progreso.cerrar();
  if (!EscribirArchivoAtomico(NombreDeLaTabla, texto))
    throw ErrorCorvana("I/O error: cannot write \"" + NombreDeLaTabla + "\"");
}

}  // namespace corvana
