/*
 * Edits a formatted description that enters and leaves as a string. CargarTexto parses it into the
 * editor's document, the toolbar actions change that document, and Texto writes it back. The
 * enabled state of ActionGuardar doubles as the mark of unsaved changes: edits, a loaded file and
 * a resize set it, showEvent clears it, and reject consults it before closing. Text loaded before
 * the dialog is shown therefore does not count as a change. MarcarEstilos keeps the toolbar
 * buttons in step with the cursor.
 */
#include "datamgmt/ui/rich_text_dialog.h"

#include <QtCore/QFile>
#include <QtGui/QTextCursor>
#include <QtGui/QTextList>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "core/services/file_names.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "datamgmt/rich_text.h"
#include "datamgmt/ui/rich_text_document.h"
#include "texts/data.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kAnchoMinimoDelEditor = 385;

}  // namespace

TFdialogRichEdit::TFdialogRichEdit(QWidget* parent)
    : QDialog(parent), ToolBar1(new QToolBar(this)), RichEdit1(new QTextEdit(this)) {
  setObjectName(QStringLiteral("FdialogRichEdit"));
  setWindowTitle(QTexto(Texto::DatosMostrarEditarDescripcion));
  setModal(true);
  setSizeGripEnabled(true);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setAcceptRichText(true);
  RichEdit1->setTabChangesFocus(false);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setMinimumWidth(kAnchoMinimoDelEditor);
  // A scroll area receives its wheel events on the viewport, so the filter has to sit there and
  // not on the editor itself.
  RichEdit1->viewport()->installEventFilter(this);

  ActionCargar = Accion("ActionCargar", Texto::DescripcionCargarDesde);
  ActionCargar->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  ActionGuardar = Accion("ActionGuardar", Texto::DescripcionGuardar);
  ActionCopiar = Accion("ActionCopiar", Texto::ItemCopiar);
  ActionPegar = Accion("ActionPegar", Texto::ItemPegar);
  ActionCortar = Accion("ActionCortar", Texto::ItemCortar);
  ActionNegrita = Accion("ActionNegrita", Texto::DescripcionNegrita, true);
  ActionCursiva = Accion("ActionCursiva", Texto::DescripcionCursiva, true);
  ActionSubrayado = Accion("ActionSubrayado", Texto::DescripcionSubrayado, true);
  ActionTachado = Accion("ActionTachado", Texto::DescripcionTachado, true);
  ActionVinetas = Accion("ActionVinetas", Texto::DescripcionVinetas, true);
  ActionAlinearIzquierda = Accion("ActionAlinearIzquierda", Texto::DescripcionIzquierda, true);
  ActionCentrar = Accion("ActionCentrar", Texto::DescripcionCentrar, true);
  ActionAlinearDerecha = Accion("ActionAlinearDerecha", Texto::DescripcionDerecha, true);
  ActionSeleccionarTodo = Accion("ActionSeleccionarTodo", Texto::DescripcionSeleccionarTodo);
  ActionFuente = Accion("ActionFuente", Texto::DescripcionFuente);

  connect(ActionCargar, &QAction::triggered, this, &TFdialogRichEdit::ActionCargarExecute);
  // Saving only closes the dialog as accepted; the edited text is then available from Texto().
  connect(ActionGuardar, &QAction::triggered, this, &QDialog::accept);
  connect(ActionCopiar, &QAction::triggered, RichEdit1, &QTextEdit::copy);
  connect(ActionPegar, &QAction::triggered, RichEdit1, &QTextEdit::paste);
  connect(ActionCortar, &QAction::triggered, RichEdit1, &QTextEdit::cut);
  connect(ActionSeleccionarTodo, &QAction::triggered, RichEdit1, &QTextEdit::selectAll);
  // The style actions use triggered, which setChecked does not emit. MarcarEstilos can thus update
  // the buttons without changing the text.
  connect(ActionNegrita, &QAction::triggered, this,
          [this](bool con) { RichEdit1->setFontWeight(con ? QFont::Bold : QFont::Normal); });
  connect(ActionCursiva, &QAction::triggered, RichEdit1, &QTextEdit::setFontItalic);
  connect(ActionSubrayado, &QAction::triggered, RichEdit1, &QTextEdit::setFontUnderline);
  connect(ActionTachado, &QAction::triggered, this, [this](bool con) {
    QTextCharFormat f;
    // The format carries a single property, so merging it leaves the font, size and other styles
    // of the selection alone.
    f.setFontStrikeOut(con);
    RichEdit1->mergeCurrentCharFormat(f);
  });
  connect(ActionVinetas, &QAction::triggered, this, &TFdialogRichEdit::Vinetas);
  connect(ActionAlinearIzquierda, &QAction::triggered, this, [this] { Alinear(Qt::AlignLeft); });
  connect(ActionCentrar, &QAction::triggered, this, [this] { Alinear(Qt::AlignHCenter); });
  connect(ActionAlinearDerecha, &QAction::triggered, this, [this] { Alinear(Qt::AlignRight); });
  connect(ActionFuente, &QAction::triggered, this, &TFdialogRichEdit::ActionFuenteExecute);
  connect(RichEdit1, &QTextEdit::textChanged, this, [this] { ActionGuardar->setEnabled(true); });
  // Both signals are needed: a style can change while the cursor stays put, and the cursor can
  // enter a list or another alignment without a change of character format.
  connect(RichEdit1, &QTextEdit::currentCharFormatChanged, this, [this] { MarcarEstilos(); });
  connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, [this] { MarcarEstilos(); });

  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(0, 0, 0, 0);
  principal->addWidget(ToolBar1);
  principal->addWidget(RichEdit1, 1);
}

// The action is added to the dialog as well as to the toolbar, so its shortcut does not depend on
// the toolbar being visible. For a checkable action, triggered passes the new check state to the
// slots.
QAction* TFdialogRichEdit::Accion(const char* nombre, IdTexto texto, bool marcable) {
  QAction* a = ToolBar1->addAction(QTexto(texto));
  a->setObjectName(QString::fromLatin1(nombre));
  a->setCheckable(marcable);
  addAction(a);
  return a;
}

void TFdialogRichEdit::CargarTexto(const std::string& descripcion) {
  LlenarDocumento(*RichEdit1->document(), LeerDescripcion(descripcion));
}

// Inside the class this method shares its name with the qualifier of the text identifiers. Texto::
// still works, because lookup before :: ignores functions.
std::string TFdialogRichEdit::Texto() const {
  return EscribirTextoEnriquecido(TextoDelDocumento(*RichEdit1->document()));
}

// Each of these setters changes one value and keeps the other of its pair, so they can be called
// in any order.
void TFdialogRichEdit::FijarAlto(int alto) { resize(width(), alto); }
void TFdialogRichEdit::FijarAncho(int ancho) { resize(ancho, height()); }
void TFdialogRichEdit::FijarIzquierda(int izquierda) { move(izquierda, y()); }
void TFdialogRichEdit::FijarArriba(int arriba) { move(x(), arriba); }

// The values come as height, width, x and y. As with resize and move, the size excludes the window
// frame and the position includes it.
GeometriaDeVentana TFdialogRichEdit::Geometria() const { return {height(), width(), x(), y()}; }

int TFdialogRichEdit::ShowModal() {
  return exec() == QDialog::Accepted ? ResultadoOK : ResultadoCancelar;
}

void TFdialogRichEdit::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Clears whatever loading or sizing before the showing had marked as a change. The size recorded
  // at the end is the baseline for resizeEvent.
  ActionGuardar->setEnabled(false);
  RichEdit1->setFocus();
  MarcarEstilos();
  mostrado_ = true;
  tamanoAlMostrarse_ = size();
}

// Shown at 400 x 300 and dragged to 500 x 300, the window enables saving; dragging it back does
// not disable it again, since the text may have changed too.
void TFdialogRichEdit::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // The size the window takes while it is being shown is no change of the user's.
  if (mostrado_ && isVisible() && size() != tamanoAlMostrarse_) ActionGuardar->setEnabled(true);
}

// Ctrl with the wheel zooms one step per event, whatever the size of the turn. Returning true
// keeps the event from the editor, which would otherwise scroll or zoom by itself; a vertical
// delta of 0 is swallowed without zooming.
bool TFdialogRichEdit::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == RichEdit1->viewport() && evento->type() == QEvent::Wheel) {
    const auto* rueda = static_cast<QWheelEvent*>(evento);
    if (rueda->modifiers() & Qt::ControlModifier) {
      // The display font only: the text keeps its own sizes and nothing counts as changed.
      const bool guardar = ActionGuardar->isEnabled();
      if (rueda->angleDelta().y() > 0)
        RichEdit1->zoomIn(1);
      else if (rueda->angleDelta().y() < 0)
        RichEdit1->zoomOut(1);
      // Restores the earlier state in case the zoom raised textChanged.
      ActionGuardar->setEnabled(guardar);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Escape and the window's close button also arrive here, so they cannot skip the question. Yes
// closes as accepted, No goes on to the base class and discards the changes, and any other answer
// leaves the dialog open.
void TFdialogRichEdit::reject() {
  if (ActionGuardar->isEnabled()) {
    switch (Ui().PreguntarSiNoCancelar(std::string(TextoDe(Texto::DescripcionNoGuardada)))) {
      case Respuesta::Si:
        accept();
        return;
      case Respuesta::No:
        break;
      default:
        return;
    }
  }
  QDialog::reject();
}

void TFdialogRichEdit::ActionCargarExecute() {
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::DescripcionFiltro)));
  // No path means that no file was chosen, and the document stays as it is.
  if (const std::optional<std::string> ruta = Ui().PedirArchivo(pedido)) CargarArchivo(*ruta);
}

bool TFdialogRichEdit::CargarArchivo(const std::string& ruta) {
  QFile archivo(QDesdeUtf8(ruta));
  if (!archivo.open(QIODevice::ReadOnly)) {
    Ui().Error(
        Formatear(Texto::DescripcionNoSePuedeAbrir, ruta, Utf8DesdeQ(archivo.errorString())));
    return false;
  }
  const QByteArray bytes = archivo.readAll();
  // readAll can return part of the data when reading fails, so the error is checked before the
  // document is replaced. Both failures leave the current text untouched.
  if (archivo.error() != QFileDevice::NoError) {
    Ui().Error(
        Formatear(Texto::DescripcionNoSePuedeAbrir, ruta, Utf8DesdeQ(archivo.errorString())));
    return false;
  }
  // A rich text file is read as rich text, whatever its name; anything else as plain text.
  LlenarDocumento(
      *RichEdit1->document(),
      LeerDescripcion(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
  // Marks the loaded text as unsaved without relying on textChanged.
  ActionGuardar->setEnabled(true);
  return true;
}

void TFdialogRichEdit::ActionFuenteExecute() {
  bool elegida = false;
  const QFont fuente =
      QFontDialog::getFont(&elegida, RichEdit1->currentFont(), this,
                           QTexto(Texto::DescripcionFuente), QFontDialog::DontUseNativeDialog);
  if (!elegida) return;
  // Only the family, size and pitch are taken from the chosen font; weight, italics and underline
  // stay as the text had them.
  QTextCharFormat f;
  f.setFontFamilies(QStringList{fuente.family()});
  f.setFontPointSize(fuente.pointSizeF());
  f.setFontFixedPitch(fuente.fixedPitch());
  RichEdit1->mergeCurrentCharFormat(f);
}

// Turning bullets on puts the current paragraph in a new list; turning them off does nothing when
// the cursor is in no list.
void TFdialogRichEdit::Vinetas(bool con) {
  QTextCursor cursor = RichEdit1->textCursor();
  if (con) {
    QTextListFormat formato;
    formato.setStyle(QTextListFormat::ListDisc);
    cursor.createList(formato);
  } else if (QTextList* lista = cursor.currentList()) {
    const QTextBlock bloque = cursor.block();
    lista->remove(bloque);
    // Read after the removal, because the earlier format would still tie the paragraph to the
    // list. QTextList::remove adds the list's indent to the paragraph, so the indent is set back
    // to 0.
    QTextBlockFormat f = cursor.blockFormat();
    f.setIndent(0);
    cursor.setBlockFormat(f);
  }
}

void TFdialogRichEdit::Alinear(Qt::Alignment a) {
  RichEdit1->setAlignment(a);
  // A new alignment need not raise either of the signals that refresh the buttons. The call also
  // checks again a button that the user clicked while it was already checked.
  MarcarEstilos();
}

void TFdialogRichEdit::MarcarEstilos() {
  const QTextCharFormat f = RichEdit1->currentCharFormat();
  // The threshold is 700 on Qt's weight scale: a semi-bold 600 leaves the button unchecked, and
  // heavier weights than bold check it.
  ActionNegrita->setChecked(f.fontWeight() >= QFont::Bold);
  ActionCursiva->setChecked(f.fontItalic());
  ActionSubrayado->setChecked(f.fontUnderline());
  ActionTachado->setChecked(f.fontStrikeOut());
  ActionVinetas->setChecked(RichEdit1->textCursor().currentList() != nullptr);
  const Qt::Alignment a = RichEdit1->alignment();
  // Left stands for whatever is neither centred nor right, so a justified paragraph also checks
  // this button and the three never end up all unchecked.
  ActionAlinearIzquierda->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight)));
  ActionCentrar->setChecked(a & Qt::AlignHCenter);
  ActionAlinearDerecha->setChecked(a & Qt::AlignRight);
}

}  // namespace corvana
