// What the Kruskal-Wallis dialog collects: the columns of the treatment table, the
// comparisons that follow the test and the significance gate that lets them through.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/kruskal_wallis_comparisons.h"

namespace corvana {

// The "Comparaciones" choices, in their order.
enum class ComparacionesKW { Ninguna, DeAPares, Contrastes };
// The "Presentación" choices of the pairs.
enum class PresentacionParesKW { Matricial, Lista };
// The "Diagonal superior" choices of the pair matrix.
enum class DiagonalSuperiorKW { PValor, Significacion };

struct TOpcionesKruskalWallis {
  // The columns of the treatment table.
  bool cbnt = false;  // treatment number, checked with the pair matrix
  bool cbN = true;
  bool cbMedia = true;
  bool cbDE = true;
  bool cbMediana = true;
  bool cbranks = false;
  bool cbgl = false;
  bool cbC = false;
  bool cbU = true;  // H before the tie correction
  bool cbp = true;

  ComparacionesKW comparaciones = ComparacionesKW::Ninguna;
  // With the gate on, a chosen comparison is shown only when p <= nivelParaMostrar / 100.
  bool soloSiSignificativa = true;
  int nivelParaMostrar = 5;

  // Pairs.
  PresentacionParesKW presentacion = PresentacionParesKW::Lista;
  DiagonalInferiorKW inferior = DiagonalInferiorKW::SinDatos;
  DiagonalSuperiorKW superior = DiagonalSuperiorKW::PValor;
  MostrarEnListaKW mostrarEnLista = MostrarEnListaKW::Nada;
  double nivel = 0.05;  // of the letter groups

  // Contrasts: one line per contrast, and the columns of their table.
  std::vector<std::string> contrastes;
  bool cbcoeficientes = false;
  bool cbContraste = false;
  bool cbVarContraste = false;
  bool cbpcontraste = false;

  // Whether the treatment table has one row per treatment.
  bool PorTratamiento() const { return cbnt || cbN || cbMedia || cbDE || cbMediana || cbranks; }
};

}  // namespace corvana
