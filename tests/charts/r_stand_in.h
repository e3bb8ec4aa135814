// A stand-in for R as the series drawn by R see it: it records every command, answers with
// a scratch working folder, and when R's devices close after a picture device was opened it
// writes that picture file, in one colour or as given bytes. A command starting with
// `falla` raises the connector's error, as R does when the command fails.
#pragma once

#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "charts/r_drawing_link.h"
#include "core/errors.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

class RDePrueba final : public EnlaceConRParaGraficos {
 public:
  RDePrueba() { InstalarRParaGraficos(this); }
  ~RDePrueba() override { InstalarRParaGraficos(nullptr); }
  RDePrueba(const RDePrueba&) = delete;
  RDePrueba& operator=(const RDePrueba&) = delete;

  void ENR(const std::string& codigo) override {
    comandos.push_back(codigo);
    if (!falla.empty() && codigo.rfind(falla, 0) == 0) throw ErrorCorvana("Error (" + codigo + ")");
    std::smatch m;
    static const std::regex dispositivo(R"re(^png\(filename="([^"]*)")re");
    if (std::regex_search(codigo, m, dispositivo)) abierto_ = m[1];
    if (codigo.rfind("source(", 0) == 0)
      scriptFuente = CarpetasDePrueba::Leer(Carpeta() + "/script.txt");
    if (codigo == "graphics.off()" && abierto_) {
      const std::string ruta = Carpeta() + "/" + *abierto_;
      if (bytesDelDibujo) {
        std::ofstream(ruta, std::ios::binary) << *bytesDelDibujo;
      } else {
        QImage dibujo(648, 504, QImage::Format_RGB32);
        dibujo.fill(colorDelDibujo);
        dibujo.save(QString::fromStdString(ruta), "PNG");
      }
      escritos.push_back(ruta);
      abierto_.reset();
    }
  }
  std::string getWorkingDirectory() override { return Carpeta(); }

  // R's working folder, without a closing "/".
  std::string Carpeta() const {
    const std::string r = carpeta.Raiz();
    return r.substr(0, r.size() - 1);
  }

  CarpetasDePrueba carpeta;
  std::vector<std::string> comandos;
  // The script file's text when R was asked to source it.
  std::string scriptFuente;
  // The picture files written, in order.
  std::vector<std::string> escritos;
  std::string falla;
  QColor colorDelDibujo = QColor(0, 128, 255);
  std::optional<std::string> bytesDelDibujo;

 private:
  std::optional<std::string> abierto_;
};

}  // namespace corvana::prueba
