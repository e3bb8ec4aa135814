// The graph window's in-place editor of a text (title, subtitle, axis title, tick label, item
// label, free label): its binding to the text that a selection picked, its keys, its growth
// with the text and the commit that writes the edit back into the text.
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <algorithm>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_color.h"

namespace corvana {

namespace {

constexpr int kPasoConCtrl = 4;
constexpr int kPasoConShiftCtrl = 1;
constexpr const char* kTresBlancos = "   ";

// The keys whose codes are those of digits, letters and the numeric keypad, with Backspace,
// Clear and Space: the keys that type into the text.
bool TeclaQueEscribe(int tecla) {
  return tecla == Qt::Key_Backspace || tecla == Qt::Key_Clear || tecla == Qt::Key_Space ||
         (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) || (tecla >= Qt::Key_A && tecla <= Qt::Key_Z);
}

bool MismaFuente(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Color == b.Color && a.Bold == b.Bold &&
         a.Italic == b.Italic && a.Underline == b.Underline && a.StrikeOut == b.StrikeOut;
}

// The editor's font into the text's: name, size, style and colour; the orientation code and
// the resolution stay the text's.
void CopiarFuente(TFont& destino, const TFont& fuente) {
  destino.Name = fuente.Name;
  destino.Height = fuente.Height;
  destino.Color = fuente.Color;
  destino.Bold = fuente.Bold;
  destino.Italic = fuente.Italic;
  destino.Underline = fuente.Underline;
  destino.StrikeOut = fuente.StrikeOut;
}

// The actions of the graph window whose keys the editor takes while a text is under edit.
constexpr const char* kAtajosDeGraficos[] = {"ActionAgrandarLetras",
                                             "ActionAchicarLetras",
                                             "AtajoAgrandarLetras",
                                             "AtajoAchicarLetras",
                                             "AtajoAgrandarSimbolos",
                                             "AtajoAchicarSimbolos",
                                             "AtajoIntercambiarAnterior",
                                             "AtajoIntercambiarSiguiente",
                                             "AtajoSiguiente",
                                             "AtajoAnterior"};

}  // namespace

void TGraphForm::HabilitarAtajosDeGraficos(bool habilitados) {
  for (const char* nombre : kAtajosDeGraficos)
    if (auto* a = findChild<QAction*>(QLatin1String(nombre))) a->setEnabled(habilitados);
  // The next and previous graph keys move the editor's caret by words meanwhile.
  if (auto* a = findChild<QAction*>(QStringLiteral("AtajoSiguiente")))
    a->setShortcut(habilitados ? QKeySequence(Qt::CTRL | Qt::Key_Right) : QKeySequence());
  if (auto* a = findChild<QAction*>(QStringLiteral("AtajoAnterior")))
    a->setShortcut(habilitados ? QKeySequence(Qt::CTRL | Qt::Key_Left) : QKeySequence());
}

void TGraphForm::EditarEnSitio(TTitulo* titulo, const TRect& marco, const std::string& texto,
                               const TFont& fuente) {
  Edcomodin->Fobject = nullptr;
  fuenteDelEditor_ = fuente;
  MyEditComodin->setFont(FuenteQt(fuente));
  QPalette colores = MyEditComodin->palette();
  colores.setColor(QPalette::Text, QColorDe(fuente.Color));
  MyEditComodin->setPalette(colores);
  Edcomodin->setText(texto);
  Edcomodin->Fobject = titulo;
  Edcomodin->Fmovido = false;
  MyEditComodin->setGeometry(marco.Left, marco.Top, marco.Right - marco.Left,
                             marco.Bottom - marco.Top);
  Edcomodin->setSelStart(0);
  MyEditComodinEnter();
}

void TGraphForm::MyEditComodinEnter() { HabilitarAtajosDeGraficos(false); }

int TGraphForm::AnchoDelEditor() const {
  if (!G) return Edcomodin->getWidth();
  return G->textwidth(Edcomodin->getText() + kTresBlancos, fuenteDelEditor_);
}

void TGraphForm::MyEditComodinChange() {
  auto* titulo = static_cast<TTitulo*>(Edcomodin->Fobject);
  if (!titulo || !G) return;
  const int nuevo = AnchoDelEditor();
  const int viejo = Edcomodin->getWidth();
  if (titulo->FOrientacion != vertical && titulo->FCentrado)
    Edcomodin->setLeft(Image2->x() + Image2->width() / 2 - nuevo / 2);
  else if (titulo->FOrientacion == vertical && Edcomodin->getLeft() + nuevo > Image1->width())
    Edcomodin->setLeft(Edcomodin->getLeft() + viejo - nuevo);
  Edcomodin->setWidth(nuevo);
  Edcomodin->setTag(nuevo);
}

bool TGraphForm::MyEditComodinKeyDown(const QKeyEvent& tecla) {
  if (G) G->FNeedRepaint = true;
  auto* titulo = static_cast<TTitulo*>(Edcomodin->Fobject);
  const int k = tecla.key();
  if (titulo && TeclaQueEscribe(k)) titulo->setEditado(true);
  if (k == Qt::Key_Tab || k == Qt::Key_Return || k == Qt::Key_Enter) {
    EdComodinExit();
    return true;
  }
  if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
  const Qt::KeyboardModifiers teclas = tecla.modifiers() & ~Qt::KeypadModifier;
  const int paso = teclas == Qt::ControlModifier                         ? kPasoConCtrl
                   : teclas == (Qt::ShiftModifier | Qt::ControlModifier) ? kPasoConShiftCtrl
                                                                         : 0;
  if (paso == 0) return false;
  const int left = Edcomodin->getLeft();
  const int top = Edcomodin->getTop();
  const int derecha = std::max(left, Image1->width() - Edcomodin->getWidth());
  const int abajo = std::max(top, Image1->height() - Edcomodin->getHeight());
  int x = left;
  int y = top;
  if (k == Qt::Key_Left) x = std::max(0, left - paso);
  if (k == Qt::Key_Right) x = std::min(derecha, left + paso);
  if (k == Qt::Key_Up) y = std::max(0, top - paso);
  if (k == Qt::Key_Down) y = std::min(abajo, top + paso);
  if (x == left && y == top) return true;
  Edcomodin->setLeft(x);
  Edcomodin->setTop(y);
  if (k == Qt::Key_Left || k == Qt::Key_Right)
    Image2->move(x, Image2->y());
  else
    Image2->move(Image2->x(), y);
  if (titulo) titulo->SetDefaultPos(false);
  Edcomodin->Setmovido(true);
  return true;
}

void TGraphForm::AparcarEditor() {
  // Unbound first, so that the focus leaving the hidden editor commits nothing.
  Edcomodin->Fobject = nullptr;
  Edcomodin->hide();
  Image2->hide();
  MyEditComodin->setGeometry(Image1->width(), 0, 0, 0);
  Image2->setGeometry(Image1->width(), 0, 0, 0);
}

void TGraphForm::EdComodinExit() {
  auto* titulo = static_cast<TTitulo*>(Edcomodin->Fobject);
  if (!titulo || !Edcomodin->getParent() || enSalida_) return;
  enSalida_ = true;
  if (!MismaFuente(titulo->Font, fuenteDelEditor_)) titulo->FTipografiaEditada = true;
  CopiarFuente(titulo->Font, fuenteDelEditor_);
  titulo->FDefaultFontSize = fuenteDelEditor_.Size();
  const std::string texto = Edcomodin->getText();
  const bool editado = titulo->FText != texto || titulo->FEditado;
  titulo->setEditado(false);
  titulo->SetText(texto);
  titulo->setEditado(editado);
  if (Edcomodin->Fmovido) {
    titulo->SetDefaultPos(false);
    titulo->SetLeft(Edcomodin->getLeft() - 1);
    titulo->SetTop(Edcomodin->getTop() - 1);
  }
  if (titulo->ElGrafico) titulo->ElGrafico->FHerramientaActiva = htNone;
  Image1->unsetCursor();
  AparcarEditor();
  enSalida_ = false;
  HabilitarAtajosDeGraficos(true);
  if (G) G->Show();
}

}  // namespace corvana
