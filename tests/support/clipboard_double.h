// A system clipboard for tests, installed for the lifetime of the object: it keeps what was
// offered or put on it (text, or a picture's bytes and image) and counts the calls, and never
// touches the desktop's clipboard.
#pragma once

#include <QtGui/QImage>
#include <functional>
#include <optional>
#include <string>

#include "core/platform/system_clipboard.h"

namespace corvana::prueba {

class PortapapelesDePrueba final : public PortapapelesDelSistema {
 public:
  PortapapelesDePrueba() { InstalarPortapapeles(this); }
  ~PortapapelesDePrueba() override { InstalarPortapapeles(nullptr); }
  PortapapelesDePrueba(const PortapapelesDePrueba&) = delete;
  PortapapelesDePrueba& operator=(const PortapapelesDePrueba&) = delete;

  void OfrecerTexto(std::function<std::string()> p) override {
    productor = std::move(p);
    texto.reset();
    ++ofertas;
  }
  void PonerTexto(const std::string& t) override {
    productor = nullptr;
    texto = t;
    ++entregas;
  }
  bool TieneTexto() const override { return productor || texto; }
  std::string LeerTexto() const override {
    if (texto) return *texto;
    return productor ? productor() : std::string();
  }
  void Vaciar() override {
    productor = nullptr;
    texto.reset();
    ++vaciados;
  }
  void PonerDatosConImagen(const std::string& t, const std::string& d,
                           const QImage& i) override {
    productor = nullptr;
    texto.reset();
    tipoDeDatos = t;
    datos = d;
    imagen = i;
    ++imagenes;
  }

  std::function<std::string()> productor;  // the text offered, made when read
  std::optional<std::string> texto;        // the text put on the clipboard
  int ofertas = 0;
  int entregas = 0;
  int vaciados = 0;
  // The picture put last: its format's MIME type, its bytes and the image.
  std::string tipoDeDatos;
  std::string datos;
  QImage imagen;
  int imagenes = 0;
};

}  // namespace corvana::prueba
