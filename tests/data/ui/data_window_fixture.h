// A data window for the tests of its commands: an active table of three integer columns A, B,
// C by five rows, not edited, with the recording UI, a clipboard of its own, "." as the
// decimal separator and the stand-ins of what the window talks to above it.
#pragma once

#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <string>

#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana::prueba {

struct VentanaDeTresColumnas {
  VentanaDeTresColumnas() {
    ventana.SetFileName("Nueva tabla");
    ventana.AbrirTabla(ventana.GetFileName());
    TGrilla& t = Tabla();
    t.AgregarColumna(tdIndefinido);
    t.AgregarFilas(5 - t.LeerNroRegistros());
    for (int j = 1; j <= 3; ++j) {
      LlenarColumna(t, j, tdEntero, {std::to_string(j), std::to_string(10 * j), "", "4", "5"});
      t.GrabarEtiqueta(j, std::string(1, static_cast<char>('A' + j - 1)));
    }
    t.SetEditada(false);
    lastdata = &t;
  }
  TGrilla& Tabla() { return *ventana.LaTabla(); }
  // The command as the user reaches it: after the idle refresh of the rules.
  void Ejecutar(const char* nombre) {
    ventana.ActualizarAcciones();
    QAction* a = ventana.Accion(nombre);
    QVERIFY2(a, nombre);
    a->trigger();
  }
  ConfiguracionRegionalDePrueba regional{ConSeparadorDecimal('.')};
  UiDePrueba ui;
  PortapapelesDePrueba portapapeles;
  EntornoDeVentanaDeDatos entorno;
  TDatos ventana;
};

}  // namespace corvana::prueba
