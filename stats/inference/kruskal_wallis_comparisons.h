// The comparisons of treatments after a Kruskal-Wallis test: every pair by a chi-square test
// on the difference of mean ranks (as a matrix, or as an ascending list with letter groups),
// and typed contrasts of mean ranks. They read the kernel's rank and value columns.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TKruskalWallis;

// What the lower diagonal of the pair matrix shows, in the order of its choices.
enum class DiagonalInferiorKW { SinDatos, Estadisticos, DifMediasDeRangos, DifMedianas, DifMedias };

// k x k: p of pair (i, j) above the diagonal, the chosen lower cell at (j, i); missing on the
// diagonal and for a pair with an empty treatment.
TStatMatrix ComparacionesDeAPares(const TKruskalWallis& kw, DiagonalInferiorKW inferior);

// What column 3 of the list holds, in the order of the "Mostrar en la lista" choices.
enum class MostrarEnListaKW { Nada, Medias, Medianas };

// The list table, one row per treatment in ascending mean rank: 1 the treatment's position
// (from 1), 2 its mean rank, 3 its mean or median (or missing), 4 its observations, then one
// column per letter holding 1 where the treatment carries it and missing elsewhere. Two
// treatments share a letter when their pair is not significant at `nivel`.
void generarpresentacionenlista(const TStatMatrix& Data, const TStatMatrix& Datay, TStatMatrix& a,
                                MostrarEnListaKW mostrar, double nivel, double n);

// H, Var(c) and p of typed contrasts of mean ranks, one per line; missing for a line that
// does not read as k coefficients, or whose coefficients touch no treatment with data.
struct ContrastesKW {
  TStatMatrix coeficientes;  // k rows x one column per line
  TvectorReal H, Var, p;
};
ContrastesKW CalcularContrastes(const TKruskalWallis& kw, const std::vector<std::string>& lineas);

// The validation of a set of contrast lines before a run (empty lines are skipped).
enum class ValidacionDeContrastes { Valida, MalEspecificado, NoOrtogonales };
ValidacionDeContrastes ValidarContrastes(const std::vector<std::string>& lineas, int k,
                                         bool probarOrtogonalidad);

}  // namespace corvana
