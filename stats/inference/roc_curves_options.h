// The choices of "Sensibilidad, especificidad y valores predictivos": how the response is
// turned into successes and failures, and which curves each graph shows.
#pragma once

#include <string>

namespace corvana {

struct TOpcionesSensibilidad {
  // 0 .. 13, the item of "Se consideran éxitos a valores..." for an integer, real or date
  // response.
  int criterio = 8;
  // The text typed for items 8 to 13; 0 when it is not a number.
  std::string umbral = "0";
  // For a categorical response: the category that is a success.
  std::string categoria;
  bool cbSensibilidad = true;
  bool cbEspecificidad = true;
  bool cbVPPositivo = false;
  bool cbVPNegativo = false;
  bool cbRoc = false;
};

}  // namespace corvana
