// The program as a road test starts it, offscreen: scratch folders, the recording UI and
// "." as the decimal separator; the real selector, data, result and graph windows, the
// analysis commands and the analyses' series registered; the window registry given back
// when the test ends. The test's main window must be gone by then.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include "analysis/ui/output_window.h"
#include "analysis/ui/selector_registration.h"
#include "core/services/startup.h"
#include "data/table/grilla.h"
#include "shell/analysis_commands.h"
#include "shell/analysis_series.h"
#include "shell/child_windows.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/graph_window_child.h"
#include "shell/ui/main_window.h"
#include "shell/ui/output_window_child.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

class ProgramaDeCamino {
 public:
  ProgramaDeCamino() {
    RegistrarSelectoresQt();
    RegistrarVentanaDeDatos();
    RegistrarVentanaDeResultados();
    RegistrarVentanaDeGraficos();
    RegistrarComandosDeAnalisis();
    RegistrarSeriesDeAnalisis();
    InicializarModulo();
    InicializarAplicacion("Corvana");
    PrepararCarpetaTemporal();
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
  }
  ~ProgramaDeCamino() { RegistroDeVentanas() = anterior_; }
  ProgramaDeCamino(const ProgramaDeCamino&) = delete;
  ProgramaDeCamino& operator=(const ProgramaDeCamino&) = delete;

  CarpetasDePrueba carpetas;
  UiDePrueba ui;
  ConfiguracionRegionalDePrueba punto{ConSeparadorDecimal('.')};

 private:
  RegistroDeLaVentanaPrincipal anterior_ = RegistroDeVentanas();
};

// The output window's text of tab `pestana`; empty while there is none.
inline QString TextoDeSalida(TCorvaMainForm& ventana, int pestana) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  if (!salida) return {};
  auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
  if (!documento || documento->TabSet->count() <= pestana) return {};
  documento->TabSet->setCurrentIndex(pestana);
  return documento->memo1->toPlainText();
}

// A new table of the main window with real columns, each its label and its values (all of
// one length), written as the user types them; null when no table opened.
inline TGrilla* TablaNuevaConColumnas(
    ServiciosDeVentanaPrincipal& ventana,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& columnas) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla* tabla = lastdata;
  if (!tabla || columnas.empty()) return tabla;
  const int filas = static_cast<int>(columnas.front().second.size());
  if (filas > 1) tabla->AgregarFilas(filas - 1);  // a new table has one row
  for (std::size_t j = 0; j < columnas.size(); ++j) {
    const Col c{static_cast<int>(j) + 1};
    while (tabla->LeerNroCampos() < c) tabla->AgregarColumna(tdReal);
    tabla->GrabarEtiqueta(c, columnas[j].first);
    tabla->GrabarTipoDato(c, tdReal);
    for (int i = 1; i <= filas; ++i)
      tabla->grabarceldadirecta(Row{i}, c, columnas[j].second[static_cast<std::size_t>(i - 1)]);
  }
  return tabla;
}

// The item of the "Datos" menu standing in the menu bar, found by its caption in the menu
// or its submenus, after the menu refreshed its rules as it does when it opens.
inline QAction* ItemDeDatos(QMainWindow& principal, const QString& texto) {
  QMenu* datos = nullptr;
  for (QAction* a : principal.menuBar()->actions())
    if (a->isVisible() && a->menu() && a->menu()->objectName() == "MenuDatos") datos = a->menu();
  if (!datos) return nullptr;
  emit datos->aboutToShow();
  std::vector<QMenu*> menus{datos};
  while (!menus.empty()) {
    QMenu* m = menus.back();
    menus.pop_back();
    for (QAction* a : m->actions()) {
      if (a->menu())
        menus.push_back(a->menu());
      else if (a->text() == texto)
        return a;
    }
  }
  return nullptr;
}

}  // namespace corvana::prueba
