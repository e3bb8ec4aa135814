#include "datamgmt/month_names.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/text_helpers.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/datamgmt.h"

namespace corvana {

const std::array<std::string_view, 12>& MesesDelAnio() {
  static constexpr std::array<std::string_view, 12> kMeses = {
      "ENERO", "FEBRERO", "MARZO",     "ABRIL",   "MAYO",      "JUNIO",
      "JULIO", "AGOSTO",  "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
  return kMeses;
}

int NumeroDeMes(std::string_view texto) {
  if (texto.empty()) return 0;
  const std::string nombre = SacarEspacio(MayusculasLatinas(texto));
  const auto& meses = MesesDelAnio();
  for (std::size_t m = 0; m < meses.size(); ++m)
    if (meses[m] == nombre) return static_cast<int>(m) + 1;
  return 0;
}

void ConvertirMesesANumeros(TOperGen& operador) {
  TGrilla* tabla = operador.FuenteDatos();
  if (!tabla) return;
  const int n = operador.RegistrosDe.Count();
  std::vector<int> filas(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k)
    filas[static_cast<std::size_t>(k - 1)] = operador.RegistrosDe.Getvalue(k);
  std::vector<double> numeros(filas.size());
  for (int y = 0; y < operador.ListaY.Count(); ++y) {
    const std::string etiqueta = operador.LeerListaYEtiqueta(y);
    const int j = tabla->IndiceDe(etiqueta, 2);
    if (j < 1) continue;
    // With partitions the algorithm runs once per partition: a column the run has already
    // made numeric still takes the month numbers of the later partitions.
    std::vector<std::string>& convertidas = operador.ListaAux;
    const bool yaConvertida =
        std::find(convertidas.begin(), convertidas.end(), etiqueta) != convertidas.end();
    if (!yaConvertida && tabla->LeerTipoDato(j) != tdCategoria) continue;
    if (!yaConvertida) convertidas.push_back(etiqueta);
    // A categorical cell's display text is its text as written, which a column made numeric
    // earlier in the run still holds in the rows not yet converted.
    const TColumnaGrilla& columna = *tabla->LeerColumnas(j);
    for (std::size_t k = 0; k < filas.size(); ++k) {
      const int fila = filas[k];
      const int mes =
          fila < columna.Count() ? NumeroDeMes(std::string_view(columna.Strings(fila))) : 0;
      numeros[k] = mes > 0 ? mes : MissingValue;
    }
    tabla->GrabarTipoDato(j, tdEntero);
    tabla->GrabarAlineacion(j, taCenter);
    tabla->GrabarNumeros(Col{j}, filas, numeros);
  }
  tabla->Repaint();
}

TFConversionMesANumero::TFConversionMesANumero() {
  FMetodo.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  FMetodo.GraphicMethod = false;
  FMetodo.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  FMetodo.SetYlabel(std::string(TextoDe(Texto::MesesFechaMes)));
}

void TFConversionMesANumero::MetodoAlgoritmo(TOperGen& operador) {
  operador.AlgoritmoEjecutado = true;
  ConvertirMesesANumeros(operador);
}

}  // namespace corvana
