#include "core/ui/my_edit.h"

#include <QtWidgets/QLineEdit>

#include "core/platform/system_clipboard.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {
// The tag lives on the control itself, as the form's other controls keep theirs.
constexpr const char* kTag = "Tag";
}  // namespace

std::string TMyEdit::getText() const { return Utf8DesdeQ(editcomp->text()); }
void TMyEdit::setText(const std::string& texto) { editcomp->setText(QDesdeUtf8(texto)); }
std::string TMyEdit::getHint() const { return Utf8DesdeQ(editcomp->toolTip()); }
void TMyEdit::setHint(const std::string& texto) { editcomp->setToolTip(QDesdeUtf8(texto)); }
int TMyEdit::getLeft() const { return editcomp->x(); }
void TMyEdit::setLeft(int x) { editcomp->move(x, editcomp->y()); }
int TMyEdit::getTop() const { return editcomp->y(); }
void TMyEdit::setTop(int y) { editcomp->move(editcomp->x(), y); }
int TMyEdit::getWidth() const { return editcomp->width(); }
void TMyEdit::setWidth(int ancho) { editcomp->resize(ancho, editcomp->height()); }
int TMyEdit::getHeight() const { return editcomp->height(); }
void TMyEdit::setHeight(int alto) { editcomp->resize(editcomp->width(), alto); }
QWidget* TMyEdit::getParent() const { return editcomp->parentWidget(); }
void TMyEdit::setParent(QWidget* padre) { editcomp->setParent(padre); }
int TMyEdit::getTag() const { return editcomp->property(kTag).toInt(); }
void TMyEdit::setTag(int tag) { editcomp->setProperty(kTag, tag); }
bool TMyEdit::getVisible() const { return !editcomp->isHidden(); }
void TMyEdit::SetVisible(bool visible) { editcomp->setVisible(visible); }
int TMyEdit::getSelStart() const { return editcomp->cursorPosition(); }
void TMyEdit::setSelStart(int posicion) { editcomp->setCursorPosition(posicion); }

void TMyEdit::show() { editcomp->show(); }
void TMyEdit::hide() { editcomp->hide(); }
void TMyEdit::setfocus() { editcomp->setFocus(); }
void TMyEdit::selectall() { editcomp->selectAll(); }
void TMyEdit::clearselection() {
  if (editcomp->hasSelectedText()) editcomp->del();
}
void TMyEdit::copytoClipboard() {
  if (editcomp->hasSelectedText()) Portapapeles().PonerTexto(Utf8DesdeQ(editcomp->selectedText()));
}
void TMyEdit::PasteFromClipboard() {
  if (Portapapeles().TieneTexto()) editcomp->insert(QDesdeUtf8(Portapapeles().LeerTexto()));
}

}  // namespace corvana
