#include "data/ui/row_column_commands.h"

#include <QtGui/QAction>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <memory>
#include <string>

#include "core/errors.h"
#include "core/services/file_names.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/data_management_services.h"
#include "data/table/grid_display.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/ui/number_dialog.h"
#include "data/window/label_file.h"
#include "data/window/row_column_commands.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kAltoDelNombreDeGrupo = 82;

// The "Alineación" submenus of the "Datos" menu and of the pop-up.
constexpr const char* kSubmenusDeAlineacion[] = {"ItemAlineacion", "ItemAlineacion1"};

void CerrarEditor(TGrilla& t) {
  if (t.FDisplay) t.FDisplay->SetOptions(t.FDisplay->Options() & ~goEditing);
}

}  // namespace

TGrilla& ComandosDeFilasYColumnas::Tabla() { return *ventana_.LaTabla(); }

void ComandosDeFilasYColumnas::ItemNuevaFilaClick() {
  TFAgregarFilasDialog& dialogo = FAgregarFilasDialog();
  dialogo.setWindowTitle(QTexto(Texto::NuevasFilas));
  if (dialogo.exec() != QDialog::Accepted) return;
  try {
    if (const int filas = FilasNuevasPedidas(Utf8DesdeQ(dialogo.EdNumeroNuevasFilas->text())))
      Tabla().AgregarFilas(filas);
  } catch (const ErrorDeConversion& e) {
    Ui().Error(e.what());
  }
  ventana_.ActualizarBarraEstado();
}

void ComandosDeFilasYColumnas::ActionInsertarFilaExecute() {
  Tabla().InsertarFila(Tabla().getRow(), 1);
  ventana_.ActualizarBarraEstado();
}

void ComandosDeFilasYColumnas::ActionEliminarFilaExecute() { Tabla().eliminarfilasSeleccionadas(); }

void ComandosDeFilasYColumnas::ActionAgregarColumnaExecute() {
  TGrilla& t = Tabla();
  const int filaSuperior = t.GetTopRow();
  t.AgregarColumna(tdIndefinido);
  t.AjustarAnchoVentana();
  t.SetTopRow(filaSuperior);
  ventana_.ActualizarBarraEstado();
}

void ComandosDeFilasYColumnas::ActionInsertarColumnaExecute() {
  TGrilla& t = Tabla();
  t.InsertarColumna(t.getCol(), tdIndefinido);
  t.AjustarAnchoVentana();
  ventana_.ActualizarBarraEstado();
}

void ComandosDeFilasYColumnas::ActionEliminarColumnaExecute() {
  EliminarColumnasSeleccionadas(Tabla());
  ventana_.ActualizarBarraEstado();
}

void ComandosDeFilasYColumnas::ItemEditarEtiquetasClick() { Tabla().EditarEtiquetas(); }

void ComandosDeFilasYColumnas::ActionsLeerEtiquetas() {
  PedidoDeArchivo pedido;
  pedido.titulo = std::string(TextoDe(Texto::ItemAbrir));
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroEtiquetas)));
  if (const std::optional<std::string> archivo = Ui().PedirArchivo(pedido))
    LeerEtiquetasDesdeArchivo(Tabla(), *archivo);
}

void ComandosDeFilasYColumnas::CambiarAlineacion(int tag) { AlinearSeleccion(Tabla(), tag); }

void ComandosDeFilasYColumnas::ItemAlineacionClick(QMenu& submenu) {
  const std::optional<TAlignment> marcada = AlineacionMarcada(Tabla());
  for (QAction* item : submenu.actions()) {
    const std::optional<TAlignment> suya = AlineacionDeTag(item->property("Tag").toInt());
    item->setChecked(marcada && suya == marcada);
  }
}

void ComandosDeFilasYColumnas::Decimales1Click(int tag) { FijarDecimalesDeSeleccion(Tabla(), tag); }

void ComandosDeFilasYColumnas::ActionIncrementarDecimalesExecute() {
  IncrementarDecimales(Tabla());
  ventana_.ActualizarBarraEstado();
}

void ComandosDeFilasYColumnas::ActionDisminuirDecimalesExecute() {
  DisminuirDecimales(Tabla());
  ventana_.ActualizarBarraEstado();
}

bool ComandosDeFilasYColumnas::ElegirColor(QColor& elegido) {
  auto* dialogo = ventana_.findChild<QColorDialog*>(QStringLiteral("ColorDialog1"),
                                                    Qt::FindDirectChildrenOnly);
  if (!dialogo) {
    dialogo = new QColorDialog(&ventana_);
    dialogo->setObjectName(QStringLiteral("ColorDialog1"));
    dialogo->setOption(QColorDialog::DontUseNativeDialog);
  }
  if (dialogo->exec() != QDialog::Accepted) return false;
  elegido = dialogo->selectedColor();
  return true;
}

void ComandosDeFilasYColumnas::ActionDataColorSelectExecute() {
  QColor color;
  if (ElegirColor(color)) ColorearSeleccion(Tabla(), TColorDe(color));
}

void ComandosDeFilasYColumnas::ActionAgrupar() {
  QColor color;
  if (!ElegirColor(color)) return;
  TIngresoNombre nombre(&ventana_);
  nombre.setWindowTitle(QTexto(Texto::EditarNombreDelGrupo));
  nombre.sbDescripcion->setProperty("Tag", 1);
  nombre.resize(nombre.width(), kAltoDelNombreDeGrupo);
  if (nombre.exec() != QDialog::Accepted) return;
  TGrilla& t = Tabla();
  AgruparSeleccion(t, Utf8DesdeQ(nombre.Edit->text()), TColorDe(color));
  ventana_.ResetearSelvar();
  t.AjustarAnchoVentana();
  CerrarEditor(t);
}

void ComandosDeFilasYColumnas::ActionMostrarEditarDescripcionExecute() {
  const auto& fabrica = RegistroDeGestion().TFdialogRichEdit;
  const std::unique_ptr<DialogoDeTextoEnriquecido> dialogo = fabrica ? fabrica() : nullptr;
  if (!dialogo) return;
  TGrilla& t = Tabla();
  dialogo->CargarTexto(t.Description);
  if (t.DataDescription_height > 0) dialogo->FijarAlto(t.DataDescription_height);
  if (t.DataDescription_width > 0) dialogo->FijarAncho(t.DataDescription_width);
  if (t.DataDescription_left > 0) dialogo->FijarIzquierda(t.DataDescription_left);
  if (t.DataDescription_top > 0) dialogo->FijarArriba(t.DataDescription_top);
  if (dialogo->ShowModal() != ResultadoOK) return;
  t.Description = dialogo->Texto();
  const GeometriaDeVentana g = dialogo->Geometria();
  t.DataDescription_height = g.height;
  t.DataDescription_width = g.width;
  t.DataDescription_left = g.left;
  t.DataDescription_top = g.top;
  t.SetEditada(true);
}

void ConectarComandosDeFilasYColumnas(TDatos& ventana) {
  // One set of handlers for the window's life; every connected command holds it.
  const auto c = std::make_shared<ComandosDeFilasYColumnas>(ventana);
  const auto sin = [&ventana, c](const char* comando, void (ComandosDeFilasYColumnas::*f)()) {
    ventana.Conectar(comando, [c, f](int) { ((*c).*f)(); });
  };
  const auto con = [&ventana, c](const char* comando, void (ComandosDeFilasYColumnas::*f)(int)) {
    ventana.Conectar(comando, [c, f](int tag) { ((*c).*f)(tag); });
  };
  using K = ComandosDeFilasYColumnas;
  sin("ItemNuevaFila", &K::ItemNuevaFilaClick);
  sin("ActionInsertarFila", &K::ActionInsertarFilaExecute);
  sin("ActionEliminarFila", &K::ActionEliminarFilaExecute);
  sin("ActionAgregarColumna", &K::ActionAgregarColumnaExecute);
  sin("ActionInsertarColumna", &K::ActionInsertarColumnaExecute);
  sin("ActionEliminarColumna", &K::ActionEliminarColumnaExecute);
  sin("ActionEditarEtiquetas", &K::ItemEditarEtiquetasClick);
  sin("ActionsLeerEtiquetas", &K::ActionsLeerEtiquetas);
  con("CambiarAlineacion", &K::CambiarAlineacion);
  con("Decimales1Click", &K::Decimales1Click);
  sin("ActionIncrementarDecimales", &K::ActionIncrementarDecimalesExecute);
  sin("ActionDisminuirDecimales", &K::ActionDisminuirDecimalesExecute);
  sin("ActionDataColorSelect", &K::ActionDataColorSelectExecute);
  sin("ActionAgrupar", &K::ActionAgrupar);
  sin("ActionMostrarEditarDescripcion", &K::ActionMostrarEditarDescripcionExecute);

  for (const char* nombre : kSubmenusDeAlineacion) {
    QMenu* submenu = ventana.Submenu(nombre);
    if (!submenu) continue;
    for (QAction* item : submenu->actions()) item->setCheckable(true);
    QObject::connect(submenu, &QMenu::aboutToShow, submenu,
                     [c, submenu] { c->ItemAlineacionClick(*submenu); });
  }
}

}  // namespace corvana
