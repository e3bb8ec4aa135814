// What the analysis-of-variance form collects for its run: the model text, the comparison
// settings, the contrasts' term and lines, and the options, each with its default.
#pragma once

#include <string>
#include <vector>

namespace corvana {

struct TOpcionesAnava {
  // "Modelo": one model term per line; a backslash introduces the term's error term.
  std::vector<std::string> Memo1;
  // "Comparaciones": the checked terms of the comparisons list, in list order.
  std::vector<std::string> CheckListBox1;
  // "Seleccionar Método de Comparación", an item of MetodosDeComparacion().
  int rgMetodoSeleccionado = 0;
  // "Presentación": 0 list ascending, 1 list descending, 2 matrix.
  int rgVisualizacion = 0;
  // "Nivel significación": 0 "0.10", 1 "0.05", 2 "0.01"; -1 (no item) reads "Otro", Edit2.
  int rgNivelAlfa = 1;
  std::string Edit2 = "0.15";
  // "Error": a mean square typed by the user, with its degrees of freedom.
  bool cbError = false;
  std::string EdError;
  int SpinEditGl = 1;
  bool cbDiagramadeBarras = false;
  // "Contrastes": the term whose treatment combinations are contrasted and the typed lines
  // (the coefficients themselves are in the run's MH).
  std::string ComboBox2;
  std::vector<std::string> MemoHipotesis;
  bool cbTipoI = false;
  bool cbPvalue = false;
  // "Guardar"
  bool cbResiduos = false;
  bool cbPredichos = false;
  bool cbREstudentizados = false;
  bool cbAbsResiduos = false;
  bool cbSobrescribir = true;
};

}  // namespace corvana
