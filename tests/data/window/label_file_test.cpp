// Labels and descriptions of the visible columns read from a text file: one line per visible
// column, a label or "label=description"; a count that does not match, or a file that cannot
// be read, changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/window/label_file.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace label_file_test {

using prueba::Etiquetas;
using prueba::TablaDePrueba;
using Textos = std::vector<std::string>;

// Columns count from 1, and hidden ones are included, so a test also sees that a hidden column
// kept its old description.
Textos Descripciones(const TGrilla& t) {
  Textos d;
  for (int j = 1; j <= t.LeerNroCampos(); ++j) d.push_back(t.leerDescripcion(j));
  return d;
}

// Each column starts with a known label (A, B, C) and description ("vieja 1" and so on), so
// whatever was left untouched can be recognised. The edited mark is cleared last, after the
// setup's own writes.
struct Tabla {
  explicit Tabla(int columnas) : t(columnas, 2) {
    prueba::LlenarConRotulos(*t);
    for (int j = 1; j <= columnas; ++j) t->GragarDescripcion(j, "vieja " + std::to_string(j));
    t->SetEditada(false);
  }
  TablaDePrueba t;
  prueba::UiDePrueba ui;
};

// In the last case both columns look up the name "m" and find "segunda", although the first line
// has no description of its own; the repeated label becomes "m1". With column 2 hidden, the second
// line goes to column 3.
TEST(EtiquetarConLineas, LasLineasDanEtiquetasYDescripcionesALasColumnasVisibles) {
  const struct {
    const char* caso;
    int columnas;
    int oculta;  // 0: none
    Textos lineas;
    Textos etiquetas;
    Textos descripciones;
  } casos[] = {
      {"three lines", 3, 0, {"a", "b=weight in kg", "c"}, {"a", "b", "c"},
       {"vieja 1", "weight in kg", "vieja 3"}},
      // Without the provisional labels the first "B" would become "B1".
      {"labels swapped", 2, 0, {"B", "A"}, {"B", "A"}, {"vieja 1", "vieja 2"}},
      // The description is looked up under the untrimmed name before "=".
      {"blanks trimmed, empty description kept", 2, 0, {"  x = uno ", "y="}, {"x", "y"},
       {"vieja 1", "vieja 2"}},
      {"hidden column skipped", 3, 2, {"p=primera", "q"}, {"p", "B", "q"},
       {"primera", "vieja 2", "vieja 3"}},
      {"description of a later line with the same name", 2, 0, {"m", "m=segunda"}, {"m", "m1"},
       {"segunda", "segunda"}},
  };
  for (const auto& c : casos) {
    Tabla tabla(c.columnas);
    TGrilla& t = *tabla.t;
    if (c.oculta) t.SetVisible(c.oculta, false);
    EtiquetarConLineas(t, c.lineas);
    EXPECT_EQ(Etiquetas(t), c.etiquetas) << c.caso;
    EXPECT_EQ(Descripciones(t), c.descripciones) << c.caso;
    EXPECT_TRUE(tabla.ui.ui.mensajes.empty()) << c.caso;
  }
}

TEST(EtiquetarConLineas, OtraCantidadDeLineasQueDeColumnasVisiblesNoCambiaNada) {
  Tabla tabla(3);
  TGrilla& t = *tabla.t;
  t.SetVisible(3, false);
  // Cleared again after hiding the column, so the check below concerns the labelling alone.
  t.SetEditada(false);
  // Three lines would match the three columns of the table, but only two are visible, and the
  // visible ones are what counts.
  EtiquetarConLineas(t, {"a", "b", "c"});
  EXPECT_EQ(Etiquetas(t), (Textos{"A", "B", "C"}));
  EXPECT_EQ(Descripciones(t), (Textos{"vieja 1", "vieja 2", "vieja 3"}));
  EXPECT_FALSE(t.FEditada);
  EXPECT_EQ(tabla.ui.ui.Textos(),
            Textos{"El número de columnas visibles (2) no coincide con el número de etiquetas (3)"});
}

TEST(LeerEtiquetasDesdeArchivo, LeeUtf8OWindows1252YAvisaSiNoPuedeLeer) {
  prueba::CarpetasDePrueba carpeta;
  // The literals are split before the last "a" because it is a hexadecimal digit and would
  // otherwise be read as part of the escape. The ñ is two bytes in UTF-8 and one in Windows-1252.
  // The first file ends with a line break and the second doesn't; both must give three lines,
  // since a fourth would not match the three columns.
  const struct {
    const char* archivo;
    std::string bytes;
    Textos etiquetas;
  } casos[] = {
      {"utf8.txt", "a\r\nb=peso en kg\r\nca\xC3\xB1" "a\r\n", {"a", "b", "caña"}},
      {"cp1252.txt", "a\nb=peso en kg\nca\xF1" "a", {"a", "b", "caña"}},
  };
  for (const auto& c : casos) {
    Tabla tabla(3);
    LeerEtiquetasDesdeArchivo(*tabla.t, carpeta.Escribir(c.archivo, c.bytes));
    EXPECT_EQ(Etiquetas(*tabla.t), c.etiquetas) << c.archivo;
    EXPECT_EQ(tabla.t->leerDescripcion(2), "peso en kg") << c.archivo;
  }

  Tabla tabla(3);
  // Only the path is formed; nothing writes a file with this name to the scratch folder.
  const std::string falta = carpeta.Ruta("no-esta.txt");
  LeerEtiquetasDesdeArchivo(*tabla.t, falta);
  EXPECT_EQ(Etiquetas(*tabla.t), (Textos{"A", "B", "C"}));
  // Comparing the whole list also requires that this be the only message, with no second one about
  // the number of labels.
  EXPECT_EQ(tabla.ui.ui.Textos(), Textos{"El archivo \"" + falta + "\" no pudo leerse"});
  EXPECT_EQ(tabla.ui.ui.mensajes.front().tipo, TipoMensaje::Error);
}

}  // namespace label_file_test
}  // namespace corvana
