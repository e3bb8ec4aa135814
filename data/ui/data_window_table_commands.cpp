// The data window's own commands on its table as a whole: clipboard and undo, column widths
// and the font, the tool bar, hiding columns, the fills, printing, refreshing the formula
// columns, and the summary panel's double click.
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>
#include <algorithm>
#include <string>
#include <vector>

#include "data/data_management_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/ui/variable_generator_dialog.h"
#include "data/window/column_filler.h"
#include "data/window/distribution_fillers.h"
#include "texts/data.h"

namespace corvana {

namespace {

// The three parameters of the window's own fills: no new seed, then the two numbers.
const ParametrosDeRelleno kParametrosDeRelleno = {"0", "0", "1"};

}  // namespace

// The handlers keep a reference to the grid taken once here, so the table must already have its
// grid, and that same grid must last as long as the handlers. PanelSuma must exist too.
void TDatos::ConectarComandosDeVentana() {
  TGrilla& t = *LaTabla();
  // A cut is a copy followed by a mark on the grid; the handler itself clears no cell.
  Conectar("ItemDatosCortar", [&t](int) {
    t.CopyToClipboard();
    t.MarcarParaCortar();
  });
  // Handlers are looked up by command name, so the menu item and the tool-bar action each need an
  // entry of their own.
  for (const char* copiar : {"ItemDatosCopiar", "ActionEditCopy"})
    Conectar(copiar, [&t](int) { t.CopyToClipboard(); });
  for (const char* pegar : {"ItemDatosPegar", "ActionEditPaste"})
    Conectar(pegar, [&t](int) { t.PasteFromClipboard(); });
  Conectar("ItemDatosCopiarConNombres", [&t](int) {
    // Set before the call, which has no argument for asking for the names.
    t.copiarnombres = true;
    t.CopyToClipboard();
  });
  Conectar("ItemDatosPegarConNombres", [&t](int) {
    t.copiarnombres = true;
    t.PasteFromClipboard();
  });
  Conectar("ItemDatosLimpiar", [&t](int) { t.ClearSelection(); });
  Conectar("ItemDatosDeshacer", [&t](int) { t.Undo(); });
  Conectar("ItemAjustarAnchoColumnas", [this](int) { ItemAjustarAnchoColumnasClick(); });
  Conectar("ActionCambiarTipografia", [this](int) { ActionCambiarTipografiaExecute(); });
  Conectar("ActionMostrarOcultarToolBar", [this, &t](int) {
    // The grid holds the state and the tool bar follows it.
    t.FBarraHerramientasVisible = !t.FBarraHerramientasVisible;
    ActionToolBar->setVisible(t.FBarraHerramientasVisible);
  });
  Conectar("ActionOcultar", [this](int) { ActionOcultarExecute(); });
  Conectar("ItemLlenarHaciaAbajo", [&t](int) { t.RellenarCeldasHaciaAbajo(); });
  Conectar("ItemLlenarConSecuencia", [](int) {
    TFillSequence relleno;
    // The type and the parameters are in place before the fill starts, and both calls get the same
    // three parameters.
    relleno.tipodato = tdEntero;
    const ParametrosDeRelleno p = {"0", "1", "1"};
    relleno.InitSequence(p);
    relleno.FillSelection(std::string(TextoDe(Texto::DatosSecuencia)), p);
  });
  Conectar("ItemLlenarConUniforme", [](int) {
    TFillUniform relleno;
    relleno.FillSelection(std::string(TextoDe(Texto::DatosLlenarConUniforme)),
                          kParametrosDeRelleno);
  });
  Conectar("ItemLlenarConNormalEstandar", [](int) {
    TFillNormal relleno;
    relleno.FillSelection(std::string(TextoDe(Texto::DatosLlenarConNormal)), kParametrosDeRelleno);
  });
  Conectar("ItemLlenarConOtros", [this](int) {
    // The parent is the frame while the window is docked, and null while it stands alone.
    TBtnBottomDlg dialogo(parentWidget());
    Return = dialogo.exec();
  });
  Conectar("ActionPrint", [&t](int) { t.Print(); });
  Conectar("Action_actualizar", [this](int) { Action_actualizarExecute(); });
  Conectar("ActionUnChild", [this](int) { ActionUnChildExecute(); });
  // A label has no double-click signal, so eventFilter watches for the event.
  PanelSuma->installEventFilter(this);
}

void TDatos::ItemAjustarAnchoColumnasClick() {
  TGrilla& t = *LaTabla();
  if (t.FSeleccionCol) {
    const TGridRect s = t.getSelection();
    // The selection's edges may come in either order, and only real columns are fitted: with Left
    // 5, Right 2 and 4 fields, the loop runs from 2 to 5 and fits 2, 3 and 4.
    for (int j = std::min(s.Left, s.Right); j <= std::max(s.Left, s.Right); ++j)
      if (j >= 1 && j <= t.LeerNroCampos()) t.AjustarAnchoColumna(j);
  } else {
    t.AjustarAnchoColumnas();
  }
  // Running the command again without a new column selection therefore fits every column.
  t.FSeleccionCol = false;
}

void TDatos::ActionCambiarTipografiaExecute() {
  TGrilla& t = *LaTabla();
  bool aceptado = false;
  const QFont fuente = QFontDialog::getFont(&aceptado, t.FFont, this);
  if (!aceptado) return;
  // The font goes in before the fitting, because column widths depend on the size of the text.
  t.SetFont(fuente);
  t.ActualizarFontsDelDisplay();
  ItemAjustarAnchoColumnasClick();
}

void TDatos::ActionOcultarExecute() {
  TGrilla& t = *LaTabla();
  const TGridRect s = t.getSelection();
  // Whatever is hidden before EndUndo comes back with one undo, so no path may leave between the
  // two calls.
  t.beginundo();
  for (int j = std::min(s.Left, s.Right); j <= std::max(s.Left, s.Right); ++j)
    if (j >= 1 && j <= t.LeerNroCampos()) t.SetVisible(j, false);
  t.EndUndo();
}

void TDatos::Action_actualizarExecute() {
  VentanaCalculadora* calculadora = CrearCalcularDialog();
  if (!calculadora) return;
  TGrilla& t = *LaTabla();
  const TGridRect s = t.getSelection();
  std::vector<std::string> lineas;
  // The bounds are clamped before the loop: a selection from 0 to 9 over 6 fields visits 1 to 6,
  // and a table without fields gives 1 to 0, so nothing is visited.
  for (int j = std::max(1, std::min(s.Left, s.Right));
       j <= std::min(t.LeerNroCampos(), std::max(s.Left, s.Right)); ++j) {
    const std::string formula = t.GetFormula(j);
    // A visible column labelled "total" with the formula "a+b" gives the line "total=a+b".
    if (t.getvisible(j) && !formula.empty()) lineas.push_back(t.LeerEtiqueta(j) + "=" + formula);
  }
  // The calculator is kept between uses, so its lines are set before it is shown. It opens even
  // when the selection holds no formula.
  calculadora->FijarFormulas(lineas);
  calculadora->MostrarPrimeraPagina();
  calculadora->ShowModal();
}

bool TDatos::eventFilter(QObject* objeto, QEvent* evento) {
  // A double click on the summary runs the minimum's button, with Shift the maximum's.
  if (objeto == PanelSuma && evento->type() == QEvent::MouseButtonDblClick) {
    const auto* raton = static_cast<QMouseEvent*>(evento);
    (raton->modifiers() & Qt::ShiftModifier ? ActionBuscarMaximo : ActionBuscarMinimo)->trigger();
    // The double click ends here; other events go on to the base class.
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace corvana
