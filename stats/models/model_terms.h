// The terms of a linear model: TEfecto, one term (or one variable of a term while it is
// parsed) with its design size, sums of squares and error term; TEfectos, the model's named
// list of them in model order. Regression, analysis of variance, MANOVA and the generalized
// models describe their models with these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TEfecto {
 public:
  TEfecto() = default;
  TEfecto(const TEfecto& otro) { Assign(otro); }
  TEfecto& operator=(const TEfecto& otro) {
    Assign(otro);
    return *this;
  }

  // Copies every field but pvalue; the matrix by content.
  void Assign(const TEfecto& otro);

  char separador = '\0';  // "*" or ">" after a variable of a term; unset for a whole term
  int LookUp = 0;         // 1-based position in ListaX or ListaZ (of the last variable)
  int indice = 0;         // free for callers
  TTipoDato tipo = tdCategoria;
  int Niveles = 0;     // design columns of the term
  int Parametros = 0;  // cells of the term: the length of its incidence vector
  double sumadecuadrados = 0;
  double cuadradomedio = MissingValue;
  int gradosdelibertad = 0;
  std::string terminodeerror;  // empty: the residual
  double pvalue = MissingValue;
  TStatMatrix matrizsumadecuadrados;
};

// Indexed accessors take a 0-based index.
class TEfectos {
 public:
  TEfectos() = default;
  TEfectos(const TEfectos& otros) { Assign(otros); }
  TEfectos& operator=(const TEfectos& otros) {
    Assign(otros);
    return *this;
  }

  int Count() const { return static_cast<int>(nombres_.size()); }
  const std::string& Strings(int i) const { return nombres_.at(Indice(i)); }
  TEfecto& Objects(int i) const { return *efectos_.at(Indice(i)); }
  // The position of the term name, -1 when absent; names compare exactly.
  int IndexOf(const std::string& nombre) const;

  // Appends a term name with its effect, which the list then owns.
  int addObject(const std::string& nombre, std::unique_ptr<TEfecto> efecto);
  // Replaces the content by deep copies.
  void Assign(const TEfectos& otros);
  // Frees the effects from last to first and empties the list.
  void clear();

  int getniveles(int i) const { return Objects(i).Niveles; }
  void setniveles(int i, int v) { Objects(i).Niveles = v; }
  int getLookUp(int i) const { return Objects(i).LookUp; }
  void setLookUp(int i, int v) { Objects(i).LookUp = v; }
  TTipoDato getTipo(int i) const { return Objects(i).tipo; }
  void setTipo(int i, TTipoDato t) { Objects(i).tipo = t; }
  int getIndice(int i) const { return Objects(i).indice; }
  void setIndice(int i, int v) { Objects(i).indice = v; }
  int getParametros(int i) const { return Objects(i).Parametros; }
  void setParametros(int i, int v) { Objects(i).Parametros = v; }
  double getpvalue(int i) const { return Objects(i).pvalue; }
  void setpvalue(int i, double p) { Objects(i).pvalue = p; }
  double GetCuadradoMedio(int i) const { return Objects(i).cuadradomedio; }
  void setcuadradomedio(int i, double x) { Objects(i).cuadradomedio = x; }
  int getgradosdelibertad(int i) const { return Objects(i).gradosdelibertad; }
  void setgradosdelibertad(int i, int gl) { Objects(i).gradosdelibertad = gl; }
  double gesumadecuadrados(int i) const { return Objects(i).sumadecuadrados; }
  // A negative sum of squares left by rounding is stored as 0; MissingValue as it is.
  void setsumadecuadrados(int i, double x);
  const std::string& getterminodeerror(int i) const { return Objects(i).terminodeerror; }
  void setterminodeerror(int i, const std::string& t) { Objects(i).terminodeerror = t; }
  TStatMatrix& getmss(int i) const { return Objects(i).matrizsumadecuadrados; }
  void setmss(int i, const TStatMatrix& m) { m.CopiarEn(Objects(i).matrizsumadecuadrados); }
  char GeSeparador(int i) const { return Objects(i).separador; }
  void SeTSeparador(int i, char s) { Objects(i).separador = s; }

 private:
  static std::size_t Indice(int i) { return static_cast<std::size_t>(i); }

  std::vector<std::string> nombres_;
  std::vector<std::unique_ptr<TEfecto>> efectos_;
};

}  // namespace corvana
