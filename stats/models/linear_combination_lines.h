// The lines of linear combinations of a generalized linear model's coefficients as the
// "Comb. lineal" page builds them: marking coefficients as "red" or "blue", the lines
// generated from the marks (integer coefficients in the order of the coefficient list,
// separated by single blanks), which generators the marks allow, and the check of the typed
// lines before the run.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// Appends each selected name (given in row order) to `destino`, from the last selected row
// to the first, and takes it out of `otra`. A name already in `destino` keeps its place.
void MarcarCoeficientes(const std::vector<std::string>& seleccion,
                        std::vector<std::string>& destino, std::vector<std::string>& otra);
// Each name leaves the red list, or else the blue list.
void DesmarcarCoeficientes(const std::vector<std::string>& nombres, std::vector<std::string>& rojos,
                           std::vector<std::string>& azules);

// Which actions the marks allow, with L reds and R blues over N coefficients.
struct THabilitacionDeCombinaciones {
  bool marcarAzules;        // L > 0
  bool rojosVsAzules;       // L + R > 0, L < N, R < N
  bool cadaRojoVsCadaAzul;  // L > 0 and R > 0
  bool paresDeRojos;        // L >= 2 and R = 0
};
THabilitacionDeCombinaciones HabilitacionDeCombinaciones(int n, int rojos, int azules);

// The generators, over the coefficient names; `rojos` and `azules` are names in marking
// order (names not in the list are ignored). Red vs blue gives one line; each red vs each
// blue a line per pair (each red in marking order, within it each blue from the last marked
// to the first); red pairs a line per pair (a from the last red down to the second, b from
// the red before a down to the first).
std::string LineaRojosVsAzules(const std::vector<std::string>& nombres,
                               const std::vector<std::string>& rojos,
                               const std::vector<std::string>& azules);
std::vector<std::string> LineasCadaRojoVsCadaAzul(const std::vector<std::string>& nombres,
                                                  const std::vector<std::string>& rojos,
                                                  const std::vector<std::string>& azules);
std::vector<std::string> LineasParesDeRojos(const std::vector<std::string>& nombres,
                                            const std::vector<std::string>& rojos);

// One line of the combinations as read: its coefficients and its label (empty without one).
struct TCombinacionLineal {
  std::vector<double> h;
  std::string etiqueta;
};
// Reads a line with exactly p coefficients; false when it has not exactly p valid values or
// when they are all zero (a combination that tests nothing).
bool LeerCombinacionLineal(const std::string& linea, int p, TCombinacionLineal& combinacion);
// The trimmed non-empty lines of the text, in order.
std::vector<std::string> LineasDeCombinaciones(const std::string& texto);
// The 1-based numbers of the lines that do not read with p coefficients.
std::vector<int> CombinacionesMalEspecificadas(const std::vector<std::string>& lineas, int p);
// The message of line u (1-based) that failed: "Los coeficientes de la combinación # u estan
// mal especificados", a line break and the line between brackets.
std::string MensajeDeCombinacionMalEspecificada(int u, const std::string& linea);

}  // namespace corvana
