// The table type a file name gives, the writer an extension chooses, and the names a data
// window gives its table.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/window/table_names.h"
#include "data/window/table_types.h"

namespace corvana {
namespace table_types_test {

// The whole extension has to match: "r&datasets" is known but "r" is not. A dot in a folder name
// is not the start of an extension, so "/d.e/Nueva tabla_1" is still a new table, while "a." with
// nothing after its dot has no type at all.
TEST(TiposDeTabla, CadaExtensionDaSuTipoSinMirarMayusculas) {
  struct Caso {
    const char* nombre;
    std::optional<int> tipo;
  };
  const std::vector<Caso> casos = {
      {"/d/a.cdb", CDBtable},
      {"a.DB", DBtable},
      {"a.dbf", DBFtable},
      {"a.txt", TXTtable},
      {"a.Dat", TXTtable},
      {"a.csv", TXTtable},
      {"Nueva.TXR", ResultTable},
      {"a.xls", XLSTable},
      {"a.XLSX", XLSTable},
      {"a.cdb2", CDB2Table},
      {"a.pvdb", CDB2Table},
      {"a.BXDB", CDB2Table},
      {"a.srdb", CDB2Table},
      {"a.gldb", CDB2Table},
      {"a.tndb", CDB2Table},
      {"a.rec", EpiInfoTable},
      {"iris.r&datasets", RDataSet},
      {"Nueva tabla", NewTable},
      {"/d.e/Nueva tabla_1", NewTable},
      {"a.sav", std::nullopt},
      {"a.r", std::nullopt},
      {"a.", std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(TipoPorExtension(c.nombre), c.tipo) << c.nombre;
}

// The types are written as plain numbers, so the test also ties the answer to their values: of 0
// to 9 only 0, 5 and 7 are not imported.
TEST(TiposDeTabla, LosImportadosSonLosQueSeGuardanConNombreNuevo) {
  for (int tipo = 0; tipo <= 9; ++tipo) {
    const bool esperado =
        tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 6 || tipo == 8 || tipo == 9;
    EXPECT_EQ(EsTablaImportada(tipo), esperado) << tipo;
  }
}

TEST(TiposDeTabla, ElEscritorSaleDeLaExtensionElegida) {
  EXPECT_EQ(EscritorPorExtension("x.CDB2"), EscritorDeTabla::CDB2);
  EXPECT_EQ(EscritorPorExtension("x.pvdb"), EscritorDeTabla::CDB2);
  EXPECT_EQ(EscritorPorExtension("x.tndb"), EscritorDeTabla::CDB2);
  EXPECT_EQ(EscritorPorExtension("x.xlsx"), EscritorDeTabla::XLS);
  EXPECT_EQ(EscritorPorExtension("x.XLS"), EscritorDeTabla::XLS);
  EXPECT_EQ(EscritorPorExtension("x.txt"), EscritorDeTabla::TXT);
  EXPECT_EQ(EscritorPorExtension("x.DAT"), EscritorDeTabla::TXT);
  // Being readable does not make an extension writable: CSV, CDB, DB, DBF and REC each have a
  // table type above, yet no writer is chosen for them.
  for (const char* sin : {"x.CSV", "x.CDB", "x.DB", "x.DBF", "x.REC", "x"})
    EXPECT_EQ(EscritorPorExtension(sin), EscritorDeTabla::Ninguno) << sin;
}

// A doubled extension goes completely, so "a.txt.txt" gives "a" and not "a.txt". The folder is
// removed with its own dot, and the case of the rest is kept.
TEST(NombresDeTabla, ElNombreDeTablaPierdeCarpetaYExtension) {
  EXPECT_EQ(NombreDeTablaDe("/datos/a.txt.txt"), "a");
  EXPECT_EQ(NombreDeTablaDe("/datos.viejos/ensayo.CDB2"), "ensayo");
  EXPECT_EQ(NombreDeTablaDe("iris.r&datasets"), "iris");
  EXPECT_EQ(NombreDeTablaDe("Nueva tabla"), "Nueva tabla");
  EXPECT_EQ(NombreDeTablaDe("Nueva.TXR"), "Nueva");
}

TEST(NombresDeTabla, UnaTablaSinNombreRepetidaTomaElPrimerSufijoLibre) {
  std::vector<std::string> abiertas;
  for (const char* esperado : {"Nueva tabla", "Nueva tabla_1", "Nueva tabla_2"}) {
    const std::string nombre = NombreLibre("Nueva tabla", abiertas, false);
    EXPECT_EQ(nombre, esperado);
    // The suffix depends on the names already in the list, so each name has to be entered before
    // the next one is asked for.
    RenombrarEnLista(abiertas, "", nombre);
  }
  // Taking out the middle name leaves "Nueva tabla" and "Nueva tabla_2". The gap is filled first,
  // so the next name is _1 and not _3.
  QuitarDeLista(abiertas, "Nueva tabla_1");
  EXPECT_EQ(NombreLibre("Nueva tabla", abiertas, false), "Nueva tabla_1");
  // A table that already has a name keeps the one it is given.
  EXPECT_EQ(NombreLibre("Nueva tabla", abiertas, true), "Nueva tabla");
}

// A rename keeps the position in the list, and an old name that is not found adds the new one at
// the end. Moving to the front never duplicates: {x, y} becomes {y, x} with "y", and then {w, y,
// x} with "w".
TEST(NombresDeTabla, LasListasSeRenombranYLosRecientesVanAlFrente) {
  std::vector<std::string> abiertas{"a", "b"};
  RenombrarEnLista(abiertas, "a", "c");
  EXPECT_EQ(abiertas, (std::vector<std::string>{"c", "b"}));
  RenombrarEnLista(abiertas, "z", "d");
  EXPECT_EQ(abiertas, (std::vector<std::string>{"c", "b", "d"}));
  std::vector<std::string> recientes{"x", "y"};
  LlevarAlFrente(recientes, "y");
  LlevarAlFrente(recientes, "w");
  EXPECT_EQ(recientes, (std::vector<std::string>{"w", "y", "x"}));
}

}  // namespace table_types_test
}  // namespace corvana
