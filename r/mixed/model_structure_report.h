// The estimated correlation structure and variance function of a fitted nlme model, read
// from the model object in the connector's R session and printed as small tables.
#pragma once

#include <string>

namespace corvana {

class TResultado;

// The class, formula and parameters of modelStruct$corStruct (serial, spatial with its
// metric, or the correlation matrices of an unstructured one); nothing for other classes.
void MostrarEstructuradeCorrelacion(const std::string& mimodelo, TResultado& resultado);

// Every component of the varComb in modelStruct$varStruct, in order: its class, formula and
// parameters (varFixed has none).
void MostrarFuncionDeVarianzas(const std::string& mimodelo, TResultado& resultado);

}  // namespace corvana
