/*
 * Pastes the formatted cells of the selected variables, row by row, into a column appended to the
 * same table. CruzarColumnas gathers the columns and labels, adds the new column, lets
 * ValorCruzado build each row's text and writes all the texts in one call. Label and values share
 * SeparadorDelCruce, except that under a template the values take their joining texts from
 * LectorDePlantilla instead.
 */
#include "datamgmt/pasted_columns.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/platform/utf8.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

// The template read piece by piece: the text before its first "*", then the texts between
// two "*" (a run of "*" counts as one, blanks kept), empty once the template is used up.
class LectorDePlantilla {
 public:
  explicit LectorDePlantilla(std::string plantilla) : plantilla_(std::move(plantilla)) {
    // Without any "*" the whole template becomes the opening text and every later piece is empty.
    const std::size_t asterisco = std::min(plantilla_.find('*'), plantilla_.size());
    inicio_ = plantilla_.substr(0, asterisco);
    // The view must point into the member, not into the parameter, which is gone after
    // construction. This is also why copying is deleted: a copied view would still refer to the
    // other object's text.
    resto_ = std::string_view(plantilla_).substr(asterisco);
  }
  LectorDePlantilla(const LectorDePlantilla&) = delete;
  LectorDePlantilla& operator=(const LectorDePlantilla&) = delete;
  const std::string& Inicio() const { return inicio_; }
  // Stops in front of the next "*", which the following call skips. For "(* - *)" the opening text
  // is "(", and successive calls give " - ", ")" and then empty texts.
  std::string Pieza() {
    std::size_t k = 0;
    while (k < resto_.size() && resto_[k] == '*') ++k;
    resto_.remove_prefix(k);
    const std::size_t fin = std::min(resto_.find('*'), resto_.size());
    std::string pieza(resto_.substr(0, fin));
    resto_.remove_prefix(fin);
    return pieza;
  }

 private:
  std::string plantilla_;
  std::string inicio_;
  std::string_view resto_;
};

// The first character (code point) of a text, whole.
std::string PrimerCaracter(const std::string& texto) {
  std::size_t i = 0;
  if (texto.empty()) return {};
  // When no code point can be read, the first byte is taken alone.
  if (utf8::SiguienteCodigo(texto, i) < 0) i = 1;
  return texto.substr(0, i);
}

}  // namespace

std::string SeparadorDelCruce(const OpcionesDeCruce& o) {
  switch (o.separador) {
    case SeparadorDeCruce::GuionBajo:
    // Under a template the "_" serves only the column's label; ValorCruzado replaces it with the
    // template's pieces.
    case SeparadorDeCruce::Plantilla:
      return "_";
    case SeparadorDeCruce::Punto:
      return ".";
    case SeparadorDeCruce::Espacio:
      return " ";
    case SeparadorDeCruce::Nulo:
      return {};
    case SeparadorDeCruce::MasMenos:
      return " ± ";
    case SeparadorDeCruce::Parentesis:
      return " ( ";
    case SeparadorDeCruce::Otro:
      return PrimerCaracter(SacarEspacio(o.EOtro));
  }
  return {};
}

std::string EtiquetaDeCruce(const std::vector<std::string>& etiquetas, const OpcionesDeCruce& o) {
  const std::string s = SeparadorDelCruce(o);
  std::string etiqueta;
  for (std::size_t j = 0; j < etiquetas.size(); ++j) {
    if (j > 0) etiqueta += s;
    etiqueta += etiquetas[j];
  }
  // Labels A and B give "A ( B)", without the blank that ValorCruzado puts before the closing
  // parenthesis.
  if (o.separador == SeparadorDeCruce::Parentesis) etiqueta += ")";
  return etiqueta;
}

// With the template "(* - *)" and the texts 3 and 5, the result grows as "(", "(3 - ", "(3 - 5"
// and finally "(3 - 5)". With more variables than pieces, the remaining values are joined with
// nothing between them; surplus pieces are dropped.
std::string ValorCruzado(const std::vector<std::string>& textos, const OpcionesDeCruce& o) {
  const bool conPlantilla = o.separador == SeparadorDeCruce::Plantilla;
  std::string s = SeparadorDelCruce(o);
  LectorDePlantilla plantilla(conPlantilla ? SacarEspacio(o.lbMultiple) : std::string());
  std::string valor = plantilla.Inicio();
  for (std::size_t j = 0; j < textos.size(); ++j) {
    valor += textos[j];
    // Read on the last turn too, where it is not appended in the loop but kept for the closing
    // step.
    if (conPlantilla) s = plantilla.Pieza();
    if (j + 1 < textos.size()) valor += s;
  }
  if (o.separador == SeparadorDeCruce::Parentesis) valor += " )";
  // The piece read after the last variable closes the template.
  if (conPlantilla) valor += s;
  return valor;
}

int CruzarColumnas(TOperGen& op, const OpcionesDeCruce& o) {
  TGrilla* tabla = op.FuenteDatos();
  if (!tabla || op.ListaY.Count() == 0) return 0;
  CursorOcupadoGuard reloj;
  std::vector<int> columnas;
  std::vector<std::string> etiquetas;
  for (int k = 0; k < op.ListaY.Count(); ++k) {
    columnas.push_back(op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, k));
    etiquetas.push_back(op.LeerListaYEtiqueta(k));
  }
  tabla->AgregarColumna(tdIndefinido);
  // The new column is the last one, so the field count after appending is its number.
  const int nueva = tabla->LeerNroCampos();
  tabla->GrabarEtiqueta(nueva, EtiquetaDeCruce(etiquetas, o));

  const int n = op.RegistrosDe.Count();
  std::vector<int> filas(static_cast<std::size_t>(n));
  // Every text starts empty, and a row skipped as incomplete keeps that empty text, which is still
  // written to its cell.
  std::vector<std::string> valores(static_cast<std::size_t>(n));
  std::vector<std::string> textos(columnas.size());
  for (int p = 1; p <= n; ++p) {
    // RegistrosDe counts from 1 and the vectors from 0, hence the p - 1 below.
    const int r = op.RegistrosDe.Getvalue(p);
    filas[static_cast<std::size_t>(p - 1)] = r;
    bool completo = true;
    for (std::size_t k = 0; k < columnas.size(); ++k) {
      textos[k] = SacarEspacio(tabla->FormatearCelda(Row{r}, Col{columnas[k]}, false));
      // Completeness matters only when incomplete rows are left empty.
      completo =
          completo && (!o.omitirfaltantes || EsValido(tabla->LeerValor(Row{r}, Col{columnas[k]})));
    }
    if (completo) valores[static_cast<std::size_t>(p - 1)] = ValorCruzado(textos, o);
  }
  // The views borrow the strings in `valores`, so they are made once all rows are filled, and
  // `valores` must stay unchanged until the cells are written.
  const std::vector<std::string_view> vistas(valores.begin(), valores.end());
  tabla->GrabarCeldas(Col{nueva}, filas, vistas);
  tabla->AjustarAnchoColumna(nueva);
  tabla->AjustarAnchoVentana();
  return nueva;
}

}  // namespace corvana
