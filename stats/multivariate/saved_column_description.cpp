/*
 * Joins the heading lines, the two titles and their lists into one text, in the order of the
 * parameters and with a blank line between the lists.
 */
#include "stats/multivariate/saved_column_description.h"

namespace corvana {

std::string DescripcionDeColumnaGuardada(std::vector<std::string> lineas,
                                         const std::string& tituloVariables,
                                         const std::vector<std::string>& variables,
                                         const std::string& tituloClasificacion,
                                         const std::vector<std::string>& clasificacion) {
  lineas.push_back(tituloVariables);
  lineas.insert(lineas.end(), variables.begin(), variables.end());
  lineas.emplace_back();
  lineas.push_back(tituloClasificacion);
  lineas.insert(lineas.end(), clasificacion.begin(), clasificacion.end());
  std::string texto;
  for (std::size_t l = 0; l < lineas.size(); ++l) {
    // The break goes before a line, not after it, so two lines A and B give A, CR LF, B.
    if (l > 0) texto += "\r\n";
    texto += lineas[l];
  }
  return texto;
}

}  // namespace corvana
