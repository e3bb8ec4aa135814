// The two lists of the Agilent reader (array files and sample names): moves that carry the
// partner entry only when the lists are paired, the sort by sample name that keeps repeated
// names in order, deleting pairs, the copied text; and the sample names a sample-name file
// gives, with the texts of the new table.
#include "stats/genomics/agilent_file_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/genomics/agilent_reading.h"

namespace corvana::agilent_file_lists_test {

using Lista = std::vector<std::string>;

// Runs one action per row of the table on a fresh pair of lists, then compares both lists and the
// action's result. Rows are 0-based and -1 stands for no selection.
TEST(ListasAgilent, AccionesSobreLasListas) {
  enum class Accion { Subir, Bajar, Ordenar, Eliminar };
  const struct {
    const char* caso;
    Lista archivos, nombres;
    Accion accion;
    // Names the list the selected row belongs to. Only the two moves read it; the sort and the
    // delete act on both lists whatever it says.
    ListaAgilent lista;
    int fila;
    Lista archivosDespues, nombresDespues;
    int resultado;  // the new row of a move, or 1/0 for a delete; unused by the sort
  } casos[] = {
      {"paired: the name moves with its file",
       {"a", "b", "c"},
       {"x", "y", "z"},
       Accion::Bajar,
       ListaAgilent::Archivos,
       0,
       {"b", "a", "c"},
       {"y", "x", "z"},
       1},
      {"paired: the file moves with its name",
       {"a", "b", "c"},
       {"x", "y", "z"},
       Accion::Subir,
       ListaAgilent::Nombres,
       2,
       {"a", "c", "b"},
       {"x", "z", "y"},
       1},
      {"names shorter: only the file list changes",
       {"a", "b", "c"},
       {"x"},
       Accion::Bajar,
       ListaAgilent::Archivos,
       1,
       {"a", "c", "b"},
       {"x"},
       2},
      {"first entry does not move up",
       {"a", "b"},
       {"x", "y"},
       Accion::Subir,
       ListaAgilent::Archivos,
       0,
       {"a", "b"},
       {"x", "y"},
       -1},
      {"last entry does not move down",
       {"a", "b"},
       {"x", "y"},
       Accion::Bajar,
       ListaAgilent::Nombres,
       1,
       {"a", "b"},
       {"x", "y"},
       -1},
      {"no selection moves nothing",
       {"a", "b"},
       {},
       Accion::Bajar,
       ListaAgilent::Archivos,
       -1,
       {"a", "b"},
       {},
       -1},
      {"sort: case aside, files follow their names",
       {"f1", "f2", "f3"},
       {"b", "C", "a"},
       Accion::Ordenar,
       ListaAgilent::Nombres,
       0,
       {"f3", "f1", "f2"},
       {"a", "b", "C"},
       0},
      {"sort: repeated names keep their order",
       {"f1", "f2", "f3", "f4", "f5"},
       {"t2", "T1", "t2", "t1", "T2"},
       Accion::Ordenar,
       ListaAgilent::Nombres,
       0,
       {"f2", "f4", "f1", "f3", "f5"},
       {"T1", "t1", "t2", "t2", "T2"},
       0},
      {"sort: files without names stay last",
       {"f1", "f2", "f3"},
       {"z", "a"},
       Accion::Ordenar,
       ListaAgilent::Nombres,
       0,
       {"f2", "f1", "f3"},
       {"a", "z"},
       0},
      {"delete: the name and the file at its place",
       {"a", "b", "c"},
       {"x", "y", "z"},
       Accion::Eliminar,
       ListaAgilent::Nombres,
       1,
       {"a", "c"},
       {"x", "z"},
       1},
      {"delete: refused while the lists differ",
       {"a", "b"},
       {"x"},
       Accion::Eliminar,
       ListaAgilent::Nombres,
       0,
       {"a", "b"},
       {"x"},
       0},
      {"delete: refused on empty lists",
       {},
       {},
       Accion::Eliminar,
       ListaAgilent::Nombres,
       0,
       {},
       {},
       0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Built anew for each case, so no case starts from the order another one left behind.
    ListasDeArchivosAgilent l{c.archivos, c.nombres};
    // The sort returns nothing, so r keeps this 0 and the sort rows carry a resultado of 0.
    int r = 0;
    switch (c.accion) {
      case Accion::Subir:
        // The last argument is the step: row 2 with -1 gives row 1 as the result. A move that
        // would leave the list, or one without a selection, gives -1.
        r = l.Mover(c.lista, c.fila, -1);
        break;
      case Accion::Bajar:
        r = l.Mover(c.lista, c.fila, 1);
        break;
      case Accion::Ordenar:
        l.OrdenarPorNombres();
        break;
      case Accion::Eliminar:
        r = l.EliminarPar(c.fila) ? 1 : 0;
        break;
    }
    // Both lists are compared even where the action is refused, which shows that a refusal leaves
    // neither of them half changed.
    EXPECT_EQ(l.archivos, c.archivosDespues);
    EXPECT_EQ(l.nombres, c.nombresDespues);
    EXPECT_EQ(r, c.resultado);
  }
  // Each file name ends with a newline, the last one included, and keeps its letter case. The
  // extra parentheses stop the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ((ListasDeArchivosAgilent{{"a.txt", "b.TXT"}, {}}.TextoDeArchivos()), "a.txt\nb.TXT\n");
}

// The names come out in the order of archivos, not in the order of the lines: the first case lists
// arr3 before arr1 and still gives uno, dos, tres.
TEST(ListasAgilent, NombresDeUnArchivoDeDescripcion) {
  const Lista archivos = {"arr1.txt", "ARR2.TXT", "arr3.txt"};
  const struct {
    const char* caso;
    Lista lineas;
    Lista nombres;
  } casos[] = {
      {"letter case aside, in file order, extra fields and blanks dropped",
       {"otro.txt\tnada", "arr3.txt\t\t  tres  \tmas\tcampos", "Arr1.TXT\tuno", "arr2.txt\tdos"},
       {"uno", "dos", "tres"}},
      {"the first line of a file counts",
       {"arr1.txt\tuno", "arr1.txt\tbis", "arr2.txt\tdos", "arr3.txt\ttres"},
       {"uno", "dos", "tres"}},
      {"a missing file and an empty name leave the list short",
       {"arr1.txt\tuno", "arr2.txt\t \t", "sin tabulador arr3.txt"},
       {"uno"}},
      {"a line without tab names nothing", {"arr1.txt uno"}, {}},
      {"no lines", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // In the first case the line for arr3.txt has an empty field, then "  tres  ", then two more
    // fields. The empty one is skipped, the blanks are trimmed and the rest is ignored, which
    // leaves "tres".
    EXPECT_EQ(NombresDeMuestras(c.lineas, archivos), c.nombres);
  }
  // Entries are trimmed before the test for emptiness, so one made of blanks alone is dropped as
  // well.
  EXPECT_EQ(NombresNoVacios({" a ", "", "  ", "\tb"}), (Lista{"a", "b"}));
}

// Checks the option numbers against the texts they select. In mode 2, fondo 7 gives normexp with
// mle, normalizacion 5 gives Gquantile and resumen 2 gives Median.
TEST(ListasAgilent, TextosDeLaTablaNueva) {
  TOpcionesAgilent4x o;
  o.modo = 2;
  o.fondo = 7;
  o.normalizacion = 5;
  o.resumen = 2;
  o.eliminarControles = true;
  o.archivoDeNombres = "/d/nombres.txt";
  EXPECT_EQ(NombreDeTablaAgilent(o), "MA_Datos_summary_Median");
  EXPECT_EQ(DescripcionDeTablaAgilent(o),
            "Background correction: \"normexp\",normexp.method=\"mle\"\r"
            "Whithin array normalization: loess\rBetween array normalization: Gquantile\r"
            "Sumarization: Median\rArray-IDs file name: /d/nombres.txt\r"
            "Gene-filter file name: \rControls removed: True");
  // Back to the defaults, so the next text shows what an untouched set of options describes:
  // saddle, quantile, Mean, empty file names and controls kept.
  o = {};
  EXPECT_EQ(DescripcionDeTablaAgilent(o),
            "Background correction: \"normexp\",normexp.method=\"saddle\"\r"
            "Whithin array normalization: none\rBetween array normalization: quantile\r"
            "Sumarization: Mean\rArray-IDs file name: \rGene-filter file name: \r"
            "Controls removed: False");
  EXPECT_EQ(MetodosDeNormalizacionEntreArreglos(1).size(), 4u);
  // The default is an index into the list of its own mode, so both calls must be given the same
  // mode.
  EXPECT_EQ(MetodosDeNormalizacionEntreArreglos(2)[NormalizacionPorDefecto(2)], "Aquantile");
  EXPECT_EQ(MetodosDeNormalizacionEntreArreglos(1)[NormalizacionPorDefecto(1)], "quantile");
}

}  // namespace corvana::agilent_file_lists_test
