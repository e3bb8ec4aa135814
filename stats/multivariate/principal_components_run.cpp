/*
 * Runs a principal component analysis on the operator's data and sends the results to tables,
 * saved columns and plots. ComponentesPrincipales checks the input, loads one row per group, has
 * TComponentesPrincipales do the calculation and then calls the output steps of CorridaACP in
 * turn. These steps share the run's options, the computed components and the number of axes k. The
 * subtitles, matrices and eigenvalues are printed before k is settled and do not use it; the later
 * steps depend on it. Saved values go back to individual records through the group index of each
 * record.
 */
#include "stats/multivariate/principal_components_run.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "stats/models/saved_column.h"
#include "stats/multivariate/biplot.h"
#include "stats/multivariate/principal_components.h"
#include "stats/multivariate/saved_column_description.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The loader gives a run without classification variables the case column as its only one,
// so that every record is a group; the run gives the list back empty however it ends.
class ClasificacionPorCasos {
 public:
  // Emptiness is recorded at construction, so the guard must be created before the data are
  // loaded, which may fill the list. Its destructor then restores the list on early returns as
  // well.
  explicit ClasificacionPorCasos(TOperGen& op) : op_(op), vacia_(op.ListaX.Count() == 0) {}
  ~ClasificacionPorCasos() {
    if (vacia_) op_.ListaX.Clear();
  }
  ClasificacionPorCasos(const ClasificacionPorCasos&) = delete;
  ClasificacionPorCasos& operator=(const ClasificacionPorCasos&) = delete;
  bool Vacia() const { return vacia_; }

 private:
  TOperGen& op_;
  bool vacia_;
};

std::string TextoACP(IdTexto id) { return std::string(TextoDe(id)); }

// The run's state shared by its output steps.
struct CorridaACP {
  // Operator and options are references to the caller's objects, so changes made during the run
  // are visible there.
  TOperGen& op;
  TOpcionesACP& opciones;
  TComponentesPrincipales acp;
  // The user's classification variables (none when every record is a group).
  std::vector<std::string> clasificacion;
  // The number of axes to show, save or plot. It stays 0 until the entry function has settled and
  // clamped it, after the eigenvalue table.
  int k = 0;

  // Components and tables count variables from 1, the operator's label list from 0.
  std::string Variable(int v) const { return op.LeerListaYEtiqueta(v - 1); }

  // The row of each record's group in the analysed matrix; 0 for a record left out.
  int FilaDelRegistro(int i) const {
    // Records beyond the end of IndiceTrat are treated as left out. Group indices are 0-based and
    // matrix rows 1-based, so index 0 gives row 1 and -1 gives 0, which callers must test before
    // reading a row.
    const int t = i <= op.IndiceTrat.Count() ? op.IndiceTrat.Getvalue(i) : -1;
    return t >= 0 ? t + 1 : 0;
  }

  void Subtitulos() {
    TResultado& r = *op.Resultado;
    r.SubTitle(TextoACP(opciones.datosEstandarizados ? Texto::ACPDatosEstandarizados
                                                     : Texto::ACPDatosOriginales));
    if (op.ListaB.Count() > 0) r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
    r.SubTitle(Formatear(Texto::ConglomeradoCasosLeidos, op.RegistrosDe.Count()));
    r.SubTitle(Formatear(Texto::ConglomeradoCasosOmitidos, op.casosomitidos));
    op.MostrarListaDeVariables(TextoACP(Texto::VariablesDeClasificacion), clasificacion);
    if (!op.ClaveActiva().empty()) {
      r.SubTitle("");
      r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
    }
  }

  // The lower triangle of C, then the probabilities of its correlations.
  void Matrices() {
    TResultado& r = *op.Resultado;
    const int m = acp.m;
    const std::string matriz =
        TextoACP(opciones.datosEstandarizados ? Texto::ACPMatrizDeCorrelacion
                                              : Texto::ACPMatrizDeCovarianzas) +
        TextoACP(Texto::ACPSeparadorDeMatriz);
    // Both tables have the same header of variable labels, and differ only in the last part of the
    // title.
    const auto encabezar = [&](IdTexto parte) {
      r.Title(matriz + TextoACP(parte));
      r.BeginTable();
      r.AddStr(" ");
      for (int v = 1; v <= m; ++v) r.AddStr(Variable(v));
    };
    encabezar(Texto::ACPCoeficientes);
    for (int a = 1; a <= m; ++a) {
      r.InsertNewTableRow();
      r.AddStr(Variable(a));
      for (int b = 1; b <= m; ++b) b <= a ? r.AddFloat(acp.C.Getvalue(a, b)) : r.AddStr(" ");
    }
    r.EndTable();
    encabezar(Texto::ACPProbabilidades);
    for (int a = 1; a <= m; ++a) {
      r.InsertNewTableRow();
      r.AddStr(Variable(a));
      for (int b = 1; b <= m; ++b) {
        // The strict comparison leaves the diagonal blank too: the probability is defined only for
        // two different variables, while the coefficient table above includes its diagonal.
        if (b < a) {
          r.AddPvalue(ProbabilidadDeCorrelacion(acp.C, acp.n, a, b));
        } else {
          r.AddStr(" ");
        }
      }
    }
    r.EndTable();
  }

  void Autovalores() {
    TResultado& r = *op.Resultado;
    r.Title(TextoACP(Texto::ACPAutovalores));
    r.BeginTable();
    for (IdTexto t :
         {Texto::ACPLambda, Texto::ACPValor, Texto::ACPProporcion, Texto::ACPProporcionAcumulada})
      r.AddStr(TextoACP(t));
    // All m components are listed, not just the k chosen, because the full set is what a reader
    // needs to judge how many axes to keep; the last cumulative share is therefore 1 up to
    // rounding.
    for (int i = 1; i <= acp.m; ++i) {
      r.InsertNewTableRow();
      r.AddInt(i);
      r.AddFloat(acp.lambda.Getvalue(i));
      r.AddFloat(acp.Proporcion(i));
      r.AddFloat(acp.ProporcionAcumulada(i));
    }
    r.EndTable();
  }

  void Autovectores() {
    TResultado& r = *op.Resultado;
    r.Title(TextoACP(Texto::ACPAutovectores));
    r.BeginTable();
    r.AddStr(TextoACP(Texto::Variables));
    for (int c = 1; c <= k; ++c)
      r.AddStr(TextoACP(Texto::ACPPrefijoDeAutovector) + std::to_string(c));
    for (int v = 1; v <= acp.m; ++v) {
      r.InsertNewTableRow();
      r.AddStr(Variable(v));
      // Each column is one eigenvector, read down the variables; only the first k are printed.
      for (int c = 1; c <= k; ++c) r.AddFloat(acp.V.Getvalue(v, c));
    }
    r.EndTable();
  }

  // Has the layout of the eigenvector table, but each coefficient is rescaled to a correlation. A
  // variable without variance can give a missing value here.
  void CorrelacionesConLasVariables() {
    TResultado& r = *op.Resultado;
    r.Title(TextoACP(Texto::ACPCorrelacionesConLasVariables));
    r.BeginTable();
    r.AddStr(TextoACP(Texto::Variables));
    for (int c = 1; c <= k; ++c) r.AddStr(Formatear(Texto::ACPComponente, c));
    for (int v = 1; v <= acp.m; ++v) {
      r.InsertNewTableRow();
      r.AddStr(Variable(v));
      for (int c = 1; c <= k; ++c) r.AddFloat(acp.CorrelacionConLaVariable(v, c));
    }
    r.EndTable();
  }

  // Dereferences the source table without a test, so it may be called only after the caller has
  // found one, as GuardarEjes does. The classification variables are held by name, hence the
  // lookup of each label.
  std::string DescripcionDeLosEjes() const {
    std::vector<std::string> variables, rotulos;
    for (int v = 1; v <= acp.m; ++v) variables.push_back(Variable(v));
    TGrilla& tabla = *op.FuenteDatos();
    for (const std::string& nombre : clasificacion)
      rotulos.push_back(tabla.LeerEtiqueta(tabla.IndiceDe(nombre, 1)));
    return DescripcionDeColumnaGuardada(
        {TextoACP(opciones.datosEstandarizados ? Texto::ConglomeradoVariablesEstandarizadas
                                               : Texto::ConglomeradoVariablesNoEstandarizadas),
         Formatear(Texto::ConglomeradoCasosLeidos, op.RegistrosDe.Count()),
         Formatear(Texto::ConglomeradoCasosOmitidos, op.casosomitidos), ""},
        TextoACP(Texto::Variables), variables, TextoACP(Texto::VariablesDeClasificacion), rotulos);
  }

  // Every record of the partition takes its group's value, and a record left out an empty
  // cell, so that a reused column keeps nothing of an earlier run.
  void GrabarPorRegistro(TGrilla& tabla, int columna, const auto& valorDeLaFila) const {
    // Works on records, not groups: all records of one group receive the same number. Rows and
    // values are built as parallel vectors and written together. The function passed in is called
    // only with a valid matrix row, never with 0.
    const int registros = op.RegistrosDe.Count();
    std::vector<int> filas(static_cast<std::size_t>(registros));
    std::vector<double> valores(static_cast<std::size_t>(registros));
    for (int i = 1; i <= registros; ++i) {
      const int fila = FilaDelRegistro(i);
      filas[static_cast<std::size_t>(i - 1)] = op.RegistrosDe.Getvalue(i);
      valores[static_cast<std::size_t>(i - 1)] = fila > 0 ? valorDeLaFila(fila) : MissingValue;
    }
    GrabarColumnaGuardada(tabla, filas, columna, valores);
    tabla.AjustarAnchoColumna(columna);
  }

  // The column of that label, reused when overwriting, else appended; an appended one
  // switches the table's undo off when asked.
  int Columna(TGrilla& tabla, const std::string& etiqueta, bool sinDeshacer) const {
    // Comparing the field count before and after tells an appended column from a reused one.
    const int antes = tabla.LeerNroCampos();
    const int j = ColumnaParaGuardar(tabla, etiqueta, opciones.sobrescribir);
    if (sinDeshacer && tabla.LeerNroCampos() > antes) tabla.setUndoable(false);
    return j;
  }

  void GuardarEjes() {
    TGrilla* tabla = op.FuenteDatos();
    if (!tabla) return;
    TBarradeProgreso progreso;
    progreso.setCaption(TextoACP(Texto::ACPGuardandoComponentes));
    progreso.setmin(0);
    progreso.setmax(op.ListaTratamientos.Count() * k);
    progreso.setposicion(0);
    progreso.Show();
    // The description is the same for every axis, so it is built once, before the first column is
    // added.
    const std::string descripcion = DescripcionDeLosEjes();
    for (int c = 1; c <= k; ++c) {
      const int j = Columna(*tabla, Formatear(Texto::ACPComponente, c), true);
      tabla->GragarDescripcion(j, descripcion);
      // Saves the unscaled scores: any scaling chosen for the biplot is applied to copies and does
      // not reach these columns.
      GrabarPorRegistro(*tabla, j, [&](int fila) { return acp.S.Getvalue(fila, c); });
      progreso.setposicion(std::min(progreso.getmax(), c * op.RegistrosDe.Count()));
    }
    tabla->AjustarAnchoVentana();
    progreso.cerrar();
  }

  // Saves, for each axis kept, how much of a group's squared distance from the centre lies along
  // it, as a percentage.
  void GuardarCRI() {
    TGrilla* tabla = op.FuenteDatos();
    if (!tabla) return;
    for (int g = 1; g <= std::min(k, acp.m); ++g) {
      // A component with practically no variance gets no column, as its scores are only rounding
      // noise. The number in the label remains that of the component, so the saved labels may have
      // gaps.
      if (!(std::abs(acp.lambda.Getvalue(g)) > ErrorDeRepresentacion)) continue;
      const int j = Columna(*tabla, TextoACP(Texto::ACPPrefijoCRI) + std::to_string(g), false);
      GrabarPorRegistro(*tabla, j, [&](int fila) { return acp.CRI(fila, g); });
    }
  }

  // The colour group of each group: that of its last record.
  TVectorEntero Colores() const {
    TVectorEntero color;
    // Without colour variables the vector stays empty, instead of holding one entry per group.
    if (op.ListaC.Count() == 0) return color;
    color.dim(acp.n);
    for (int i = 1; i <= op.RegistrosDe.Count(); ++i)
      if (const int fila = FilaDelRegistro(i); fila > 0) color.Setvalue(fila, op.GetColor(i));
    return color;
  }

  // Fills one TBiplot with the scores, eigenvectors, eigenvalues and colours, scales it if asked,
  // and then shows it once for each pair of axes.
  void Biplots(const TDestinoDeGraficos& destino) {
    TBarradeProgreso progreso;
    progreso.setCaption(TextoACP(Texto::ACPBiplot));
    progreso.setmin(0);
    progreso.setmax(k * op.RegistrosDe.Count());
    TBiplot b;
    b.Graficos = destino.graficos;
    b.GraphForm = destino.ventana;
    b.GraphToolsForm = destino.herramientas;
    b.Metodo = &op;
    b.plotMST = opciones.arbol;
    b.scaled = opciones.escala;
    b.proyect2averageENV = opciones.proyectar;
    // With the tree option all m score columns are handed over, not only the k axes that are
    // drawn.
    const int columnas = opciones.arbol ? acp.m : k;
    b.cp.dim(acp.n, columnas);
    for (int c = 1; c <= columnas; ++c) {
      const auto desde = acp.S.Valores(c);
      std::copy(desde.begin(), desde.end(), b.cp.Valores(c).begin());
    }
    b.cp.ResetearFlags();
    acp.V.CopiarEn(b.av);
    acp.lambda.CopiarEn(b.w);
    b.color = Colores();
    // Row and variable coordinates are scaled by opposite factors, so their products on each axis
    // do not change. For an eigenvalue of 4, option 1 doubles the row scores and halves the
    // variable entries, and option 2 does the reverse. Other values of the option leave both as
    // computed.
    if (b.scaled == 1 || b.scaled == 2) {
      for (int c = 1; c <= columnas; ++c) {
        const double raiz = std::sqrt(b.w.Getvalue(c));
        const double filas = b.scaled == 1 ? raiz : 1 / raiz;
        for (double& x : b.cp.Valores(c)) x *= filas;
      }
      for (int c = 1; c <= b.av.GetColumns(); ++c) {
        const double raiz = std::sqrt(b.w.Getvalue(c));
        const double variables = b.scaled == 1 ? 1 / raiz : raiz;
        for (double& x : b.av.Valores(c)) x *= variables;
      }
      b.cp.ResetearFlags();
      b.av.ResetearFlags();
    }
    // Each pair of axes is drawn once, lower number first: k = 3 gives 1-2, 1-3 and 2-3, while k
    // below 2 gives no plot. The shares of variance come from acp, so scaling does not affect
    // them.
    for (int i = 1; i < k; ++i)
      for (int j = i + 1; j <= k; ++j) {
        b.show(i, j, acp.lambda.Getvalue(i) / acp.T, acp.lambda.Getvalue(j) / acp.T);
        op.GraphicMethod = true;
        progreso.next();
      }
  }

  void Cofenetica(TStatMatrix& X) {
    // The work grows with the square of the rows: at the limit of 2000 there are 1,999,000 pairs,
    // each measured in two spaces. Beyond it the user gets a message and the rest of the output
    // stands.
    if (acp.n > MaximoDeFilasCofenetica) {
      Ui().Informacion(TextoACP(Texto::ACPCofeneticaDemasiadosCasos));
      return;
    }
    const double r = CorrelacionCofenetica(X, acp.S, k);
    op.Resultado->SubTitle(Formatear(Texto::ConglomeradoCorrelacionCofenetica,
                                     EsValido(r)
                                         ? RtlFormat::EscribirFijo(r, 3, currentdecimalseparator)
                                         : SacarEspacio(TextoDeCelda(MissingValue))));
  }
};

}  // namespace

void ComponentesPrincipales(TOperGen& op, TOpcionesACP& opciones,
                            const TDestinoDeGraficos& destino) {
  // The error is set first and withdrawn once there are records, so the early return leaves it in
  // place for the caller.
  op.Error = true;
  op.ErrorMessage = TextoACP(Texto::NoHayDatosParaElConjuntoSeleccionado);
  if (op.RegistrosDe.Count() == 0) return;
  op.Error = false;
  op.ErrorMessage.clear();
  // Groups from an earlier run are cleared before the load, since the row of each record depends
  // on the group indices of this run.
  op.ListaTratamientos.clear();
  op.AlgoritmoEjecutado = true;

  const ClasificacionPorCasos porCasos(op);
  CorridaACP corrida{op, opciones, {}, {}, 0};
  if (!porCasos.Vacia())
    for (int x = 0; x < op.ListaX.Count(); ++x)
      corrida.clasificacion.emplace_back(op.ListaX.Strings(x));
  // Declared outside the block because the cophenetic step at the end still needs the prepared
  // rows.
  TStatMatrix X;
  {
    const CursorOcupadoGuard reloj;
    op.CargarDatosPorFila(X, opciones.tipoResumen, false, true, true);
    // One row has no variance to analyse, and Calcular would divide by n - 1 = 0. On this return
    // the guards still run.
    if (X.GetRows() < 2) {
      op.Error = true;
      op.ErrorMessage = TextoACP(Texto::ACPRegistrosInsuficientes);
      return;
    }
    corrida.acp.Calcular(X, opciones.datosEstandarizados);
    op.IdentificarColores();
  }
  TComponentesPrincipales& acp = corrida.acp;

  corrida.Subtitulos();
  if (opciones.mostrarCorrCov) corrida.Matrices();
  corrida.Autovalores();
  int k = opciones.numeroEjes;
  // Zero asks for the automatic choice. The number found is written back to the caller's options,
  // so a further call with the same object takes it as a fixed number of axes.
  if (k == 0) {
    k = acp.EjesAutomaticos();
    opciones.numeroEjes = k;
  }
  // A request for more axes than variables is cut to m, since later steps read columns 1 to k of
  // the scores and eigenvectors. The option itself keeps the number requested.
  corrida.k = std::clamp(k, 0, acp.m);
  corrida.Autovectores();
  if (opciones.correlacionConLasVariables) corrida.CorrelacionesConLasVariables();
  if (opciones.guardarEjes) corrida.GuardarEjes();
  if (opciones.cri) corrida.GuardarCRI();
  if (opciones.biplot) corrida.Biplots(destino);
  if (opciones.correlacionCofenetica) corrida.Cofenetica(X);
}

}  // namespace corvana
