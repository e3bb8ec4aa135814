// The fuzzing of the Excel reader: damaged workbooks read as a data window reads them, with
// the import dialog answering at once; the table must be readable and no larger than a
// sheet may make, or the read must fail with result 3.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/formats/excel_table_reader.h"
#include "data/formats/excel_workbook.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/mutator.h"
#include "tests/fuzz/table_verdict.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/excel_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

class LectorExcelBajoFuzz : public ::testing::Test {
 protected:
  UiDePrueba ui;
  EntornoDeVentanaDeDatos entorno;
  CarpetasDePrueba carpeta;
  DialogoExcelInstalado dialogo{{.colores = true}};

  // Writes each variant as a workbook of the extension and reads it.
  InformeDeVariantes Probar(const std::string& lector, const std::string& extension,
                            const std::vector<Variante>& variantes,
                            const LimitesDeVariante& limites = {}) {
    const std::string ruta = carpeta.Ruta("variante" + extension);
    return ProbarVariantes(lector, extension, variantes, [&](const Variante& v) {
      carpeta.Escribir("variante" + extension, v.bytes);
      return SoloErroresClaros([&] {
        TablaDePrueba t(0, 1);  // the table of a new data window, without columns yet
        RegistrarTablasExcel();
        const int r = Leertablaxls(*t, ruta);
        if (r == 3) return std::string();
        if (r != 1) return "returned " + std::to_string(r);
        const long long celdas =
            static_cast<long long>(t->LeerNroRegistros()) * t->LeerNroCampos();
        if (celdas > MaximoDeCeldasDeHoja) return "read " + std::to_string(celdas) + " cells";
        return CeldasAlcanzables(*t);
      });
    }, limites);
  }

  // The variants of a .xlsx workbook: the zip file itself damaged, and each XML part damaged
  // alone and zipped again with the others whole, so that the damage reaches the XML reader.
  std::vector<Variante> VariantesDeXlsx(const LibroXlsxDePrueba& libro) {
    const std::string sana = carpeta.Ruta("muestra.xlsx");
    EXPECT_TRUE(libro.Escribir(sana));
    std::vector<Variante> variantes =
        VariantesDe({{"muestra.xlsx", CarpetasDePrueba::Leer(sana)}});
    const std::vector<ParteDeZip> partes = libro.Partes();
    MedidaDeMutacion medida;
    medida.bitsVolteados = 300;
    medida.bytesInvalidos = 60;
    medida.lineasCambiadas = 40;
    medida.lineasLargas = 1;
    for (std::size_t k = 0; k < partes.size(); ++k)
      for (Variante& v : VariantesDe({{partes[k].nombre, partes[k].contenido}}, medida)) {
        std::vector<ParteDeZip> danadas = partes;
        danadas[k].contenido = std::move(v.bytes);
        const std::string ruta = carpeta.Ruta("parte.xlsx");
        EXPECT_TRUE(EscribirZip(ruta, danadas));
        variantes.push_back({v.nombre, CarpetasDePrueba::Leer(ruta)});
      }
    return variantes;
  }
};

}  // namespace corvana::prueba
