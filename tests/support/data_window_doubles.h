// Stand-ins for what a data window talks to above it: the main window, the formula
// calculator and the variable selectors, each recording what it was asked, and a guard that
// installs them (and restores the registries) for the lifetime of a test.
#pragma once

#include <QtWidgets/QMenu>
#include <memory>
#include <string>
#include <vector>

#include "data/analysis_services.h"
#include "data/data_management_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/table_formats.h"

namespace corvana::prueba {

class ServiciosDeVentanaDePrueba : public ServiciosDeVentanaPrincipal {
 public:
  void FijarTitulo(const std::string& t) override { titulo = t; }
  std::vector<std::string>& TablasAbiertas() override { return abiertas; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return recientes; }
  QMenu* MenuArchivo() override { return &menu; }
  void EscribirEnEdit1(const std::string& t) override { edit1 = t; }
  QSize TamanioDeVentana() const override { return {1200, 800}; }
  void AbrirTabla(const std::optional<std::string>&) override {}
  void ActualizarListadeArchivosUsados() override { ++listadosDeRecientes; }
  void ActualizarLastMenu(QAction*) override {}
  void ApplicationEvents1Deactivate() override {}
  void abrirtablapordobleclic(const std::string&) override {}

  std::string titulo;
  std::string edit1;
  std::vector<std::string> abiertas;
  std::vector<std::string> recientes;
  int listadosDeRecientes = 0;
  QMenu menu;
};

class CalculadoraDePrueba final : public VentanaCalculadora {
 public:
  explicit CalculadoraDePrueba(int& ocultada) : ocultada_(ocultada) {}
  void Ocultar() override { ++ocultada_; }
  std::vector<std::string> Formulas() const override { return formulas; }
  void FijarFormulas(const std::vector<std::string>& l) override { formulas = l; }
  void MostrarPrimeraPagina() override {}
  int ShowModal() override { return ResultadoOK; }
  void MostrarNoModal() override {}
  std::vector<std::string> formulas;

 private:
  int& ocultada_;
};

class SelectorDeVariablesDePrueba final : public SelectorDeVariables {
 public:
  SelectorDeVariablesDePrueba(int& reinicios, int& liberados) : reinicios_(reinicios), liberados_(liberados) {}
  ~SelectorDeVariablesDePrueba() override { ++liberados_; }
  void BtnResetClick() override { ++reinicios_; }
  void eliminardelaslistas(const std::string&) override {}

 private:
  int& reinicios_;
  int& liberados_;
};

// Installs the main window, a calculator that already exists and an analysis-selector
// factory; clears the registered table formats, the import wizard and the active table.
class EntornoDeVentanaDeDatos {
 public:
  EntornoDeVentanaDeDatos() {
    InstalarCorvaMainForm(&principal);
    RegistroDeGestion().TCalcularDialog = [this] {
      return std::make_unique<CalculadoraDePrueba>(calculadoraOcultada);
    };
    CrearCalcularDialog();
    InstalarFabricaDeSelectorDeAnalisis([this](TGrilla&) {
      return std::make_unique<SelectorDeVariablesDePrueba>(reiniciosDeSelector, selectoresLiberados);
    });
    FormatosRegistrados() = {};
    lastdata = nullptr;
  }
  // The program's own registrations (the table's selection summary) come back afterwards, so
  // that later tests in the same process see them.
  ~EntornoDeVentanaDeDatos() {
    InstalarCorvaMainForm(nullptr);
    LiberarDialogosDeGestion();
    RegistroDeGestion() = {};
    InstalarFabricaDeSelectorDeAnalisis({});
    FormatosRegistrados() = formatosDelPrograma_;
    InstalarImporTexto(nullptr);
    lastdata = nullptr;
  }
  EntornoDeVentanaDeDatos(const EntornoDeVentanaDeDatos&) = delete;
  EntornoDeVentanaDeDatos& operator=(const EntornoDeVentanaDeDatos&) = delete;

  ServiciosDeVentanaDePrueba principal;
  int calculadoraOcultada = 0;
  int reiniciosDeSelector = 0;
  int selectoresLiberados = 0;

 private:
  FormatosDeTabla formatosDelPrograma_ = FormatosRegistrados();
};

}  // namespace corvana::prueba
