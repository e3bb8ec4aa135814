// The launchers of the data tools.
#include "data/window/data_tool_launchers.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/analysis_services.h"
#include "data/data_management_services.h"
#include "data/table/clipboard.h"
#include "data/table/grilla.h"
#include "texts/data.h"

namespace corvana {

namespace {

using H = HerramientaDeDatos;

bool HayOperadores() { return static_cast<bool>(RegistroDeGestion().DialogoDeHerramienta); }

// The tool's launcher is offered when the factory makes its dialog.
template <H herramienta>
bool HayOperador() {
  // HayDialogoDe is optional: without it, having the factory is enough for the tool to be offered,
  // and EjecutarConSelector still copes with a factory that returns no dialog.
  const RegistroDeGestionDeDatos& r = RegistroDeGestion();
  return r.DialogoDeHerramienta && (!r.HayDialogoDe || r.HayDialogoDe(herramienta));
}

// The tools the factory keeps for the run are closed after it; the others are released.
bool Conservado(H herramienta) {
  return herramienta == H::TFSelectorDeCasosDialog || herramienta == H::TFRemuestreoDialog ||
         herramienta == H::TFormUniqueDialog;
}

// Hands the table to the tool's operator with that selector and runs it.
bool EjecutarConSelector(H herramienta, TGrilla* tabla, const std::optional<IdTexto>& titulo,
                         int selector) {
  // False covers a missing table, a missing factory, a missing dialog and an operator that reports
  // false, so callers cannot tell these apart. True does guarantee that the table was not null.
  if (!tabla || !HayOperadores()) return false;
  // Held until the function returns, because metodo below is a reference obtained from the dialog.
  const std::shared_ptr<DialogoDeOperador> dialogo =
      RegistroDeGestion().DialogoDeHerramienta(herramienta);
  if (!dialogo) return false;
  if (titulo) dialogo->FijarTitulo(std::string(TextoDe(*titulo)));
  OperadorDeAnalisis& metodo = dialogo->Metodo();
  // The table and the selector must be set before Ejecutar; a kept dialog may still carry those of
  // its previous run.
  metodo.setFuenteDatos(tabla);
  metodo.Setnumerodeselector(selector);
  const bool hecho = metodo.Ejecutar();
  if (Conservado(herramienta)) dialogo->Cerrar();
  return hecho;
}

}  // namespace

bool EjecutarConOperador(H herramienta, TGrilla* tabla, const std::optional<IdTexto>& titulo) {
  return EjecutarConSelector(herramienta, tabla, titulo, 3);
}

namespace {

// Makes one plain function per tool with the signature kLanzadores needs. The active table is read
// when the command runs, not when the table of launchers is built.
template <H herramienta>
void ConOperador(const VentanaDelLanzador&) {
  EjecutarConOperador(herramienta, lastdata);
}

void ItemSeleccionarcasosClick(const VentanaDelLanzador& v) {
  // Runs on the window's own table, while the other operator launchers take the active one.
  EjecutarConOperador(H::TFSelectorDeCasosDialog, v.propia);
}

void ItemCrearVariablesDummyClick(const VentanaDelLanzador& v) {
  EjecutarConOperador(H::TFDummyDialog, lastdata);
  // The callback is optional, and it is called whether or not the operator did its work.
  if (v.actualizarBarraEstado) v.actualizarBarraEstado();
}

void ItemExtenderverticalmenteClick(const VentanaDelLanzador& v) {
  // Kept in a local so that the width is adjusted on the table the operator received, even if
  // lastdata changes during the run. The dereference below is reached only after a true result,
  // which rules out null.
  TGrilla* tabla = lastdata;
  if (EjecutarConOperador(H::TFConcatenarColumnasVerticalmenteDialog, tabla) &&
      v.ajustarAnchoVentana)
    v.ajustarAnchoVentana(*tabla);
}

void ItemExpandirfilascomocolumnasClick(const VentanaDelLanzador&) {
  EjecutarConOperador(H::TFGenerarColumnasPCClassDialog, lastdata,
                      Texto::DatosGenerarColumnasPorCriterio);
}

void ActionAdministrarVariablesExecute(const VentanaDelLanzador&) {
  DialogoModal* dialogo = AdministracionDeVariables();
  // Closed here only after an OK; any other result leaves the dialog as ShowModal left it.
  if (dialogo && dialogo->ShowModal() == ResultadoOK) dialogo->Cerrar();
}

void ItemConcatenarVerticalmenteClick(const VentanaDelLanzador&) {
  const auto& fabrica = RegistroDeGestion().TFConcatenarVerticalmenteDialog;
  if (!fabrica) return;
  if (const std::unique_ptr<DialogoModal> dialogo = fabrica()) dialogo->ShowModal();
}

void ItemFormulasClick(const VentanaDelLanzador&) {
  // The calculator reads copied cells from the system clipboard.
  if (GrillaCopiadaAlClipboard) {
    // Copied before the pointer is cleared; clearing it keeps the next opening from writing the
    // same cells over newer clipboard contents.
    copytoclipboarbuffer(*GrillaCopiadaAlClipboard);
    GrillaCopiadaAlClipboard = nullptr;
  }
  if (VentanaCalculadora* calculadora = CrearCalcularDialog()) calculadora->MostrarNoModal();
}

// Category names for the codes of each visible numeric column of the active table's
// selection, from the left; a Cancel ends the command.
void ActionAsignandocategorasporvaloresExecute(const VentanaDelLanzador& v) {
  TGrilla* tabla = lastdata;
  const auto& fabrica = RegistroDeGestion().TFCodigosACategoriasDialog;
  if (!tabla || !fabrica) return;
  const std::unique_ptr<DialogoCodigosACategorias> dialogo = fabrica();
  if (!dialogo) return;
  const TGridRect s = tabla->getSelection();
  // Orders the edges and clips them to the data columns: in a table of 6, a selection from 4 back
  // to 0 gives 1 to 4. With no columns the range is empty and the loop does nothing.
  const int desde = std::max(1, std::min(s.Left, s.Right));
  const int hasta = std::min(tabla->LeerNroCampos(), std::max(s.Left, s.Right));
  // The columns are held by their internal names: each categorised column is inserted after
  // the selection's left column, which moves the columns still to come one place on.
  std::vector<std::string> columnas;
  for (int j = desde; j <= hasta; ++j) {
    const TTipoDato tipo = tabla->LeerTipoDato(j);
    if (tabla->getvisible(j) && (tipo == tdEntero || tipo == tdReal))
      columnas.push_back(tabla->LeerNombre(j));
  }
  for (const std::string& nombre : columnas) {
    // Looked up again on each turn. With columns 2 and 3 selected, the column inserted for 2 takes
    // place 3 and the old 3 becomes 4, so an index saved beforehand would point at the new column.
    // A name no longer found is skipped.
    const int j = tabla->IndiceDe(nombre, 1);
    if (j >= 1 && dialogo->Ejecutar(*tabla, j) == ResultadoCancelar) break;
  }
  // Also reached after a Cancel, since earlier columns may already have been categorised.
  if (v.actualizarBarraEstado) v.actualizarBarraEstado();
}

// The month converter works on the analyses selector (1) of the active table.
void ItemConvertirMesANumeroClick(const VentanaDelLanzador&) {
  EjecutarConSelector(H::TFConversionMesANumero, lastdata, std::nullopt, 1);
}

bool HayCalculadora() {
  // An existing calculator is enough, even without a factory to make one.
  return CalcularDialog() || static_cast<bool>(RegistroDeGestion().TCalcularDialog);
}

// Each row gives the command's name as in kComandos, the function that runs it and the test that
// says whether it can be offered. For operator tools both templates must name the same tool, or
// the test answers for another dialog.
constexpr auto kLanzadores = std::to_array<LanzadorDeHerramienta>({
    {"ItemSeleccionarcasos", ItemSeleccionarcasosClick, HayOperador<H::TFSelectorDeCasosDialog>},
    {"ActionAdministrarVariables", ActionAdministrarVariablesExecute,
     [] { return static_cast<bool>(RegistroDeGestion().TFAdministracionDeVariablesDialog); }},
    {"ItemTransformar", ConOperador<H::TFTransformdialog>, HayOperador<H::TFTransformdialog>},
    {"ItemCrearVariablesDummy", ItemCrearVariablesDummyClick, HayOperador<H::TFDummyDialog>},
    {"ItemFormulas", ItemFormulasClick, HayCalculadora},
    {"ItemRemuestreo", ConOperador<H::TFRemuestreoDialog>, HayOperador<H::TFRemuestreoDialog>},
    {"ItemsConcatenarHorizontalmente", ConOperador<H::TFConcatenarLateralmenteDialog>,
     HayOperador<H::TFConcatenarLateralmenteDialog>},
    {"ItemConcatenarVerticalmente", ItemConcatenarVerticalmenteClick,
     [] { return static_cast<bool>(RegistroDeGestion().TFConcatenarVerticalmenteDialog); }},
    {"ItemPartircionartabla", ConOperador<H::TFParticionarTablaDlog>,
     HayOperador<H::TFParticionarTablaDlog>},
    {"ItemExtenderverticalmente", ItemExtenderverticalmenteClick,
     HayOperador<H::TFConcatenarColumnasVerticalmenteDialog>},
    {"ItemExpandirfilascomocolumnas", ItemExpandirfilascomocolumnasClick,
     HayOperador<H::TFGenerarColumnasPCClassDialog>},
    {"ItemSeleccionarregistrosnicos", ConOperador<H::TFormUniqueDialog>,
     HayOperador<H::TFormUniqueDialog>},
    {"ActionSepararCategorias", ConOperador<H::TFSepararCategoriasDialog>,
     HayOperador<H::TFSepararCategoriasDialog>},
    {"ActionAsignandocategorasporvalores", ActionAsignandocategorasporvaloresExecute,
     [] { return static_cast<bool>(RegistroDeGestion().TFCodigosACategoriasDialog); }},
    {"ItemConvertirMesANumero", ItemConvertirMesANumeroClick,
     HayOperador<H::TFConversionMesANumero>},
});

}  // namespace

std::span<const LanzadorDeHerramienta> LanzadoresDeHerramientas() { return kLanzadores; }

const LanzadorDeHerramienta* LanzadorDe(std::string_view comando) {
  for (const LanzadorDeHerramienta& l : kLanzadores)
    if (l.comando == comando) return &l;
  // Null means that the command is not launched from this table.
  return nullptr;
}

}  // namespace corvana
