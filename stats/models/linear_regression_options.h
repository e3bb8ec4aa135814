// What the linear regression form collects for its run: the entries of the expanded regressor
// list and the options, each with its default.
#pragma once

#include <string>
#include <vector>

#include "core/constants.h"

namespace corvana {

// One entry of the regressor lists: which regressor it is and how many design columns it
// gives (the polynomial order of a numeric regressor, the categories less one of a
// categorical one).
struct TIndice {
  int LookUp = -1;  // the regressor's column in the table; -1 when no column has its name
  int Indice = 1;   // its 1-based position among the operator's regressors (ListaX)
  TTipoDato tipo = tdReal;
  int Orden = 1;

  bool EsNumerica() const { return tipo == tdEntero || tipo == tdReal || tipo == tdfecha; }
  bool EsCategorica() const { return tipo == tdCategoria; }
};

// An item of the expanded regressor list: the regressor's label and its entry.
struct TEntradaRegresora {
  std::string etiqueta;
  TIndice indice;
};

// The items of "Método de selección de modelo", in their order.
enum class TMetodoDeSeleccion { Ninguno, Backward, Forward, Stepwise, TodosLosModelosPosibles };

struct TOpcionesRegresion {
  // "Mostrar...."
  bool cbCoeficientes = true;
  bool CbAnava = true;
  bool cbSCTipoI = false;
  bool CbResumen = false;
  bool CbCovarianzas = false;
  bool cbSoloCoeficientes = false;
  // "Opciones"
  bool cbConstante = true;
  bool cbRegresorasCentradas = false;
  bool cbAtkinsons = false;
  bool cbErrorPuro = false;
  bool cbTodasLasRegresionesSimples = false;
  // "Selección de modelo"; the limits as typed, either decimal separator accepted.
  TMetodoDeSeleccion rgMetodoDeSeleccion = TMetodoDeSeleccion::Ninguno;
  std::string edPParaEntrar = "0.15";
  std::string edPParaRetener = "0.15";
  int seNMModelos = 10;  // 1 to 1000
  int rgCriterioSeleccionTodosModelosPosibles = 0;
  // Set by the form when a hypothesis was accepted.
  bool cbhipotesis = false;
  // "Guardar....."
  bool cbResiduos = false;
  bool cbResiduosJackknife = false;
  bool cbREstudentizado = false;
  bool cbREXS = false;
  bool cbpredicho = false;
  bool cbLeverage = false;
  bool cbDCook = false;
  bool cbIConfianza = false;
  bool CbIPrediccion = false;
  int seConfianza = 95;  // 55 to 99
  bool cbRParcial = false;
  bool cbSobreEscribir = true;
  // "Graficar..."
  bool cbGraficarResidualesParciales = false;
  bool cbResiduosvsPredichos = true;
  bool cbMostrarREstudVsRExtEstud = false;
  bool cbMostrarLeverage = false;
  bool cbMostrarDcook = false;
  bool cbqqplot = false;
  bool cbMostrarAjuste = false;
  bool cbBandasConfianza = false;
  bool CbBandasPrediccion = false;
};

}  // namespace corvana
