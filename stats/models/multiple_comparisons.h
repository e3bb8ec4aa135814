// TcomparacionesMultiples: the comparison of the cell means of one model term after an
// analysis of variance, by one of eleven procedures. It reads the means and sizes of the
// cells from the fitted model, decides for every pair whether the two differ, and keeps the
// answer as its own k x k matrix: (i, j), i < j, is 1 when cells i and j differ and 0 when
// they do not. The presentation turns that matrix into letters, asterisks and a chart.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/matrix.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/measure_controls.h"

namespace corvana {

class TOperGen;
class TLinearRegressionModel;
class TEfectos;

enum class TVisualizacion { tvLista, tvMatriz };

// The procedures, numbered as the method selector's items.
enum MetodoDeComparacion : int {
  mcNinguna = 0,
  mcLSDFisher = 1,
  mcDGC = 2,
  mcJollife = 3,
  mcBonferroni = 4,
  mcTukey = 5,
  mcDuncan = 6,
  mcSNK = 7,
  mcBSS = 8,
  mcScottKnott = 9,
  mcScheffe = 10,
};

// The eleven item texts of the method selector, in item order.
std::vector<std::string> MetodosDeComparacion();

class TcomparacionesMultiples : public Tmatriz {
 public:
  // Replaces RgMetodo's items by the eleven methods; neither argument is owned.
  TcomparacionesMultiples(GrupoDeOpciones* rgMetodo, TLinearRegressionModel* modelo);

  // Rebuilds the result matrix for the method chosen in RgMetodo. The table methods at a
  // level other than 0.10, 0.05 and 0.01 raise ErrorCorvana, as does a missing table file.
  void execute();
  // The grouping procedures over the working matrix M (cell number, mean, size; ascending
  // means), writing the result cells.
  void BSS(const Tmatriz& M);
  void ScottKnott(const Tmatriz& M);

  // The working critical value of the last execute: the per-pair least significant
  // difference, or the DGC or Jollife threshold.
  double Dms() const { return dms; }

  // --- Presentation of the last execute in the operator's result document.
  // The list with letters (and its bar chart) or the matrix of asterisks, by Visualizacion.
  void show();
  // The cells sorted by mean with their letter columns: means sharing a letter do not differ.
  void generarpresentacionenlista(const TEfectos& campos);
  // The title line of the comparison for the method chosen in the radio group.
  void generartitulo(const GrupoDeOpciones* rgMetodo, std::string& titulo) const;
  // The bar chart of the sorted cells, each bar labelled with its row's letters; it joins the
  // program's graph collection.
  void MostrarDiagramaDeBarras(const TEfectos& campos, const std::vector<std::string>& letras);

  GrupoDeOpciones* RgMetodo;       // not owned
  TOperGen* Metodo;                // not owned
  TLinearRegressionModel* Modelo;  // not owned
  bool ordendescendente = false;
  bool graficodebarras = false;
  std::string nombrevariabledependiente;
  double alfa = 0.05;
  double pvalor = 1.0;
  double cme = 0;
  int gle = 0;
  TVisualizacion Visualizacion = TVisualizacion::tvLista;
  std::string NombreDelEfecto;
  std::vector<std::string> Tratamiento;
  double minimadiferenciasignificativa = 0;

 private:
  // Marks cells a and b (rows of M) as not different.
  void Iguales(const Tmatriz& M, int a, int b);
  void ConT(const Tmatriz& M, int metodo, double H, int k);
  void ConTabla(const Tmatriz& M, int metodo, double H);
  void DGC(const Tmatriz& M, double H);
  void Jollife(const Tmatriz& M, double H);
  // The table of the method at alfa, raising the generic error for another level.
  std::string ArchivoDeTabla(const char* prefijo) const;

  // The working list of the presentation: per cell its number, mean, size, standard error
  // and a sentinel column, then the letter columns; rows sorted by mean as the list shows
  // them.
  static constexpr int kListaCelda = 1, kListaMedia = 2, kListaTamano = 3, kListaEE = 4,
                       kListaCentinela = 5;
  void ListaOrdenada(TStatMatrix& L) const;
  // The labels of cell c (1-based): the factor levels, or the compacted treatment label.
  std::vector<std::string> EtiquetasDeCelda(int c, const TEfectos& campos) const;
  void MostrarMatriz(const TEfectos& campos);

  double dms = 0;
  double dms2 = 0;
};

// The level labels of cell `indice` (1-based) of a term whose factors are `Campos`: one
// label per factor from the operator's category lists, cells numbered in lexicographic
// order of those lists with the last factor varying fastest.
void F(int indice, const TEfectos& Campos, TOperGen& Metodo, std::vector<std::string>& lista);

}  // namespace corvana
