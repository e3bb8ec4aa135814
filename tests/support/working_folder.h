// The program's working folder (RUTATEMPORAL) pointed at a scratch folder of its own for the
// lifetime of the object, so that what the program keeps there (graph snapshots, transfer
// files) stays out of the tree and goes away at the end. The GoogleTest programs get one
// for the whole run; a Qt Test program takes one where its windows draw graphs.
#pragma once

#include <QtCore/QTemporaryDir>
#include <string>

#include "core/services/globals.h"

namespace corvana::prueba {

class CarpetaDeTrabajoDePrueba {
 public:
  CarpetaDeTrabajoDePrueba() : anterior_(RUTATEMPORAL) {
    RUTATEMPORAL = carpeta_.path().toStdString() + "/";
  }
  ~CarpetaDeTrabajoDePrueba() { RUTATEMPORAL = anterior_; }
  CarpetaDeTrabajoDePrueba(const CarpetaDeTrabajoDePrueba&) = delete;
  CarpetaDeTrabajoDePrueba& operator=(const CarpetaDeTrabajoDePrueba&) = delete;

 private:
  const std::string anterior_;
  const QTemporaryDir carpeta_;
};

}  // namespace corvana::prueba
