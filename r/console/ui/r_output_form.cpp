/*
 * Builds a top-level text pane with a toolbar and runs its commands: open a text file into the
 * pane, save the pane as plain or rich text, copy, undo, clear, and step the letter size. The
 * constructor creates the commands with object names, and ActualizarComandos later finds two of
 * them by those names, so both places must agree. The open and save commands run their dialog
 * through SinQuedarEncima, which suspends the stay-on-top state, and report failures through Ui().
 * Clearing and closing go through replaceable callbacks, so the window's owner decides what they
 * do.
 */
#include "r/console/ui/r_output_form.h"

#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <filesystem>

#include "analysis/rtf_writer.h"
#include "core/platform/text_file.h"
#include "core/platform/whole_file.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "core/ui/font_growth.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "r/console/output_settings.h"
#include "r/console/script_files.h"
#include "texts/console.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Makes one command owned by the window. An empty tecla means no shortcut, but the pointer itself
// must not be null because its first character is read.
QAction* ComandoDeSalida(QWidget& ventana, QToolBar& barra, const char* nombre, IdTexto texto,
                         const char* tecla) {
  auto* a = new QAction(QTexto(texto), &ventana);
  a->setObjectName(QString::fromLatin1(nombre));
  if (*tecla) a->setShortcut(QKeySequence(QString::fromLatin1(tecla)));
  a->setShortcutContext(Qt::WindowShortcut);
  // The action belongs to the window as well as the toolbar, so its shortcut does not depend on
  // the toolbar being visible.
  ventana.addAction(a);
  barra.addAction(a);
  return a;
}

// Lower-casing the extension makes "Salida.RTF" count as rich text too. Any other extension, or
// none, is saved as plain lines.
bool EsNombreRtf(const std::string& ruta) {
  return MinusculasLatinas(std::filesystem::path(ruta).extension().string()) == ".rtf";
}

}  // namespace

TROutputForm::TROutputForm(QWidget* padre) : QWidget(padre, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("ROutputForm"));
  setWindowTitle(QTexto(Texto::GrupoResultados));
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  ActionToolBarROutputForm = new QToolBar(this);
  ActionToolBarROutputForm->setObjectName(QStringLiteral("ActionToolBarROutputForm"));
  ActionToolBarROutputForm->setToolButtonStyle(Qt::ToolButtonIconOnly);
  capa->addWidget(ActionToolBarROutputForm);
  MemoOutput1 = new QTextEdit(this);
  MemoOutput1->setObjectName(QStringLiteral("MemoOutput1"));
  MemoOutput1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoOutput1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  capa->addWidget(MemoOutput1, 1);
  // Wheel events over a scroll area reach its viewport first, so the filter sits there and not on
  // the QTextEdit.
  MemoOutput1->viewport()->installEventFilter(this);

  QToolBar& b = *ActionToolBarROutputForm;
  connect(
      ComandoDeSalida(*this, b, "ActionAbrirDocumento", Texto::CmdAbrirDocumentoDeSalida, "Ctrl+O"),
      &QAction::triggered, this, [this] { ActionAbrirDocumentoExecute(); });
  connect(
      ComandoDeSalida(*this, b, "ActionGuardarDocumento", Texto::CmdGuardarDocumentoDeSalida, ""),
      &QAction::triggered, this, [this] { ActionGuardarDocumentoExecute(); });
  connect(ComandoDeSalida(*this, b, "EditCopy1", Texto::ItemCopiar, "Ctrl+C"), &QAction::triggered,
          MemoOutput1, &QTextEdit::copy);
  connect(ComandoDeSalida(*this, b, "EditUndo1", Texto::ItemDeshacer, "Ctrl+Z"),
          &QAction::triggered, MemoOutput1, &QTextEdit::undo);
  connect(ComandoDeSalida(*this, b, "ActionAgrandarLetras", Texto::CmdAgrandarLetras, "Ctrl+Up"),
          &QAction::triggered, this, [this] { ActionAgrandarLetrasExecute(); });
  connect(ComandoDeSalida(*this, b, "ActionAchicarLetras", Texto::CmdAchicarLetras, "Ctrl+Down"),
          &QAction::triggered, this, [this] { ActionAchicarLetrasExecute(); });
  b.addSeparator();
  ActionEliminarOutput = [this] { MemoOutput1->clear(); };
  connect(ComandoDeSalida(*this, b, "ActionEliminarOutput", Texto::CmdBorrar, "Ctrl+L"),
          &QAction::triggered, this, [this] {
            // The callback is read at each trigger, so a function assigned after construction
            // takes effect without reconnecting. An empty one makes the command do nothing.
            if (ActionEliminarOutput) ActionEliminarOutput();
          });
  // Must come after the commands are created, because it looks two of them up by name and uses the
  // results directly.
  ActualizarComandos();
  resize(600, 450);
}

void TROutputForm::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (centrada_) return;
  // Later shows must not recentre: SinQuedarEncima hides and shows the window again around each
  // file dialog, and the user may have moved it.
  centrada_ = true;
  if (const QScreen* pantalla = screen()) {
    QRect donde = geometry();
    donde.moveCenter(pantalla->availableGeometry().center());
    setGeometry(donde);
  }
}

void TROutputForm::ActualizarComandos() {
  const bool editable = !MemoOutput1->isReadOnly();
  for (const char* nombre : {"ActionAbrirDocumento", "EditUndo1"})
    findChild<QAction*>(QString::fromLatin1(nombre))->setVisible(editable);
}

template <class F>
auto TROutputForm::SinQuedarEncima(F dialogo) {
  // Read before the flag changes, since Qt hides a visible window when its flags are set. A window
  // that was hidden stays hidden throughout.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  if (visible) {
    show();
    // Sends the reshown window to the back so that it does not cover the dialog.
    lower();
  }
  // Restoring in a destructor covers a normal return and an exception from the dialog alike. It
  // runs after the dialog's result has been obtained.
  struct AlTerminar {
    TROutputForm& ventana;
    bool visible;
    ~AlTerminar() {
      ventana.setWindowFlag(Qt::WindowStaysOnTopHint, true);
      if (visible) ventana.show();
    }
  } alTerminar{*this, visible};
  return dialogo();
}

void TROutputForm::ActionAbrirDocumentoExecute() {
  if (MemoOutput1->isReadOnly()) return;
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroTextosDeSalida)));
  const std::optional<std::string> ruta =
      SinQuedarEncima([&] { return Ui().PedirArchivo(pedido); });
  if (!ruta) return;
  const std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(*ruta);
  if (!archivo) {
    Ui().Error(Formatear(Texto::SalidaIlegible, *ruta));
    return;
  }
  // The file is read in full before the pane is touched, so a cancelled dialog or a failed read
  // leaves the text as it was. setPlainText also discards the undo history.
  QStringList lineas;
  for (const std::string& l : archivo->lineas) lineas << QDesdeUtf8(l);
  MemoOutput1->setPlainText(lineas.join(QLatin1Char('\n')));
}

void TROutputForm::ActionGuardarDocumentoExecute() {
  PedidoDeArchivo pedido;
  pedido.guardar = true;
  pedido.extensionPorDefecto = ".txt";
  const std::optional<std::string> ruta =
      SinQuedarEncima([&] { return Ui().PedirArchivo(pedido); });
  if (!ruta) return;
  // Splitting on the newline keeps empty lines: the text "a\nb\n" gives "a", "b" and a final "".
  std::vector<std::string> lineas;
  for (const QString& l : MemoOutput1->toPlainText().split(QLatin1Char('\n')))
    lineas.push_back(Utf8DesdeQ(l));
  bool grabado = true;
  if (EsNombreRtf(*ruta)) {
    // Each line becomes a single run with the pane's font size. The text came from toPlainText, so
    // colours or bold inside the pane are not carried over.
    std::vector<LineaRtf> rtf;
    AtributosDeTexto atributos;
    atributos.tamano = MemoOutput1->font().pointSize();
    for (std::string& l : lineas) rtf.push_back({TramoRtf{std::move(l), atributos}});
    grabado =
        EscribirArchivoAtomico(*ruta, EscribirRtf(rtf, Utf8DesdeQ(MemoOutput1->font().family())));
  } else {
    // This writer reports failure by throwing, while the rich text branch returns a bool. Both end
    // in grabado, so one message serves the two.
    try {
      GrabarLineasDeScript(*ruta, lineas);
    } catch (const std::exception&) {
      grabado = false;
    }
  }
  if (!grabado) Ui().Error(Formatear(Texto::SalidaNoGrabada, *ruta));
}

void TROutputForm::CambiarLetra(int paso) {
  QFont letra = MemoOutput1->font();
  // The new size comes from the same function the script editor uses, so both step in the same
  // way.
  letra.setPointSize(TamanioDeLetraDeSalida(letra.pointSize(), paso));
  MemoOutput1->setFont(letra);
}

void TROutputForm::ActionAgrandarLetrasExecute() { CambiarLetra(1); }
void TROutputForm::ActionAchicarLetrasExecute() { CambiarLetra(-1); }

void TROutputForm::closeEvent(QCloseEvent* evento) {
  // The base class handles the event first, because the callback may delete this window. Nothing
  // after the callback may touch a member.
  QWidget::closeEvent(evento);
  // A copy: the command may release this window and clear its own.
  if (const std::function<void()> cerrar = ActionClose) cerrar();
}

bool TROutputForm::eventFilter(QObject* objeto, QEvent* evento) {
  // Ctrl and the wheel over the pane change the font of the window's active control.
  if (evento->type() == QEvent::Wheel) {
    const auto* rueda = static_cast<QWheelEvent*>(evento);
    if (rueda->modifiers().testFlag(Qt::ControlModifier) && rueda->angleDelta().y() != 0) {
      // One event moves the size by one step however far the wheel turned: a delta of 240 still
      // gives 1. Returning true keeps the pane from scrolling as well, while a purely horizontal
      // turn falls through.
      cambiartamaniotipografia(this, ssCtrl, rueda->angleDelta().y() > 0 ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace corvana
