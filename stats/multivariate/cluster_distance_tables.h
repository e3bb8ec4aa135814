// The distances of a hierarchical clustering shown beside their cophenetic (ultrametric)
// distances: as two lower-triangular tables of the result document, or as a new data table
// with one row per pair of groups.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvana {

class THCluster;
class TListaTratamientos;
class TOperGen;
class TResultado;

// A lower-triangular table: a header row " " and the names, then per point its name, its
// values to points 1 ... itself (valor(i, j), 1-based) and blanks up to the last column.
void TablaTriangular(TResultado& r, const std::vector<std::string>& nombres,
                     const std::function<double(int, int)>& valor);

// A title with the measure's name and the lower triangle of the given distances (the
// cluster's copy), then "Matriz de distancias ultramétricas" and the cophenetic ones; the
// groups named as the operator's group list names them.
void MostrarDistanciasYUltrametricas(TOperGen& op, const THCluster& cluster);

// A new table "Dist. originales y ultrametricas" (AbrirTabla without a file), filled while
// hidden: "Gi", "Gj", the measure's name and "DCofenética", one row per pair of groups (q from
// 1 to n, p from 1 to q - 1), then shown. Nothing without a main window.
void TablaDeDistanciasYCofeneticas(const THCluster& cluster, const TListaTratamientos& grupos,
                                   const std::string& medida);

}  // namespace corvana
