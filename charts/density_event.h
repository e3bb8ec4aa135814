// TEvento: the interval event of a distribution model, whose probability a density curve
// shades and reports. Either limit may be left out (it then reads as the domain's end), and
// the event may be the complement of the interval. Its limits are typed into edit boxes of
// the graph tools window and checked against the model's domain.
#pragma once

#include <memory>

#include "charts/tool_controls.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class Tdensidad;

class TEvento {
 public:
  // Not complementary, no error, both limits at 0 and left out.
  explicit TEvento(Tdensidad* densidad) : densidad(densidad) {}
  virtual ~TEvento() { *vivo_ = false; }
  TEvento(const TEvento&) = delete;
  TEvento& operator=(const TEvento&) = delete;

  // The limit when it is part of the event, else the domain's end.
  double getLIValue() const;
  double getLSValue() const;
  // Store the limit and show it in the bound box.
  void setLIvalue(double x);
  void setLSvalue(double x);
  void Seteventocomplementario(bool b) { Feventocomplementario = b; }

  // Bind a limit box: Enter and leaving it check the event; it shows the limit.
  void SetEditLI(TControlDeEdicion* edit);
  void SetEditLS(TControlDeEdicion* edit);
  // Shows or hides the box; the limit is part of the event exactly when it is shown.
  void SetEditLIVisible(bool b);
  void SetEditLSVisible(bool b);
  // Binds the "Complementario" box; a click stores the flag and checks the event.
  void SetcbEventoComplementario(TControlDeMarca* check);

  // Reads the limit boxes into the limits, kept within the domain: the error boxes for a
  // limit beyond the domain or a text that is no number; otherwise limits in the wrong order
  // are swapped (with a warning) and the owning series' graph is drawn again.
  void verificarConsistencia();
  // Limits, their flags, boxes, error flag and complement.
  void copiaren(TEvento& otro) const;
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  double FLI = 0;
  double FLS = 0;
  Tdensidad* densidad;
  bool LiEspecificado = false;
  bool LsEspecificado = false;
  bool errordeasignacion = false;
  TControlDeEdicion* FeditLi = nullptr;
  TControlDeEdicion* FeditLs = nullptr;
  bool Feventocomplementario = false;
  TControlDeMarca* FcbEventoComplementario = nullptr;

 private:
  TManejadorDeControl Manejador(void (TEvento::*accion)());
  void EnlazarCaja(TControlDeEdicion*& campo, TControlDeEdicion* edit, double valor);
  void AlPulsarComplementario();

  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

}  // namespace corvana
