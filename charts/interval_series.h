// TSerieIntervalos: a teaching simulation of confidence intervals. It draws many samples of
// size n from its Normal model, computes for each one the confidence interval for the mean
// (or for the variance), marks those that contain the model's parameter and writes the
// proportion that do (the coverage) into the graph's subtitle. The spin edits of the graph
// tools window change the sample size, the number of intervals and the confidence, and
// each change draws new samples.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "charts/density_model.h"
#include "charts/series.h"
#include "charts/tool_controls.h"

namespace corvana {

class TSerieIntervalos : public TSerie {
 public:
  // A standard Normal model; the creator sets its own.
  explicit TSerieIntervalos(TGrafico* owner);
  ~TSerieIntervalos() override;

  // Takes the model and points it back at this series.
  void SetDensidad(std::unique_ptr<Tdensidad> densidad);
  Tdensidad& GetDensidad() const { return *densidad; }

  void Setn(int n) { Fn = n; }
  void Setintervalos(int intervalos) { Fintervalos = intervalos; }
  void Setconfianza(int confianza) { Fconfianza = confianza; }
  void Setparametro(int parametro) { Fparametro = parametro; }

  // The tools window's spin edits: typing disabled, their ranges set, the value shown, and
  // each change stores the value and draws new samples.
  void SetseN(TControlNumerico* control);
  void SetseIntervalos(TControlNumerico* control);
  void SetseConfianza(TControlNumerico* control);
  // The button that draws another set with the same settings.
  void GenerarOtroConjunto() { actualizar(); }

  // Draws new samples, then repaints the graph.
  void actualizar();
  // Draws Fintervalos samples of size Fn by inversion of the model and builds one interval
  // item per sample, marking those that contain the parameter; then the extents, the X
  // axis and the subtitle.
  void execute();
  double proporciondeintervaloscorrectos() const;

  // The inherited record, then Fn, Fparametro, Fintervalos, Fconfianza and aciertos, then the
  // model's record. Reading keeps the stored intervals.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  // How every `execute` reseeds the generator: from the clock; tests put a fixed seed here.
  static std::function<void()>& Resembrar();

  std::unique_ptr<Tdensidad> densidad;
  int Fn = 10;
  int Fparametro = 0;
  int Fintervalos = 100;
  int Fconfianza = 95;
  TControlNumerico* FseN = nullptr;
  TControlNumerico* FseIntervalos = nullptr;
  TControlNumerico* FseConfianza = nullptr;
  int aciertos = 0;

 private:
  // A change of a spin edit: stores its value and draws new samples, its own change event
  // unhooked meanwhile.
  void CambioDeN();
  void CambioDeIntervalos();
  void CambioDeConfianza();
  void AlCambiarSpin(TControlNumerico* control, int& campo, void (TSerieIntervalos::*propio)());
  TManejadorDeControl Manejador(void (TSerieIntervalos::*accion)());
  // The coverage into the subtitle.
  void EscribirCobertura();

  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

// The subtitle a user edited, with the coverage put in place of the number before its first
// "%": going left from the "%", other characters are skipped, then the digits and decimal
// separators make the number, which, with everything up to the "%", becomes the coverage
// and "%". Unchanged when there is no "%" or no digit before it.
std::string ReemplazarCobertura(const std::string& subtitulo, const std::string& cobertura,
                                char separadorDecimal);

}  // namespace corvana
