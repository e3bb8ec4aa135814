// Tparametro and TListaParametros: the named, range-checked parameters of a distribution
// model (and of other fitted models), which the user types into edit boxes of the graph
// tools window and nudges with track bars. A parameter checks every typed text against its
// type and limits, and keeps its value when the text is rejected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/tool_controls.h"
#include "core/missing_value.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class Tdensidad;

enum TparametroTipo : int { ptEntero, ptReal };

class Tparametro {
 public:
  // A real parameter with limits -1e30 .. 1e30 (exclusive), its values kept within them.
  explicit Tparametro(Tdensidad* densidad);
  // Unhooks, clears and hides the bound edit box, and clears and hides the label.
  virtual ~Tparametro();
  Tparametro(const Tparametro&) = delete;
  Tparametro& operator=(const Tparametro&) = delete;

  // Integers come back rounded.
  double getvalor() const;
  // Stores the value, brought within the limits, and shows it in the bound box.
  void setvalor(double x);
  // Store a limit; a value beyond it moves to it (or just inside an exclusive one).
  void SetLI(double x);
  void SetLS(double x);
  // An integer shows 0 decimals, a real 1.
  void settipo(TparametroTipo t);
  void SetEdit(TControlDeEdicion* edit) { FEdit = edit; }
  void SetestimadorMV(double x) { FestimadorMV = x; }
  bool ValorEnRango(double x) const;
  // The step kept inside an exclusive limit: 10^-decimales (negative at the upper end).
  double LiTolerancia() const;
  double LsTolerancia() const;
  // Checks the text of the bound box: the error boxes and false for a text that is not a
  // number, not an integer where one is asked for, or beyond a limit; otherwise stores it,
  // renames the owning series after the model and repaints its graph.
  bool verificarConsistencia();
  // Name, type, limits, controls, value, centre value, decimals and estimate.
  void copiaren(Tparametro& otro) const;

  // --- The controls' events.
  // Hooks the box's Enter, exit and click events to this parameter.
  void EngancharCampo();
  // Enter on the box or the track bar, and leaving the box: check, then recentre the bar.
  void VerificarYRecentrar();
  // A click on the box: this parameter's track bar alone is shown, recentred.
  void AlPulsarCampo();
  // The track bar moved: the box shows the centre value nudged, which is then checked.
  void AlMoverTrackBar();
  // The bar back at 11 with the current value as its centre.
  void RecentrarTrackBar();

  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  std::string nombre;
  int decimales = 1;
  Tdensidad* densidad;
  TControlDeEtiqueta* Etiqueta = nullptr;
  TControlDeDesplazamiento* TrackBar = nullptr;
  bool forzarparametoasurango = true;
  TparametroTipo FTipo = ptReal;
  double UnValorReal = 0;
  double fValor = 0;
  bool errordeasignacion = false;
  bool LIinclusive = false;
  bool LSInclusive = false;
  double FestimadorMV = MissingValue;
  double FLS = 1e30;
  double FLI = -1e30;
  TControlDeEdicion* FEdit = nullptr;

  // A handler that does nothing once the parameter is gone, since the tools window's
  // controls outlive it.
  TManejadorDeControl Manejador(void (Tparametro::*accion)());

 private:
  // The value brought within [FLI + LiTolerancia, FLS + LsTolerancia] (integers truncated).
  double EnRango(double x) const;
  // The value in the box: fixed notation, 0 decimals for integers, else `decimales` (at
  // least `minimo`).
  void MostrarValor(int minimo);

  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

class TListaParametros {
 public:
  explicit TListaParametros(Tdensidad* densidad) : densidad(densidad) {}
  virtual ~TListaParametros() = default;
  TListaParametros(const TListaParametros&) = delete;
  TListaParametros& operator=(const TListaParametros&) = delete;

  // Appends a parameter of the model. With an edit box the box's events are hooked to it.
  virtual void agregarparametro(const std::string& nombre, TparametroTipo tipo, double valor,
                                double li, bool liInclusive, double ls, bool lsInclusive,
                                TControlDeEdicion* edit = nullptr,
                                TControlDeEtiqueta* etiqueta = nullptr);

  int Count() const { return static_cast<int>(parametros_.size()); }
  // By 0-based index.
  Tparametro& getparametro(int i) const { return *parametros_.at(static_cast<std::size_t>(i)); }
  double getvalor(int i) const { return getparametro(i).getvalor(); }
  void setvalor(int i, double x) { getparametro(i).setvalor(x); }
  const std::string& GetNombre(int i) const { return getparametro(i).nombre; }
  double GetLI(int i) const { return getparametro(i).FLI; }
  double GetLS(int i) const { return getparametro(i).FLS; }
  double GetEMV(int i) const { return getparametro(i).FestimadorMV; }
  void SetEMV(int i, double x) { getparametro(i).SetestimadorMV(x); }
  TControlDeEdicion* GetCampoEdicion(int i) const { return getparametro(i).FEdit; }
  TControlDeEtiqueta* GetEtiqueta(int i) const { return getparametro(i).Etiqueta; }
  TControlDeDesplazamiento* GetTrackBar(int i) const { return getparametro(i).TrackBar; }

  // Binds the box to parameter i, shows the value in it and hooks its events.
  void SetCampodeEdicion(int i, TControlDeEdicion* edit);
  // Binds the label to parameter i and shows the parameter's name.
  void SetEtiqueta(int i, TControlDeEtiqueta* etiqueta);
  // Binds the bar to parameter i at position 10 of 0 .. 20 and hooks its events.
  void SetTrackBar(int i, TControlDeDesplazamiento* barra);
  // No parameter's last check failed.
  bool ParametrosOk() const;
  // Frees every parameter, which hides its box and label.
  void limpiar() { parametros_.clear(); }
  // Each parameter into the same position of the other list.
  void copiaren(TListaParametros& otra) const;
  // The count, then each parameter; reading creates the parameters anew, with no controls.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  Tdensidad* densidad;

 private:
  std::vector<std::unique_ptr<Tparametro>> parametros_;
};

}  // namespace corvana
