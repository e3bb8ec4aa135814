// Test doubles of the analysis frame's neighbours: a variable selector that answers with a
// scripted modal result, the main window's services, and an owner form that records what
// the operator asks of it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_form.h"
#include "analysis/main_window_link.h"
#include "analysis/result_document.h"
#include "analysis/variable_selector.h"
#include "core/services/date_conversion.h"

namespace corvana::prueba {

class SelectorDePrueba final : public TSelvar {
 public:
  int Mostrar() override {
    ++mostrado;
    return respuesta;
  }
  void RestituirContenidodeListasOcultas() override { ++restituido; }
  void BtnResetClick() override {}
  void eliminardelaslistas(const std::string&) override {}

  int respuesta = ResultadoAceptar;
  int mostrado = 0;
  int restituido = 0;
};

// Takes the roles the test names, as the user would in the selector, and accepts.
class SelectorQueElige final : public TSelvar {
 public:
  int Mostrar() override {
    BtnResetClick();
    for (const auto& [rol, etiquetas] : roles) {
      ListaVar.clearSelection();
      for (int i = 0; i < ListaVar.count(); ++i)
        if (std::ranges::find(etiquetas, ListaVar.Texto(i)) != etiquetas.end())
          ListaVar.Setselected(i, true);
      ClickEnListaVar();
      Pasar(rol);
    }
    return ResultadoAceptar;
  }
  std::vector<std::pair<TCajaDeRol, std::vector<std::string>>> roles;
};

class VentanaPrincipalDePrueba final : public EnlaceConVentanaPrincipal {
 public:
  VentanaPrincipalDePrueba() { InstalarVentanaPrincipalDeAnalisis(this); }
  ~VentanaPrincipalDePrueba() override { InstalarVentanaPrincipalDeAnalisis(nullptr); }
  VentanaPrincipalDePrueba(const VentanaPrincipalDePrueba&) = delete;
  VentanaPrincipalDePrueba& operator=(const VentanaPrincipalDePrueba&) = delete;

  void AgregarResultado(std::unique_ptr<TResultado>& resultado, const std::string& apodo) override {
    entregados.emplace_back(apodo, std::move(resultado));
  }
  double FechaDeLaVersion() const override { return RtlFormat::CodificarFecha(2020, 4, 30); }

  std::vector<std::pair<std::string, std::unique_ptr<TResultado>>> entregados;
};

class FormularioDePrueba final : public FormularioDeAnalisis {
 public:
  void Preparar(std::function<void()> a) override { ayuda = std::move(a); }
  void HabilitarAyuda(bool h) override { ayudaHabilitada = h; }
  void PresentarComoDialogo(const std::string& t) override { titulo = t; }

  std::function<void()> ayuda;
  bool ayudaHabilitada = false;
  std::string titulo;
};

}  // namespace corvana::prueba
