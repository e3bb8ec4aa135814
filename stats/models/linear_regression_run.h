// The linear regression run: for each partition and dependent variable it loads the design
// (polynomial powers, category indicators, the Atkinson variable, weights), fits it by least
// squares or a selection method, writes the report and saves the requested case statistics.
// The form fills the options and the expanded regressor list, shows itself through
// MostrarDialogo and installs the charts; headless runs leave both empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "stats/models/linear_model.h"
#include "stats/models/linear_regression_options.h"

namespace corvana {

class TGraficosDeRegresion;
class TOperGen;
struct TSumasDeCuadradosDeRegresion;

class TRegresionLineal {
 public:
  // The operator's set-up: this run as its algorithm, help, title, nickname, the weight
  // variable as the only optional role, and the role captions.
  void ConfigurarOperador(TOperGen& op);

  // One call per partition of the operator's run.
  void MetodoAlgoritmo(TOperGen& op);

  // The names of the design columns of these entries, in column order: "const", each
  // numeric entry's label and its powers, each categorical entry's first categories, then
  // "Atkinson". `entradaDeColumna`, when given, receives per column the index of its entry
  // (-1 for "const" and "Atkinson").
  static std::vector<std::string> NombresDeColumnas(const TOperGen& op,
                                                    const std::vector<TEntradaRegresora>& entradas,
                                                    bool constante, bool atkinson,
                                                    std::vector<int>* entradaDeColumna = nullptr);

  TOpcionesRegresion opciones;
  // ListBoxZAmpliada: linear entries, then quadratic ... n-th order, then categorical.
  std::vector<TEntradaRegresora> ListBoxZAmpliada;
  // The general hypothesis Hb = h (read when opciones.cbhipotesis); a missing element of h
  // counts as 0.
  TMatrizdeHipotesis MHHipotesis;
  TvectorReal VHHipotesis;
  // Shows the form modally on the first call of a request; true for "Aceptar". Empty: the
  // options stand accepted.
  std::function<bool(TOperGen&)> MostrarDialogo;
  TGraficosDeRegresion* Graficos = nullptr;  // not owned; none draws nothing
  // The design columns, constant included, of the last loaded model.
  int NumeroTotalDevariables = 0;

 private:
  // ListaXampliada and EntradaDeColumna for the entries of the current pass.
  void ArmarListaAmpliada(TOperGen& op, bool constante, bool atkinson);
  void CargarDatos(TOperGen& op, int y);
  // The entry index of each column still in ListaXampliada after a selection shortened it.
  void ReasociarColumnas(const std::vector<std::string>& antes, const std::vector<int>& entradas);
  // The design columns of each entry still in the model, in list order.
  std::vector<std::vector<int>> ColumnasPorEntrada() const;
  int ColumnaAtkinson() const;

  void Informe(TOperGen& op, int y);
  void MostrarResumen(TOperGen& op, int y);
  void MostrarCoeficientes(TOperGen& op);
  void MostrarCoeficientesenColumnas(TOperGen& op, int y);
  void MostrarTablaAnava(TOperGen& op);
  void FilasDeEntradas(TOperGen& op, const TSumasDeCuadradosDeRegresion& s, bool secuencial);
  void MostrarTablaAnavaHipotesis(TOperGen& op);
  void MostrarResumenDiagnostico(TOperGen& op);
  void MostrarCovarianzas(TOperGen& op);
  void GuardarColumnas(TOperGen& op, int y);
  void GrabarResiduosParciales(TOperGen& op, const std::string& ylab);

  std::unique_ptr<TLinearRegressionModel> Modelo;
  std::vector<std::string> ListaXampliada;
  std::vector<int> EntradaDeColumna;
  // The entries of the current pass (all of them, or one in simple regressions).
  std::vector<TEntradaRegresora> entradas_;
  double pParaEntrar_ = 0;
  double pParaRetener_ = 0;
  bool encabezadoSoloCoeficientes_ = false;  // the coefficients-only table is open
};

}  // namespace corvana
