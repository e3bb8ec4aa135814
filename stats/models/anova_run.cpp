// The analysis-of-variance run: the pass over the dependent variables of a partition, the
// multiple comparisons of the checked terms and the saved residual columns.
#include "stats/models/anova_run.h"

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "stats/models/chosen_option.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Labels of saved columns are built within this many characters.
constexpr int kAnchoDeEtiqueta = 35;
// Above this many dependent variables the run shows its progress.
constexpr int kVariablesSinProgreso = 50;

}  // namespace

// Only the method group lives as long as the run; Modelo and Comparaciones exist just while
// MetodoAlgoritmo works on a partition.
TAnava::TAnava() : RgMetodo(std::make_unique<OpcionElegida>()) {}
// Defined here because the header only forward-declares GrupoDeOpciones, and the unique_ptr that
// holds it needs the complete type to delete it.
TAnava::~TAnava() = default;

void TAnava::ConfigurarOperador(TOperGen& op) {
  // The lambda keeps a bare `this`, so the run must outlive the operator's use of Algoritmo.
  op.Algoritmo = [this](TOperGen& o) { MetodoAlgoritmo(o); };
  op.HelpJump = TextoDe(Texto::AnavaAyuda);
  op.GraphicMethod = false;
  op.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas};
  op.MethodTitle = TextoDe(Texto::CmdAnalisisDeLaVarianza);
  op.MethodNickName = TextoDe(Texto::AnavaApodo);
  op.SetYlabel(std::string(TextoDe(Texto::VariablesDependientes)));
  op.SetXlabel(std::string(TextoDe(Texto::VariablesDeClasificacion)));
  op.SetZlabel(std::string(TextoDe(Texto::AnavaCovariables)));
}

// Indexes 0 to 2 are the fixed levels; any other index reads the text of Edit2, so "0.02" gives
// 0.02 and a text that is not a number gives 0.15.
double TAnava::Alfa() const {
  switch (opciones.rgNivelAlfa) {
    case 0:
      return 0.10;
    case 1:
      return 0.05;
    case 2:
      return 0.01;
    default: {
      const std::string otro = convertirnumeromalescrito(opciones.Edit2);
      return EsUnNumero(otro) ? StrToFloat(otro) : 0.15;
    }
  }
}

void TAnava::MetodoAlgoritmo(TOperGen& op) {
  // While no variable has been processed yet, the p-value lines start afresh and the dialog is
  // asked; later partitions skip this block and add their lines to the same list. Estado becomes 0
  // when accepted, or when there is no dialog, and 1 when refused.
  if (!op.AlgoritmoEjecutado) {
    ListaPvalues.clear();
    op.Estado = !MostrarDialogo || MostrarDialogo(op) ? 0 : 1;
  }
  if (op.Estado != 0) return;

  Modelo = std::make_unique<TLinearRegressionModel>(&op);
  Modelo->ModeloTipo = TmodeloTipo::Clasificacion;
  Comparaciones = std::make_unique<TcomparacionesMultiples>(RgMetodo.get(), Modelo.get());
  // Frees both objects on every way out, exceptions included. The comparisons go first because
  // they were built on a raw pointer to the model.
  struct Liberar {
    TAnava& a;
    ~Liberar() {
      a.Comparaciones.reset();
      a.Modelo.reset();
    }
  } liberar{*this};

  TResultado& r = *op.Resultado;
  r.Setsilencioso(opciones.cbPvalue);
  const int variables = op.ListaY.Count();
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::AnavaProcesandoVariables, variables));
  progreso.setmax(variables);
  if (variables > kVariablesSinProgreso) progreso.Show();

  const std::string clave = op.ClaveActiva();
  for (int jj = 1; jj <= variables; ++jj) {
    // The operator keeps its roles and its partition through the run (re-initialising it
    // here would drop the partition keys the run is going through).
    op.GrabarClaveActiva(clave);
    // One model object serves all the variables, and MostrarTablaAnava overwrites sums of squares
    // in it and shrinks its inverse matrix, so design, response and fit are run again in this
    // order for each variable.
    Modelo->CalcularMatrizdeDisenio(opciones.Memo1);
    Modelo->SeleccionarVariableY(jj);
    if (Modelo->GetN() < 2) {
      // This variable has nothing to analyse; the ones after it still do.
      r.Title(op.GetEncabezamientoClaveActiva() +
              Formatear(Texto::AnavaClaveSinDatos, clave, TextoDe(Texto::NoHayDatosDisponibles)));
      // A skipped variable also counts as executed; otherwise the next partition could ask again
      // and clear the lines already collected. It adds no p-value line itself.
      op.AlgoritmoEjecutado = true;
      progreso.next();
      continue;
    }
    // A design without full rank still gives its tables, with the degrees of freedom the
    // sweep could take.
    Modelo->EstimarModeloClasificacion();
    TerminosDelModelo.clear();
    for (int t = 0; t < Modelo->FEfectos.Count(); ++t)
      TerminosDelModelo.push_back(Modelo->FEfectos.Strings(t));
    if (variables > 1) {
      r.SubTitle("");
      r.Title(op.LeerListaYEtiqueta(jj - 1));
      r.SubTitle("");
    }
    MostrarTablaAnava(op, jj);
    // Must follow the table, which stores the term p-values that Comparar reads. Without error
    // degrees of freedom or with a zero error mean square there is nothing to compare the means
    // against.
    if (Modelo->gradosdelibertaddelerror > 0 && Modelo->cuadradomediodelerror > 0) Comparar(op, jj);
    GuardarColumnas(op, jj);
    op.AlgoritmoEjecutado = true;
    progreso.next();
  }
  progreso.Hide();
  r.Title("");
}

void TAnava::Comparar(TOperGen& op, int jj) {
  if (opciones.CheckListBox1.empty()) return;
  TcomparacionesMultiples& c = *Comparaciones;
  // Comparaciones was given a pointer to this group, so setting the index here is how the chosen
  // method reaches it.
  RgMetodo->SetItemIndex(opciones.rgMetodoSeleccionado);
  c.Tratamiento.clear();
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t)
    c.Tratamiento.push_back(op.ListaTratamientos.Strings(t));
  // rgVisualizacion carries two choices: 2 is the matrix, 1 the list with descending order set,
  // and other values the list without it.
  c.Visualizacion =
      opciones.rgVisualizacion == 2 ? TVisualizacion::tvMatriz : TVisualizacion::tvLista;
  c.ordendescendente = opciones.rgVisualizacion == 1;
  c.nombrevariabledependiente = op.LeerListaYEtiqueta(jj - 1);
  c.graficodebarras = opciones.cbDiagramadeBarras;
  TLinearRegressionModel& m = *Modelo;
  for (const std::string& termino : opciones.CheckListBox1) {
    c.NombreDelEfecto = termino;
    m.CalcularMediasyVarianzas(termino);
    // An error typed by the user replaces the mean square and degrees of freedom for every checked
    // term; otherwise each term gets its own error.
    if (opciones.cbError) {
      c.cme = StrToFloat(opciones.EdError);
      c.gle = opciones.SpinEditGl;
    } else {
      const int t = m.FEfectos.IndexOf(termino);
      if (t >= 0) c.pvalor = m.FEfectos.getpvalue(t);
      // A term the model does not have arrives with a negative index, which ResolverError answers
      // with the residual error.
      const TErrorDelTermino e = ResolverError(t);
      c.cme = e.cm;
      c.gle = e.gl;
    }
    c.alfa = Alfa();
    c.execute();
    c.show();
  }
}

void TAnava::GuardarColumnas(TOperGen& op, int jj) {
  TLinearRegressionModel& m = *Modelo;
  const bool o = opciones.cbSobrescribir;
  const std::string ylab = op.LeerListaYEtiqueta(jj - 1);
  // Builds a column label from the dependent variable's label and the prefix of the saved
  // quantity, so columns of different variables can be told apart.
  const auto nombre = [&](IdTexto prefijo) {
    return PrepararEtiqueta(ylab, std::string(TextoDe(prefijo)), 1, kAnchoDeEtiqueta);
  };
  if (opciones.cbResiduos) m.GrabarResiduos(nombre(Texto::RegLinGuardarResiduos), o);
  if (opciones.cbREstudentizados)
    m.GrabarREstudentizados(nombre(Texto::RegLinGuardarEstudentizados), o);
  if (opciones.cbAbsResiduos) m.GrabarAbsResiduos(nombre(Texto::AnavaGuardarAbsResiduos), o);
  if (opciones.cbPredichos) m.GrabarPredicho(nombre(Texto::RegLinGuardarPredichos), o);
}

}  // namespace corvana
