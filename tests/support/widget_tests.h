// Widget tests are Qt Test objects gathered into one program per subsystem folder; each file
// registers its object under its own file name, and CTest runs every file as its own case.
#pragma once

#include <QtCore/QObject>

#include <memory>

namespace corvana::prueba {

using FabricaDePruebaDeVentana = std::unique_ptr<QObject> (*)();

// Registers the test object of the file `archivo` (its __FILE__); returns true for the static
// initializer that calls it.
bool RegistrarPruebaDeVentana(const char* archivo, FabricaDePruebaDeVentana fabrica);

}  // namespace corvana::prueba

#define CORVANA_WIDGET_TEST_UNIR2(a, b) a##b
#define CORVANA_WIDGET_TEST_UNIR(a, b) CORVANA_WIDGET_TEST_UNIR2(a, b)

// Stands where a single-test program would write QTEST_MAIN(Clase).
#define CORVANA_WIDGET_TEST(Clase)                                                             \
  namespace {                                                                                  \
  const bool CORVANA_WIDGET_TEST_UNIR(corvana_prueba_registrada_, __COUNTER__) =               \
      ::corvana::prueba::RegistrarPruebaDeVentana(__FILE__, []() -> std::unique_ptr<QObject> { \
        return std::make_unique<Clase>();                                                      \
      });                                                                                      \
  }
