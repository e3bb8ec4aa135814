// "Exportar Resultado Como Tabla": the output window hands the shown result's lines to the
// text-import wizard, which lives in the data layer below the analysis frame; the program
// joins the two at start-up. "Exportar tablas de resultados a tablas de datos" likewise: the
// choice of the result's tables and their conversion into new data windows.
#pragma once

namespace corvana {

void RegistrarImportacionDeResultados();

}  // namespace corvana
