// The writers of the contingency-table analysis: the frequency displays of one table and
// its block of statistics, with the stratum-adjusted statistics after the marginal table.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/contingency_tables.h"
#include "stats/inference/contingency_tables_options.h"

namespace corvana {

class TIrwinFisherTest;
class TPruebaChiCuadrado;
class TResultado;

// The labels that head the displays, and the active partition key.
struct TRotulosDeTablas {
  std::vector<std::string> porVariables;
  std::vector<std::string> filas;
  std::vector<std::string> columnas;
  std::string clave;
};

// The texts joined by ":", as keys and label lists are written.
std::string UnidosPorDosPuntos(const std::vector<std::string>& partes);

// The text of a level in headings: packed dates as dates, no blanks around ":".
std::string NombreDeNivel(const std::string& clave);

// One display of the table O, whose expected frequencies are E, with the levels of tablas.
void MostrarTabla(TResultado& r, const TOpcionesTablas& o, const TRotulosDeTablas& rotulos,
                  const TTablasDeContingencia& tablas, const TStatMatrix& O, const TStatMatrix& E,
                  TipoDeTabla tipo, const std::string& titulo);

// The statistics of one table, named by nombre (empty without strata); tabla2x2 tells
// whether the marginal table is 2 x 2.
void MostrarPruebas(TResultado& r, const TOpcionesTablas& o, bool tabla2x2, bool marginal,
                    const TPruebaChiCuadrado& chi, const TIrwinFisherTest& irwin,
                    const std::string& nombre);

}  // namespace corvana
