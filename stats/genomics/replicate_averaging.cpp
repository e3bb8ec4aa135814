/*
 * Collapses the rows that share a gene code into one row of means and writes them straight into a
 * new table. The operator loads a matrix of genes by arrays and, beside it, the list of gene
 * codes; the function then prepares the columns, makes room for the rows and copies the values
 * column by column. Row g of the matrix, entry g - 1 of the treatment list and record g of the
 * table stand for the same gene, so none of them may be reordered alone.
 */
#include "stats/genomics/replicate_averaging.h"

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/stat_matrix.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/window/new_data_table.h"
#include "texts/genomics.h"
#include "texts/shared.h"

namespace corvana {

void PromediarReplicasTecnicas(TOperGen& op) {
  if (op.AlgoritmoEjecutado) return;
  // Set before the check for records, so a run that stops there with an error is not tried again
  // by a later call.
  op.AlgoritmoEjecutado = true;
  if (op.RegistrosDe.Count() == 0) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  const TGrilla* fuente = op.FuenteDatos();
  // Genes x arrays of the means, in the sorted order of the gene codes; a gene without a
  // valid value in any array is dropped with its treatment.
  TStatMatrix medias;
  op.CargarDatosPorFila(medias, 0, false, false, true);
  const int G = medias.GetRows();
  const int P = op.ListaY.Count();

  TGrilla* tabla = AbrirTablaNueva(std::string(TextoDe(Texto::ReplicasTabla)));
  if (!tabla) return;
  const TTipoDato tipoGen = op.LeerDatosXtipoDato(1);
  tabla->GrabarTipoDato(1, tipoGen == tdEntero || tipoGen == tdReal ? tdReal : tdCategoria);
  tabla->GrabarEtiqueta(1, std::string(TextoDe(Texto::ReplicasGen)));
  // Column 1 holds the gene codes, so array j goes to column j + 1 while the role list counts from
  // 0: with P = 3 the arrays fill columns 2 to 4 from entries 0 to 2.
  for (int j = 1; j <= P; ++j) {
    if (tabla->LeerNroCampos() < j + 1) tabla->AgregarColumna(tdReal);
    tabla->GrabarEtiqueta(j + 1, op.LeerListaYEtiqueta(j - 1));
    const int origen = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1);
    const TColumnaGrilla* columna = fuente && origen >= 1 ? fuente->LeerColumnas(origen) : nullptr;
    if (columna && columna->Atributos)
      tabla->LeerColumnas(j + 1)->Atributos->color = columna->Atributos->color;
  }
  if (tabla->LeerNroRegistros() < G) tabla->AgregarFilas(G - tabla->LeerNroRegistros());

  std::vector<int> filas(static_cast<std::size_t>(G));
  for (int g = 1; g <= G; ++g) {
    filas[static_cast<std::size_t>(g - 1)] = g;
    tabla->grabarceldadirecta(Row{g}, Col{1}, Compactar(op.ListaTratamientos.Strings(g - 1)));
  }
  std::vector<double> columna(static_cast<std::size_t>(G));
  for (int j = 1; j <= P; ++j) {
    for (int g = 1; g <= G; ++g) columna[static_cast<std::size_t>(g - 1)] = medias.Getvalue(g, j);
    tabla->GrabarNumeros(Col{j + 1}, filas, columna);
  }
  // After the cells: writing a number with decimals gives its column decimals of its own.
  tabla->GrabarDecimales(1, 0);
  tabla->AjustarAnchoColumnas();
  tabla->show();
}

}  // namespace corvana
