// The description that a column of saved scores or classifications carries in the data table.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// The analysis's heading lines (ending with a blank line when one should follow), then the
// variables and the classification variables, each list under its title, the lines ended
// by CR LF as the table keeps descriptions.
std::string DescripcionDeColumnaGuardada(std::vector<std::string> lineas,
                                         const std::string& tituloVariables,
                                         const std::vector<std::string>& variables,
                                         const std::string& tituloClasificacion,
                                         const std::vector<std::string>& clasificacion);

}  // namespace corvana
