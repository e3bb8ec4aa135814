// The system clipboard: text, and pictures. A copy of table cells is offered as text that is only made
// when some program reads it, so copying a large block costs nothing until then; it is made
// for good when the program hands the copy over. Tests install a clipboard of their own, so
// no test touches the desktop's clipboard.
#pragma once

#include <functional>
#include <string>

class QImage;

namespace corvana {

class PortapapelesDelSistema {
 public:
  virtual ~PortapapelesDelSistema() = default;
  // Offers text made by the producer each time a reader asks for it.
  virtual void OfrecerTexto(std::function<std::string()> productor) = 0;
  // Puts the text on the clipboard. While the last offer is still the clipboard's content,
  // the text replaces its producer inside it: some desktops refuse a new clipboard content
  // from a program that has just lost the focus, but keep serving what it offered earlier.
  virtual void PonerTexto(const std::string& texto) = 0;
  virtual bool TieneTexto() const = 0;
  // The clipboard's text in UTF-8; empty when it holds none.
  virtual std::string LeerTexto() const = 0;
  virtual void Vaciar() = 0;
  // Puts a picture in two forms at once: the bytes of a file format named by its MIME type
  // ("image/svg+xml", "image/jpeg") and the image itself, so that a program that reads
  // either finds it.
  virtual void PonerDatosConImagen(const std::string& tipo, const std::string& datos,
                                   const QImage& imagen) = 0;
};

// The clipboard in force: the installed one, else the desktop's.
PortapapelesDelSistema& Portapapeles();
// Installs a clipboard (not owned); nullptr goes back to the desktop's.
void InstalarPortapapeles(PortapapelesDelSistema* portapapeles);

}  // namespace corvana
