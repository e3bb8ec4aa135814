// A shown main window over the test doubles, for the Qt Test programs of the main window.
#pragma once

#include <QtTest/QtTest>
#include <QtWidgets/QFileDialog>
#include <memory>
#include <optional>

#include "core/services/startup.h"
#include "shell/ui/main_window.h"
#include "tests/shell/ui/window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {

// Each test gets its own scratch folders, recording UI, doubles and a shown main window.
struct Escenario {
  explicit Escenario(const std::string& parametro = {}) {
    InicializarModulo();
    InicializarAplicacion("Corvana");
    PrepararCarpetaTemporal();
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
    ventana = std::make_unique<TCorvaMainForm>(parametro);
    ventana->ejecutarDialogoAbrir = [this](QFileDialog& d) {
      ++dialogos;
      carpetaDelDialogo = d.directory().absolutePath().toStdString();
      filtros = d.nameFilters();
      return respuestaDelDialogo;
    };
    ventana->show();
  }
  void EsperarPresentacion() const { QTRY_VERIFY(!ventana->FUnaVez); }
  ~Escenario() { ventana.reset(); }

  prueba::CarpetasDePrueba carpetas;
  prueba::UiDePrueba ui;
  prueba::RegistroDePrueba registro;
  std::unique_ptr<TCorvaMainForm> ventana;
  int dialogos = 0;
  std::string carpetaDelDialogo;
  QStringList filtros;
  std::optional<std::vector<std::string>> respuestaDelDialogo;
};

}  // namespace corvana
