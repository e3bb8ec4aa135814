/*
 * Lets the mixed-model code work on Qt widgets through its plain control interfaces. Each adapter
 * with a handler connects one widget signal and looks the handler up when the signal arrives, so
 * handlers can be changed at any time. Value setters block the widget's signals while they write,
 * which keeps program changes from looking like user edits. The adapters refer to widgets they do
 * not own, so a widget must outlive the use of its adapter. The tree adapter only reads,
 * flattening the items into a list with levels.
 */
#include "r/mixed/ui/term_controls_qt.h"

#include <Qsci/qsciscintilla.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

namespace corvana {

namespace {

// std::string text is UTF-8 on both ways across this border.
QString QDeTermino(const std::string& s) { return QString::fromStdString(s); }
std::string DeQTermino(const QString& s) { return s.toStdString(); }

// Runs a handler through a copy, since the handler may detach itself while it runs.
void LlamarManejadorDeControl(const Manejador& manejador) {
  // An empty function is how a handler is detached, so it is simply not called.
  if (!manejador) return;
  const Manejador copia = manejador;
  copia();
}

}  // namespace

// The lambda holds this; giving contexto_ as the receiver makes Qt drop the connection when that
// object is destroyed.
EditQt::EditQt(QLineEdit& edit) : edit_(edit) {
  QObject::connect(&edit_, &QLineEdit::textChanged, &contexto_,
                   [this] { LlamarManejadorDeControl(alCambiar_); });
}

std::string EditQt::Texto() const { return DeQTermino(edit_.text()); }

void EditQt::FijarTexto(const std::string& texto) {
  const QString q = QDeTermino(texto);
  if (edit_.text() == q) return;  // the caret stays where the user is typing
  // Every signal of the edit is held back until the method returns, for its other listeners too.
  const QSignalBlocker bloqueo(&edit_);
  edit_.setText(q);
}

void EditQt::FijarResaltado(bool rojoYNegrita) {
  resaltado_ = rojoYNegrita;
  // The palette and the font are copied, changed in one property and set back, so the widget keeps
  // its other colours and font settings.
  QPalette paleta = edit_.palette();
  paleta.setColor(QPalette::Text, rojoYNegrita ? QColor(Qt::red) : QColor(Qt::black));
  edit_.setPalette(paleta);
  QFont fuente = edit_.font();
  fuente.setBold(rojoYNegrita);
  edit_.setFont(fuente);
}

// QTextEdit has no signal for a released key or for lost focus, so both are caught as events on
// their way to the widget.
class MemoEnriquecidoQt::Filtro final : public QObject {
 public:
  explicit Filtro(MemoEnriquecidoQt& memo) : memo_(memo) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyRelease && memo_.alSoltarTecla_) {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      // Stays 0 for a key without text, such as Shift; the handler is called all the same.
      int codigo = 0;
      // The main Enter key and the keypad one are different keys in Qt and share code 13.
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        codigo = 13;
      else if (tecla->key() == Qt::Key_Tab)
        codigo = 9;
      else if (!tecla->text().isEmpty())
        codigo = tecla->text().at(0).unicode();
      // Copied for the same reason as in LlamarManejadorDeControl: the handler may replace itself
      // while it runs.
      const std::function<void(int)> copia = memo_.alSoltarTecla_;
      copia(codigo);
    } else if (evento->type() == QEvent::FocusOut) {
      LlamarManejadorDeControl(memo_.alSalir_);
    }
    // The event is observed, not consumed, so the memo still handles it.
    return QObject::eventFilter(objeto, evento);
  }

 private:
  MemoEnriquecidoQt& memo_;
};

MemoEnriquecidoQt::MemoEnriquecidoQt(QTextEdit& memo)
    : memo_(memo), filtro_(std::make_unique<Filtro>(*this)) {
  memo_.installEventFilter(filtro_.get());
  QObject::connect(&memo_, &QTextEdit::textChanged, &contexto_,
                   [this] { LlamarManejadorDeControl(alCambiar_); });
}

// Touches the widget, which must therefore still exist when the adapter is destroyed.
MemoEnriquecidoQt::~MemoEnriquecidoQt() { memo_.removeEventFilter(filtro_.get()); }

std::string MemoEnriquecidoQt::Nombre() const { return DeQTermino(memo_.objectName()); }

std::vector<std::string> MemoEnriquecidoQt::Lineas() const {
  std::vector<std::string> lineas;
  const QTextDocument& documento = *memo_.document();
  // An empty Qt document still has one block; returning here makes it no lines instead of one
  // empty line.
  if (documento.isEmpty()) return lineas;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
    lineas.push_back(DeQTermino(b.text()));
  return lineas;
}

std::vector<bool> MemoEnriquecidoQt::Marcas() const {
  std::vector<bool> marcas;
  // The same test as in Lineas, so that both lists have the same length.
  const QTextDocument& documento = *memo_.document();
  if (documento.isEmpty()) return marcas;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    // A cursor reports the format of the character before it, so it must step over the first one;
    // that character stands for the whole line. In an empty block the step would land in the next
    // line, hence the text test below.
    c.movePosition(QTextCursor::NextCharacter);
    marcas.push_back(!b.text().isEmpty() && c.charFormat().fontWeight() >= QFont::Bold);
  }
  return marcas;
}

void MemoEnriquecidoQt::FijarLineas(const std::vector<std::string>& lineas) {
  FijarLineasMarcadas(lineas, {});
}

void MemoEnriquecidoQt::FijarLineasMarcadas(const std::vector<std::string>& lineas,
                                            const std::vector<bool>& marcas) {
  const QSignalBlocker bloqueo(&memo_);
  memo_.clear();
  QTextCursor c(memo_.document());
  QTextCharFormat normal;
  normal.setForeground(QColor(Qt::black));
  normal.setFontWeight(QFont::Normal);
  QTextCharFormat marcada = normal;
  marcada.setForeground(QColor(Qt::red));
  marcada.setFontWeight(QFont::Bold);
  for (std::size_t k = 0; k < lineas.size(); ++k) {
    // A block is opened between lines only, so n lines give n blocks and no empty one at the end.
    if (k > 0) c.insertBlock();
    // The format is given for each line; otherwise a line after a marked one would carry on in red
    // and bold.
    c.insertText(QDeTermino(lineas[k]), k < marcas.size() && marcas[k] ? marcada : normal);
  }
}

void MemoEnriquecidoQt::FijarCursor(int linea, int columna) {
  QTextCursor c(memo_.document());
  const QTextBlock b = memo_.document()->findBlockByNumber(linea);
  // A block's length counts its paragraph separator, so the last caret place is length - 1: in abc
  // (length 4) column 9 becomes 3.
  if (b.isValid())
    c.setPosition(b.position() + std::min(columna, b.length() - 1));
  else
    c.movePosition(QTextCursor::End);
  memo_.setTextCursor(c);
}

MemoDeCodigoQt::MemoDeCodigoQt(QsciScintilla& memo) : memo_(memo) {
  QObject::connect(&memo_, &QsciScintilla::textChanged, &contexto_,
                   [this] { LlamarManejadorDeControl(alCambiar_); });
}

std::string MemoDeCodigoQt::Nombre() const { return DeQTermino(memo_.objectName()); }

std::vector<std::string> MemoDeCodigoQt::Lineas() const {
  std::vector<std::string> lineas;
  const QString texto = memo_.text();
  if (texto.isEmpty()) return lineas;
  // A final line break yields a last empty line, and the carriage return of a Windows line ending
  // is cut off: a, CR, LF, b gives a and b.
  for (QString l : texto.split('\n')) {
    if (l.endsWith('\r')) l.chop(1);
    lineas.push_back(DeQTermino(l));
  }
  return lineas;
}

void MemoDeCodigoQt::FijarLineas(const std::vector<std::string>& lineas) {
  QStringList q;
  for (const std::string& l : lineas) q.push_back(QDeTermino(l));
  const QString texto = q.join('\n');
  // Setting the text again would lose the caret, so equal text is left alone.
  if (memo_.text() == texto) return;
  const QSignalBlocker bloqueo(&memo_);
  memo_.setText(texto);
}

void MemoDeCodigoQt::FijarCursor(int linea, int columna) {
  if (linea >= memo_.lines()) {
    const int ultima = std::max(0, memo_.lines() - 1);
    memo_.setCursorPosition(ultima, memo_.text(ultima).size());
  } else {
    memo_.setCursorPosition(linea, columna);
  }
}

CajaNumericaQt::CajaNumericaQt(QSpinBox& caja) : caja_(caja) {
  QObject::connect(&caja_, &QSpinBox::valueChanged, &contexto_,
                   [this] { LlamarManejadorDeControl(alCambiar_); });
}

int CajaNumericaQt::Valor() const { return caja_.value(); }

void CajaNumericaQt::FijarValor(int valor) {
  const QSignalBlocker bloqueo(&caja_);
  // QSpinBox brings a value outside its range to the nearest limit, so Valor may differ from what
  // was set.
  caja_.setValue(valor);
}

CajaCombinadaQt::CajaCombinadaQt(QComboBox& caja) : caja_(caja) {
  caja_.setEditable(false);
  QObject::connect(&caja_, &QComboBox::currentIndexChanged, &contexto_,
                   [this] { LlamarManejadorDeControl(alCambiar_); });
}

std::vector<std::string> CajaCombinadaQt::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < caja_.count(); ++i) items.push_back(DeQTermino(caja_.itemText(i)));
  return items;
}

void CajaCombinadaQt::FijarItems(const std::vector<std::string>& items) {
  const QSignalBlocker bloqueo(&caja_);
  caja_.clear();
  // Qt selects the first item added to an empty combo, so a filled list ends up on index 0,
  // without the handler hearing of it.
  for (const std::string& i : items) caja_.addItem(QDeTermino(i));
}

int CajaCombinadaQt::ItemIndex() const { return caja_.currentIndex(); }

void CajaCombinadaQt::FijarItemIndex(int indice) {
  const QSignalBlocker bloqueo(&caja_);
  // An index of -1 clears the selection.
  caja_.setCurrentIndex(indice);
}

void CajaCombinadaQt::FijarHabilitada(bool habilitada) { caja_.setEnabled(habilitada); }

CasillaQt::CasillaQt(QCheckBox& casilla) : casilla_(casilla) {
  // clicked, unlike toggled, is not emitted by setChecked, so it stands for the user's action.
  QObject::connect(&casilla_, &QCheckBox::clicked, &contexto_,
                   [this] { LlamarManejadorDeControl(alPulsar_); });
}

bool CasillaQt::Marcada() const { return casilla_.isChecked(); }

void CasillaQt::FijarMarcada(bool marcada) {
  const QSignalBlocker bloqueo(&casilla_);
  casilla_.setChecked(marcada);
}

std::string CajaDeGrupoQt::Titulo() const { return DeQTermino(caja_.title()); }
void CajaDeGrupoQt::FijarTitulo(const std::string& titulo) { caja_.setTitle(QDeTermino(titulo)); }
void CajaDeGrupoQt::FijarHabilitada(bool habilitada) { caja_.setEnabled(habilitada); }
void CajaDeGrupoQt::FijarVisible(bool visible) { caja_.setVisible(visible); }

GrupoDeOpcionesQt::GrupoDeOpcionesQt(QButtonGroup& grupo) : grupo_(grupo) {
  QObject::connect(&grupo_, &QButtonGroup::idClicked, &contexto_,
                   [this] { LlamarManejadorDeControl(alPulsar_); });
}

std::vector<std::string> GrupoDeOpcionesQt::Items() const {
  std::vector<std::string> items;
  // Button ids must run from 0 without gaps: the list ends at the first id that has no button.
  for (int i = 0; QAbstractButton* b = grupo_.button(i); ++i)
    items.push_back(DeQTermino(b->text()));
  return items;
}

int GrupoDeOpcionesQt::ItemIndex() const { return grupo_.checkedId(); }

void GrupoDeOpcionesQt::FijarItemIndex(int indice) {
  // An id without a button, -1 included, leaves the selection unchanged.
  if (QAbstractButton* b = grupo_.button(indice)) {
    // Just the group is silenced; the button's own signals still go out.
    const QSignalBlocker bloqueo(&grupo_);
    b->setChecked(true);
  }
}

std::vector<NodoDeArbol> ArbolDeEfectosQt::Nodos() const {
  std::vector<NodoDeArbol> nodos;
  // Each item is written before its children, which gives the tree order that the readers of the
  // list use to find parents and children. It is a std::function so that the lambda can call
  // itself.
  const std::function<void(const QTreeWidgetItem&, int)> recorrer = [&](const QTreeWidgetItem& item,
                                                                        int nivel) {
    // The state image is kept as item data in column 0; an item without it counts as unchecked.
    const QVariant estado = item.data(0, Qt::UserRole);
    nodos.push_back(
        {DeQTermino(item.text(0)), nivel, estado.isValid() ? estado.toInt() : cFlatUnCheck});
    for (int i = 0; i < item.childCount(); ++i) recorrer(*item.child(i), nivel + 1);
  };
  for (int i = 0; i < arbol_.topLevelItemCount(); ++i) recorrer(*arbol_.topLevelItem(i), 0);
  return nodos;
}

}  // namespace corvana
