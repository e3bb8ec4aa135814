// The main window as the teaching tools see it when they open new tables, without widgets:
// each new table gets a window of its own, is read as a new table (two columns, one row)
// and becomes the active table, as the program's main window does it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "tests/support/data_window_doubles.h"

namespace corvana::prueba {

class VentanaPrincipalDeTablasNuevas final : public ServiciosDeVentanaDePrueba {
 public:
  VentanaPrincipalDeTablasNuevas() { InstalarCorvaMainForm(this); }
  ~VentanaPrincipalDeTablasNuevas() override {
    InstalarCorvaMainForm(nullptr);
    lastdata = nullptr;
  }
  struct Ventana {
    GrillaSinVentana grilla;
    TablaDeVentana datos{grilla};
  };
  void AbrirTabla(const std::optional<std::string>& archivo) override {
    if (archivo) return;
    auto v = std::make_unique<Ventana>();
    v->datos.SetFileName("Nueva tabla");
    v->datos.AbrirTabla(v->datos.GetFileName());
    v->datos.Activar();
    ventanas.push_back(std::move(v));
  }
  TGrilla& Tabla(std::size_t i) { return ventanas.at(i)->datos.Tabla(); }
  std::string Nombre(std::size_t i) { return ventanas.at(i)->datos.GetFileName(); }
  // Column j of table i as its cells' texts.
  std::vector<std::string> Columna(std::size_t i, int j) {
    TGrilla& t = Tabla(i);
    std::vector<std::string> c;
    for (int r = 1; r <= t.LeerNroRegistros(); ++r) c.push_back(t.LeerCelda(Row{r}, Col{j}));
    return c;
  }
  std::vector<std::unique_ptr<Ventana>> ventanas;
};

}  // namespace corvana::prueba
