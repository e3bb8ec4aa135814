/*
 * Runs a selection in two passes over the rows, the first working out a state for each and the
 * second writing the flags. Aplicar prepares the lookups and the expression, then Evaluar moves
 * the current row and asks the evaluator for a value. While it parses, the evaluator calls back
 * into the two handlers, which find the variable by name and read its cell at that row. The
 * current row, the table and the variable list therefore travel through members, not arguments,
 * and must be set before any parsing.
 */
#include "datamgmt/case_selection_run.h"

#include "core/errors.h"
#include "core/formula/formula_catalogue.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/formula_binding.h"
#include "data/table/grilla.h"
#include "data/window/active_case_extraction.h"
#include "texts/datamgmt.h"

namespace corvana {

TSeleccionDeCasos::TSeleccionDeCasos() {
  // Both handlers capture this object's address, so it must stay in place as long as its evaluator
  // is used.
  EvaluadorDeFormulas.OnEvaluate([this](TFatExpression& sender, const std::string& nombre,
                                        const std::vector<double>& argumentos, int cantidad,
                                        double& valor, bool& hecho) {
    EvaluadorDeFormulasEvaluate(sender, nombre, argumentos, cantidad, valor, hecho);
  });
  EvaluadorDeFormulas.OnVariable(
      [this](TFatExpression& sender, const std::string& nombre, double& valor, bool& hecho) {
        EvaluadorDeFormulasVariable(sender, nombre, valor, hecho);
      });
}

const VariableDeSeleccion& TSeleccionDeCasos::VariableDe(const std::string& nombre) {
  const std::vector<VariableDeSeleccion>& variables = *variables_;
  // The cache is keyed by the name exactly as the expression spells it, so "edad" and "EDAD" take
  // an entry each, both leading to the same variable. It spares the upper-casing and the search on
  // later rows.
  if (const auto it = indiceDeNombre_.find(nombre); it != indiceDeNombre_.end())
    return variables[it->second];
  const std::string buscado = MayusculasLatinas(nombre);
  // The first variable that matches wins when two labels differ only in letter case.
  for (std::size_t k = 0; k < variables.size(); ++k)
    if (MayusculasLatinas(variables[k].Nombre) == buscado) {
      indiceDeNombre_.emplace(nombre, k);
      return variables[k];
    }
  throw ErrorCorvana("'" + nombre + "' is no selected variable");
}

double TSeleccionDeCasos::ValorCategorico(const VariableDeSeleccion& v) const {
  const std::string celda = tabla_->LeerCelda(Row{fila_}, Col{v.IndiceEnLosdatos});
  // An empty cell belongs to no category, even if an empty text were among the checked ones.
  if (celda.empty()) return 0;
  // The position comes from the address, so v must be an element of the current variable list, as
  // VariableDe returns it, and never a copy.
  const std::size_t k = static_cast<std::size_t>(&v - variables_->data());
  return marcadas_[k].contains(MayusculasLatinas(celda)) ? 1 : 0;
}

void TSeleccionDeCasos::EvaluadorDeFormulasVariable(TFatExpression& sender,
                                                    const std::string& nombre, double& valor,
                                                    bool& hecho) {
  const VariableDeSeleccion& v = VariableDe(nombre);
  switch (v.TipoDato) {
    case tdEntero:
    case tdReal:
    case tdfecha:
      // The label as the variable holds it is passed on, not the spelling in the expression, which
      // may differ in letter case.
      buscarEnLosDatos(v.Nombre, valor, fila_, sender, tabla_);
      if (sender.missingname()) throw ErrorCorvana("'" + nombre + "' names no column");
      hecho = true;
      break;
    case tdCategoria:
      valor = ValorCategorico(v);
      hecho = true;
      break;
    default:  // an undefined column gives no value
      break;
  }
}

void TSeleccionDeCasos::EvaluadorDeFormulasEvaluate(TFatExpression& sender,
                                                    const std::string& nombre,
                                                    const std::vector<double>& argumentos,
                                                    int cantidad, double& valor, bool& hecho) {
  const VariableDeSeleccion& v = VariableDe(nombre);
  switch (v.TipoDato) {
    case tdEntero:
    case tdReal:
    case tdfecha: {
      const EnlaceConTabla enlace(tabla_);
      EvaluarFormula(sender, v.Nombre, argumentos, cantidad, valor, fila_, sender, &enlace);
      if (sender.missingname()) throw ErrorCorvana("'" + nombre + "' names no column");
      hecho = true;
      break;
    }
    case tdCategoria:
      // The arguments play no part for a categorical variable; the word counts as 1 or 0 just as
      // its bracketed form does.
      valor = ValorCategorico(v);
      hecho = true;
      break;
    default:
      break;
  }
}

std::vector<signed char> TSeleccionDeCasos::Evaluar(const OpcionesDeSeleccionDeCasos& opciones) {
  const int n = tabla_->LeerNroRegistros();
  // Index 0 is unused, so a row's number is its index. Rows passed over below keep -1, which tells
  // "leave the flag alone" apart from "make inactive".
  std::vector<signed char> estados(static_cast<std::size_t>(n) + 1, -1);
  for (int i = 1; i <= n; ++i) {
    if (opciones.cbAplicableSoloACasosActivos && !tabla_->GetFilaSeleccionada(i)) continue;
    // The handlers read the row from fila_, so it has to be set before ParseValue.
    fila_ = i;
    EvaluadorDeFormulas.registro(i);
    const double v = EvaluadorDeFormulas.ParseValue();
    if (EvaluadorDeFormulas.parseerror()) throw ErrorCorvana("Parse error.");
    // A missing value is not positive: the row is inactive, active when inverted.
    const bool activa = (v > 0) != opciones.cbNOT;
    estados[static_cast<std::size_t>(i)] = activa ? 1 : 0;
  }
  return estados;
}

int TSeleccionDeCasos::Aplicar(TGrilla& tabla, const std::vector<VariableDeSeleccion>& variables,
                               const OpcionesDeSeleccionDeCasos& opciones) {
  // These pointers refer to the caller's objects and stay set after the return, so the handlers
  // may use them only while those objects live.
  tabla_ = &tabla;
  variables_ = &variables;
  // The cached positions belong to the previous variable list and would point at wrong variables
  // in this one.
  indiceDeNombre_.clear();
  marcadas_.assign(variables.size(), {});
  for (std::size_t k = 0; k < variables.size(); ++k)
    for (const std::string& c : variables[k].categorias) marcadas_[k].insert(MayusculasLatinas(c));
  // Set while the grid is still visible, so an exception here needs no show().
  EvaluadorDeFormulas.SetText(opciones.expresion);

  tabla.hide();
  std::vector<signed char> estados;
  try {
    estados = Evaluar(opciones);
  } catch (...) {
    tabla.show();
    throw;
  }
  int activadas = 0;
  for (int i = 1; i < static_cast<int>(estados.size()); ++i) {
    const signed char e = estados[static_cast<std::size_t>(i)];
    // A skipped row keeps its flag and is not counted in the result.
    if (e < 0) continue;
    tabla.SetFilaSeleccionada(i, e == 1);
    if (e == 1) ++activadas;
  }
  tabla.show();
  tabla.actualizarbarraestado();
  Ui().Informacion(Formatear(Texto::SelCasosSeleccionados, activadas));
  // Comes after the flags are written, since the extraction works from the active rows.
  if (opciones.cbGenerarArchivo) ExtraerCasosActivos(tabla);
  return activadas;
}

}  // namespace corvana
