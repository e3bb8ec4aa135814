// What every transfer between the program's data and R's workspace shares: the connector
// of the run, the quoting of texts and names in generated R code, and the transfer files.
#pragma once

#include <string>

#include "core/services/r_string_literal.h"

namespace corvana {

class TRConnector;

// The one client of the run; ErrorCorvana when the connector was never started.
TRConnector& ConectorDeR();

// The name as a backtick-quoted R symbol (`a b`), for names R code refers to as variables.
std::string SimboloDeR(const std::string& nombre);

// A path as an R string literal in R's form (forward slashes).
std::string RutaDeR(const std::string& ruta);

// The path of a support script: the program folder's RSources/ + nombre.
std::string ScriptDeRSources(const std::string& nombre);

// Sends source("<the script's path>") to the connector; a failure raises.
void CargarScriptDeR(const std::string& nombre);

// The transfer file of an object: the temporary folder + the R-safe name.
std::string ArchivoDeTransferencia(const std::string& nombre);

// The R code that reads a transfer file into a data frame with the classes in `misclases`,
// as the program's decimal separator writes numbers.
std::string LecturaDeTabla(const std::string& nombreR, const std::string& archivo, bool encabezado,
                           int filas);

}  // namespace corvana
