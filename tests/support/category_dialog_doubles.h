// Scripted stand-ins for the category dialogs of the data-management tools: the column
// categorisation, the category editor and the question of how categories become numbers.
// Each records what it was shown and answers from its script; the guard registers their
// factories and clears the registry afterwards.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_management_services.h"
#include "data/table/grilla.h"

namespace corvana::prueba {

// The categorisation dialog: each run records its request and answers with the next
// scripted choice (a Cancel when none is left, or when the script says so). A choice's
// categoriasPorFila may be left empty: the row categories are then taken from `porValor`,
// applied to the source column's value in each active row.
class CategorizacionDePrueba final : public DialogoCategorizar {
 public:
  struct Guion {
    std::deque<std::optional<CategorizacionElegida>> respuestas;
    std::function<std::string(double)> porValor;
    std::vector<PedidoDeCategorizacion> pedidos;
    std::vector<std::string> etiquetasDeLaVista;  // the preview's column 2 label at each run
    std::vector<int> filasDeLaVista;
  };
  explicit CategorizacionDePrueba(Guion& g) : g_(g) {}
  std::optional<CategorizacionElegida> Ejecutar(const PedidoDeCategorizacion& p) override;

 private:
  Guion& g_;
};

// The category editor: records how it was prepared; OK or Cancel, the unification choice and
// the renaming come from the script.
class EditorDeCategoriasDePrueba final : public EditorDeCategorias {
 public:
  struct Guion {
    int resultado = ResultadoOK;
    bool unificar = false;
    OpcionesDeUnificacion opciones;
    std::map<std::string, std::string> renombres;  // old name -> new name; others stay
    std::vector<std::string> nombresNuevos;        // the outline's first level
    // What the editor was shown, one entry per column.
    std::vector<std::string> etiquetas, columnas, valoresFaltantes;
    std::vector<std::vector<std::string>> nombresCargados;
    std::vector<std::string> llamadas;  // "FijarUnificar(1,0)", "cbUnificarClick"
    std::function<void()> alMostrar;    // runs inside ShowModal (to look at the table)
  };
  explicit EditorDeCategoriasDePrueba(Guion& g) : g_(g) {}
  void FijarColumna(const std::string& etiqueta, const std::string& columnas,
                    const std::string& valorFaltante) override {
    g_.etiquetas.push_back(etiqueta);
    g_.columnas.push_back(columnas);
    g_.valoresFaltantes.push_back(valorFaltante);
  }
  void CargarNombres(const std::vector<std::string>& nombres) override {
    g_.nombresCargados.push_back(nombres);
  }
  void cbUnificarClick() override { g_.llamadas.push_back("cbUnificarClick"); }
  void FijarUnificar(bool marcado, bool habilitado) override {
    g_.llamadas.push_back("FijarUnificar(" + std::to_string(marcado) + "," +
                          std::to_string(habilitado) + ")");
  }
  bool cbUnificar() const override { return g_.unificar; }
  int ShowModal() override {
    if (g_.alMostrar) g_.alMostrar();
    return g_.resultado;
  }
  std::string NuevoNombre(const std::string& viejo) const override {
    const auto it = g_.renombres.find(viejo);
    return it == g_.renombres.end() ? viejo : it->second;
  }
  std::vector<std::string> NombresNuevos() const override { return g_.nombresNuevos; }
  OpcionesDeUnificacion Opciones() const override { return g_.opciones; }

 private:
  Guion& g_;
};

// The conversion question: counts the times it is asked and answers from the script (a
// Cancel when it runs out).
class CambioDeTipoDePrueba final : public DialogoCambioDeTipo {
 public:
  struct Guion {
    std::deque<std::optional<CambioDeTipoElegido>> respuestas;
    int preguntas = 0;
  };
  explicit CambioDeTipoDePrueba(Guion& g) : g_(g) {}
  std::optional<CambioDeTipoElegido> Preguntar() override {
    ++g_.preguntas;
    if (g_.respuestas.empty()) return std::nullopt;
    auto r = g_.respuestas.front();
    g_.respuestas.pop_front();
    return r;
  }

 private:
  Guion& g_;
};

// Registers the three doubles for the lifetime of the object.
struct DialogosDeCategoriasDePrueba {
  DialogosDeCategoriasDePrueba() {
    RegistroDeGestion().TFormACategoria = [this] {
      return std::make_unique<CategorizacionDePrueba>(categorizacion);
    };
    RegistroDeGestion().TEstrCategoria = [this] {
      return std::make_unique<EditorDeCategoriasDePrueba>(editor);
    };
    RegistroDeGestion().TFMensajeCambioTipoDatosDialog = [this] {
      return std::make_unique<CambioDeTipoDePrueba>(cambioDeTipo);
    };
  }
  ~DialogosDeCategoriasDePrueba() {
    RegistroDeGestion().TFormACategoria = {};
    RegistroDeGestion().TEstrCategoria = {};
    RegistroDeGestion().TFMensajeCambioTipoDatosDialog = {};
  }
  DialogosDeCategoriasDePrueba(const DialogosDeCategoriasDePrueba&) = delete;
  DialogosDeCategoriasDePrueba& operator=(const DialogosDeCategoriasDePrueba&) = delete;

  CategorizacionDePrueba::Guion categorizacion;
  EditorDeCategoriasDePrueba::Guion editor;
  CambioDeTipoDePrueba::Guion cambioDeTipo;
};

// The categorisation double's run, inline so that every test program links it.
inline std::optional<CategorizacionElegida> CategorizacionDePrueba::Ejecutar(
    const PedidoDeCategorizacion& p) {
  g_.pedidos.push_back(p);
  g_.etiquetasDeLaVista.push_back(p.GrillaCate ? p.GrillaCate->LeerEtiqueta(2) : std::string());
  g_.filasDeLaVista.push_back(p.GrillaCate ? p.GrillaCate->LeerNroRegistros() : 0);
  if (g_.respuestas.empty()) return std::nullopt;
  std::optional<CategorizacionElegida> r = g_.respuestas.front();
  g_.respuestas.pop_front();
  if (r && r->categoriasPorFila.empty() && g_.porValor && p.LaGrilla) {
    for (int i = 1; i <= p.LaGrilla->LeerNroRegistros(); ++i)
      if (p.LaGrilla->GetFilaSeleccionada(i))
        r->categoriasPorFila.push_back(g_.porValor(p.LaGrilla->LeerValor(Row{i}, Col{p.LaVariable})));
  }
  return r;
}

}  // namespace corvana::prueba
