// TMyEdit: wraps a one-line edit of a form and carries beside it the object the edit is
// showing and two flags, for in-place editors (the graph window's titles and labels).
// Every accessor forwards to the wrapped edit, which belongs to its form.
#pragma once

#include <string>

class QLineEdit;
class QWidget;

namespace corvana {

class TMyEdit {
 public:
  explicit TMyEdit(QLineEdit* edit) : editcomp(edit) {}

  std::string getText() const;
  void setText(const std::string& texto);
  std::string getHint() const;
  void setHint(const std::string& texto);
  int getLeft() const;
  void setLeft(int x);
  int getTop() const;
  void setTop(int y);
  int getWidth() const;
  void setWidth(int ancho);
  int getHeight() const;
  void setHeight(int alto);
  QWidget* getParent() const;
  void setParent(QWidget* padre);
  int getTag() const;
  void setTag(int tag);
  bool getVisible() const;
  void SetVisible(bool visible);
  int getSelStart() const;
  void setSelStart(int posicion);

  void Seteditado(bool editado) { Feditado = editado; }
  void Setmovido(bool movido) { Fmovido = movido; }

  void show();
  void hide();
  void setfocus();
  void selectall();
  // Deletes the selected text; nothing without a selection.
  void clearselection();
  // The selected text onto the system clipboard; the clipboard's text over the selection.
  void copytoClipboard();
  void PasteFromClipboard();

  void* Fobject = nullptr;  // what the edit shows; not owned
  bool Fmovido = false;
  bool Feditado = false;
  QLineEdit* editcomp;  // not owned
  int LeftInicial = 0;
  int TopInicial = 0;
};

}  // namespace corvana
