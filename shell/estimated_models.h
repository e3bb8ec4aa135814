// Whether there are estimated models to explore: on the connector road, objects of R's
// workspace whose class is one of the model classes; on the batch road, the model files
// that the batch runs leave in the working folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvana {

// The R test that the object named so is a linear or nonlinear (mixed) model, and the test
// that it is a generalized (mixed) model. The name goes in as an R string literal looked up
// in the global environment, so a name read from a workspace file cannot become R code.
std::string ExpresionDeModeloLineal(const std::string& objeto);
std::string ExpresionDeModeloGeneralizado(const std::string& objeto);

// True when `evaluar` holds for one of the objects' expressions.
bool HayObjetoQueCumple(const std::vector<std::string>& objetos,
                        const std::function<std::string(const std::string&)>& expresion,
                        const std::function<bool(const std::string&)>& evaluar);

// True when the folder holds a file whose name matches one of the patterns ("mlm.modelo*.*":
// "*" any run of characters, letter case ignored).
bool HayArchivoDeModelo(const std::string& carpeta, const std::vector<std::string>& patrones);

// The patterns of the linear and of the generalized model files.
std::vector<std::string> PatronesDeModelosLineales();
std::vector<std::string> PatronesDeModelosGeneralizados();

}  // namespace corvana
