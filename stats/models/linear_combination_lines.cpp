/*
 * Turns coefficients marked red or blue into text lines of integer weights, and reads such lines
 * back as numbers. The marking functions keep the two name lists; the generators look up the
 * position of each marked name in the coefficient list and write one weight per coefficient, so a
 * line has as many numbers as that list has names. Typed and generated lines are read by the same
 * function, LeerCombinacionLineal, which also decides which lines are reported as badly specified.
 */
#include "stats/models/linear_combination_lines.h"

#include <algorithm>

#include "core/numeric/real_vector.h"
#include "core/services/text_helpers.h"
#include "stats/models/contrast_coefficients.h"
#include "texts/models.h"

namespace corvana {

namespace {

bool Contiene(const std::vector<std::string>& lista, const std::string& nombre) {
  return std::find(lista.begin(), lista.end(), nombre) != lista.end();
}

void Quitar(std::vector<std::string>& lista, const std::string& nombre) {
  std::erase(lista, nombre);
}

// The 0-based positions of the marked names in the coefficient list, in marking order.
std::vector<std::size_t> Posiciones(const std::vector<std::string>& nombres,
                                    const std::vector<std::string>& marcados) {
  std::vector<std::size_t> posiciones;
  for (const std::string& m : marcados) {
    const auto it = std::find(nombres.begin(), nombres.end(), m);
    if (it != nombres.end()) posiciones.push_back(static_cast<std::size_t>(it - nombres.begin()));
  }
  return posiciones;
}

std::string Linea(const std::vector<int>& valores) {
  std::string linea;
  for (std::size_t k = 0; k < valores.size(); ++k) {
    if (k > 0) linea += ' ';
    linea += std::to_string(valores[k]);
  }
  return linea;
}

std::string LineaDeUnPar(std::size_t n, std::size_t uno, std::size_t menosUno) {
  std::vector<int> valores(n, 0);
  valores[uno] = 1;
  valores[menosUno] = -1;
  return Linea(valores);
}

}  // namespace

void MarcarCoeficientes(const std::vector<std::string>& seleccion,
                        std::vector<std::string>& destino, std::vector<std::string>& otra) {
  for (auto it = seleccion.rbegin(); it != seleccion.rend(); ++it) {
    // Taking the name out of the other list, even when destino already has it, keeps a coefficient
    // from being red and blue at once.
    Quitar(otra, *it);
    if (!Contiene(destino, *it)) destino.push_back(*it);
  }
}

void DesmarcarCoeficientes(const std::vector<std::string>& nombres, std::vector<std::string>& rojos,
                           std::vector<std::string>& azules) {
  for (const std::string& n : nombres) {
    if (Contiene(rojos, n))
      Quitar(rojos, n);
    else
      Quitar(azules, n);
  }
}

THabilitacionDeCombinaciones HabilitacionDeCombinaciones(int n, int rojos, int azules) {
  // Red versus blue needs each colour to stay below n: with all n coefficients red,
  // LineaRojosVsAzules would compute n - L = 0 and write an all-zero line, which
  // LeerCombinacionLineal rejects.
  return {rojos > 0, rojos + azules > 0 && rojos < n && azules<n, rojos> 0 && azules > 0,
          rojos >= 2 && azules == 0};
}

std::string LineaRojosVsAzules(const std::vector<std::string>& nombres,
                               const std::vector<std::string>& rojos,
                               const std::vector<std::string>& azules) {
  const std::vector<std::size_t> r = Posiciones(nombres, rojos);
  const std::vector<std::size_t> a = Posiciones(nombres, azules);
  const int n = static_cast<int>(nombres.size());
  const int L = static_cast<int>(r.size());
  const int R = static_cast<int>(a.size());
  // In each branch the weights of the line add up to zero, provided that names are not repeated
  // and no name has both colours, so the line compares group means up to a factor. Unmarked
  // coefficients stay at 0 unless one colour is compared with the rest.
  int valorRojo = 0, valorAzul = 0, valorOtro = 0;
  if (L > 0 && L == R) {
    valorRojo = 1;
    valorAzul = -1;
  } else if (L > 0 && R > 0) {
    // Each side is weighted by the size of the other, which keeps the numbers whole: 2 reds and 3
    // blues give 3 to each red and -2 to each blue, and 2·3 - 3·2 = 0.
    valorRojo = R;
    valorAzul = -L;
  } else if (L > 0) {
    // With only reds, the unmarked coefficients are the other side: 2 reds among 5 give 3 to each
    // red and -2 to each of the other three.
    valorRojo = n - L;
    valorOtro = -L;
  } else {
    // Only blues is the mirror case: 1 blue among 4 gets -3 and the others 1. Without any mark R
    // is 0 and the line is all zeros.
    valorAzul = -(n - R);
    valorOtro = R;
  }
  std::vector<int> valores(nombres.size(), valorOtro);
  for (std::size_t k : r) valores[k] = valorRojo;
  for (std::size_t k : a) valores[k] = valorAzul;
  return Linea(valores);
}

std::vector<std::string> LineasCadaRojoVsCadaAzul(const std::vector<std::string>& nombres,
                                                  const std::vector<std::string>& rojos,
                                                  const std::vector<std::string>& azules) {
  const std::vector<std::size_t> r = Posiciones(nombres, rojos);
  const std::vector<std::size_t> a = Posiciones(nombres, azules);
  std::vector<std::string> lineas;
  for (std::size_t rojo : r)
    for (auto azul = a.rbegin(); azul != a.rend(); ++azul)
      lineas.push_back(LineaDeUnPar(nombres.size(), rojo, *azul));
  return lineas;
}

std::vector<std::string> LineasParesDeRojos(const std::vector<std::string>& nombres,
                                            const std::vector<std::string>& rojos) {
  const std::vector<std::size_t> r = Posiciones(nombres, rojos);
  std::vector<std::string> lineas;
  // The test comes before the decrement, so the unsigned index is not used after wrapping. Three
  // marks give the position pairs (2,1), (2,0), (1,0), the first of each pair with weight 1; fewer
  // than two marks give no line.
  for (std::size_t a = r.size(); a-- > 1;)
    for (std::size_t b = a; b-- > 0;) lineas.push_back(LineaDeUnPar(nombres.size(), r[a], r[b]));
  return lineas;
}

bool LeerCombinacionLineal(const std::string& linea, int p, TCombinacionLineal& combinacion) {
  TvectorReal valores;
  if (!obtenercoeficientes(linea, p, valores, combinacion.etiqueta)) return false;
  combinacion.h.clear();
  bool algunoDistintoDeCero = false;
  for (int k = 1; k <= valores.Count(); ++k) {
    combinacion.h.push_back(valores.Getvalue(k));
    algunoDistintoDeCero = algunoDistintoDeCero || valores.Getvalue(k) != 0;
  }
  // For an all-zero line h and the label are already filled when false is returned, so callers
  // must go by the result and not by the contents of combinacion.
  return algunoDistintoDeCero;
}

std::vector<std::string> LineasDeCombinaciones(const std::string& texto) {
  std::vector<std::string> lineas;
  for (const std::string& l : PartirEnLineas(texto))
    if (!StringVacio(l)) lineas.push_back(SacarEspacio(l));
  return lineas;
}

std::vector<int> CombinacionesMalEspecificadas(const std::vector<std::string>& lineas, int p) {
  std::vector<int> malas;
  TCombinacionLineal c;
  // The number is the position in lineas, so if the list comes from LineasDeCombinaciones the
  // blank lines of the text are not counted.
  for (std::size_t u = 0; u < lineas.size(); ++u)
    if (!LeerCombinacionLineal(lineas[u], p, c)) malas.push_back(static_cast<int>(u) + 1);
  return malas;
}

std::string MensajeDeCombinacionMalEspecificada(int u, const std::string& linea) {
  return Formatear(Texto::MlgCombinacionMalEspecificada, u) + "\n" +
         Formatear(Texto::MlgEntreCorchetes, linea);
}

}  // namespace corvana
