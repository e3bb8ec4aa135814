// Stand-ins for the main window's children, which record what the main window asks of them
// in one shared journal, and a registry that installs them for the lifetime of a test.
#pragma once

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "shell/child_windows.h"
#include "tests/data/table/table_fixture.h"

namespace corvana::prueba {

using Diario = std::vector<std::string>;

// The widget of a double; the subwindow owns it once placed.
inline QWidget* WidgetDePrueba(const std::string& nombre) {
  auto* w = new QWidget;
  w->setObjectName(QString::fromStdString(nombre));
  w->setWindowTitle(QString::fromStdString(nombre));
  w->resize(200, 120);
  return w;
}

// Answers the calls that the window interfaces have in common, so each concrete double adds only
// what its own interface needs. Commands do nothing but write to the journal, and since the
// doubles of one test share it, the order of its entries is the order of the calls across windows.
template <class Base>
class HijaDePrueba : public Base {
 public:
  // The initialisers run in the order the members are declared, so nombre_ must stay declared
  // before widget_: the widget takes its name from nombre_, after the parameter has been moved
  // from.
  HijaDePrueba(Diario& diario, std::string nombre)
      : diario_(diario), nombre_(std::move(nombre)), widget_(WidgetDePrueba(nombre_)) {}
  QWidget* Widget() override { return widget_; }
  void Cortar() override { Anotar("Cortar"); }
  void Copiar() override { Anotar("Copiar"); }
  void Pegar() override { Anotar("Pegar"); }
  void Deshacer() override { Anotar("Deshacer"); }
  void SeleccionarTodo() override { Anotar("SeleccionarTodo"); }
  void Imprimir() override { Anotar("Imprimir"); }
  // The entry is written before the outcome is chosen, so a refused or failing close still shows
  // in the journal. fallarAlCerrar wins over cancelarCierre; with both false the answer is true
  // and the window may close.
  bool ConsultarCierre() override {
    Anotar("ConsultarCierre");
    if (fallarAlCerrar) throw std::runtime_error("falla al cerrar");
    return !cancelarCierre;
  }
  std::vector<QMenu*> MenusPropios() override { return menus; }

  // Entries read "name:action", for example "datos1:Cortar" or "salida:Cargar " followed by the
  // argument. It can be const because the journal is held by reference.
  void Anotar(const std::string& que) const { diario_.push_back(nombre_ + ":" + que); }

  bool cancelarCierre = false;
  bool fallarAlCerrar = false;
  // Handed out as a copy of the pointers and not deleted here, so whoever fills it must keep the
  // menus alive.
  std::vector<QMenu*> menus;

 protected:
  // Belongs to the test's registry, which must outlive every double that is still called.
  Diario& diario_;
  std::string nombre_;
  QWidget* widget_;
};

class DatosDePrueba final : public HijaDePrueba<VentanaDeDatos> {
 public:
  using HijaDePrueba::HijaDePrueba;
  void SetFileName(const std::string& nombre) override {
    archivo = nombre;
    Anotar("SetFileName " + nombre);
  }
  std::string GetFileName() const override { return archivo; }
  // Returns whatever the test put in resultado and leaves archivo and tabla as they were; the file
  // name changes only through SetFileName or by direct assignment.
  int AbrirTabla(const std::string& nombre) override {
    Anotar("AbrirTabla " + nombre);
    return resultado;
  }
  // Counted instead of journaled, so activations do not get in among the entries a test compares.
  void FormActivate() override { ++activaciones; }
  void ActualizarBarraEstado() override { Anotar("ActualizarBarraEstado"); }
  TGrilla* LaTabla() override { return tabla.tabla.get(); }
  // True by the flag or by the exact name: after SetFileName("Nueva tabla") it holds even with
  // importada false.
  bool TablaImportadaONueva() const override { return importada || archivo == "Nueva tabla"; }
  void GuardarTabla() override { Anotar("GuardarTabla"); }
  void GuardarTablaComo() override { Anotar("GuardarTablaComo"); }
  void AjustarAnchoVentana() override { Anotar("AjustarAnchoVentana"); }

  std::string archivo;
  int resultado = 1;
  bool importada = false;
  int activaciones = 0;
  TablaDePrueba tabla;
};

class SalidaDePrueba final : public HijaDePrueba<VentanaDeResultadosHija> {
 public:
  using HijaDePrueba::HijaDePrueba;
  void Cargar(const std::string& a) override { Anotar("Cargar " + a); }
  void TabSetClick() override { Anotar("TabSetClick"); }
  void ActionCargarResultados(const std::string& a) override {
    Anotar("ActionCargarResultados " + a);
  }
  // Keeps the result alive so that a test can inspect it after the call; otherwise it would be
  // destroyed on return.
  void Agregar(std::unique_ptr<TResultado> r, const std::string& apodo) override {
    Anotar("Agregar " + apodo);
    resultados.push_back(std::move(r));
  }
  std::vector<std::unique_ptr<TResultado>> resultados;
};

class GraficosDePrueba final : public HijaDePrueba<VentanaDeGraficos> {
 public:
  // The base constructor has already made widget_, so the editor can be its child and is deleted
  // along with it.
  GraficosDePrueba(Diario& diario, std::string nombre) : HijaDePrueba(diario, std::move(nombre)) {
    // The in-place editor of titles and labels.
    editor = new QLineEdit(widget_);
    editor->setObjectName(QStringLiteral("Edcomodin"));
    editor->hide();  // shown only while a text is edited
  }
  void CargarArchivo(const std::string& a) override { Anotar("CargarArchivo " + a); }
  void AbrirGrafico(const std::string& a) override { Anotar("AbrirGrafico " + a); }
  void ItemCargarClick() override { Anotar("ItemCargarClick"); }
  void Guardar() override { Anotar("Guardar"); }
  void GuardarComo() override { Anotar("GuardarComo"); }
  // This and the other state queries answer from the public fields, which the test sets, and leave
  // no entry.
  std::string ArchivoDeLaColeccion() const override { return archivoColeccion; }
  bool ColeccionModificada() const override { return modificada; }
  void EliminarTodos() override { Anotar("EliminarTodos"); }
  int CantidadDePestanas() const override { return pestanas; }
  void Activar() override { Anotar("Activar"); }

  QLineEdit* editor;
  std::string archivoColeccion;
  bool modificada = false;
  int pestanas = 0;
};

class VentanaRDePrueba final : public HijaDePrueba<VentanaR> {
 public:
  using HijaDePrueba::HijaDePrueba;
  void CargarPrograma(const std::string& a) override { Anotar("CargarPrograma " + a); }
  void cargarEspacioDeTrabajo(const std::string& a) override {
    Anotar("cargarEspacioDeTrabajo " + a);
  }
};

// Installs factories of the doubles; each new data window is numbered ("datos1", ...), and
// `alCrearDatos` may adjust it before the main window uses it.
class RegistroDePrueba {
 public:
  RegistroDePrueba() {
    RegistroDeLaVentanaPrincipal& r = RegistroDeVentanas();
    // Must come before the factories are replaced, or the destructor would put the doubles back
    // instead of the earlier factories.
    anterior_ = r;
    r.crearVentanaDeDatos = [this]() -> std::unique_ptr<VentanaDeDatos> {
      auto v = std::make_unique<DatosDePrueba>(diario, "datos" + std::to_string(++numero_));
      // Recorded before the hook runs, so alCrearDatos can already find the new window as
      // datos.back().
      datos.push_back(v.get());
      if (alCrearDatos) alCrearDatos(*v);
      return v;
    };
    // The caller owns the window; salida only observes the latest one made. The graph and R
    // factories work the same way.
    r.crearVentanaDeResultados = [this]() -> std::unique_ptr<VentanaDeResultadosHija> {
      auto v = std::make_unique<SalidaDePrueba>(diario, "salida");
      salida = v.get();
      return v;
    };
    r.crearVentanaDeGraficos = [this]() -> std::unique_ptr<VentanaDeGraficos> {
      auto v = std::make_unique<GraficosDePrueba>(diario, "graficos");
      graficos = v.get();
      return v;
    };
    r.crearVentanaR = [this]() -> std::unique_ptr<VentanaR> {
      auto v = std::make_unique<VentanaRDePrueba>(diario, "R");
      ventanaR = v.get();
      return v;
    };
  }
  // The factories capture this, so they must not stay installed once the registry is gone.
  ~RegistroDePrueba() { RegistroDeVentanas() = anterior_; }
  // A copy's factories would still point at the original object, and each destructor would restore
  // the global registry.
  RegistroDePrueba(const RegistroDePrueba&) = delete;
  RegistroDePrueba& operator=(const RegistroDePrueba&) = delete;

  Diario diario;
  std::function<void(DatosDePrueba&)> alCrearDatos;
  std::vector<DatosDePrueba*> datos;  // every data window made, also those released since
  SalidaDePrueba* salida = nullptr;
  GraficosDePrueba* graficos = nullptr;
  VentanaRDePrueba* ventanaR = nullptr;

 private:
  RegistroDeLaVentanaPrincipal anterior_;
  // Raised before use and not reset, so datos[0] is "datos1" and datos[1] is "datos2".
  int numero_ = 0;
};

}  // namespace corvana::prueba
