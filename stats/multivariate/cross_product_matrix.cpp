/*
 * Fills a square matrix with the cross products of the data columns: the engine's kind is set
 * first, it runs between columns, and each value is copied out.
 */
#include "stats/multivariate/cross_product_matrix.h"

#include "stats/multivariate/distance_matrix.h"

namespace corvana {

void MatrizDeProductosCruzados(const Tmatriz& datos, const std::vector<int>& filas,
                               TStatMatrix& sc) {
  const int p = datos.GetColumns();
  TDistancia d;
  d.Tipo = TTipoDistancia::sumadecuadrados;
  d.ejecutarsilenciosamente = true;
  d.executeEntreColumnas(datos, filas);
  sc.dim(p, p);
  for (int u = 1; u <= p; ++u)
    for (int v = 1; v <= p; ++v) sc.Setvalue(u, v, d.Getvalue(u, v));
}

}  // namespace corvana
