/*
 * Checks with fixed arguments how a file name's extension chooses what opens it, how the open
 * filters are rewritten for the dialog, and how the status panel's text is put together.
 */
#include "shell/file_kinds.h"

#include <gtest/gtest.h>

#include "shell/status_cell.h"

namespace corvana {
namespace file_kinds_test {

// The two choices differ for unknown extensions: by type they fall back to a table, while in the
// open dialog they lead nowhere. A .RData file also has a destination only by type.
TEST(DestinoDeArchivo, PorTipoYEnElDialogo) {
  struct Caso {
    const char* nombre;
    DestinoDeArchivo porTipo;
    DestinoDeArchivo enDialogo;
  };
  using D = DestinoDeArchivo;
  // Case is ignored ("G.CgB"), the dot in "/d.dir/" is not taken for an extension, and an empty
  // name has no destination.
  const Caso casos[] = {
      {"/d/g.cgb", D::Grafico, D::Grafico},
      {"/d/G.CgB", D::Grafico, D::Grafico},
      {"/d/r.cxres", D::Resultados, D::Resultados},
      {"/d/s.r", D::ScriptR, D::ScriptR},
      {"/d/w.RData", D::EspacioDeTrabajoR, D::Ninguno},
      {"/d/t.cdb2", D::Tabla, D::Tabla},
      {"/d/t.xlsx", D::Tabla, D::Tabla},
      {"/d/t.Bcval", D::Tabla, D::Tabla},
      {"/d/x.zzz", D::Tabla, D::Ninguno},
      {"/d.dir/sin_extension", D::Tabla, D::Ninguno},
      {"", D::Ninguno, D::Ninguno},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DestinoPorTipo(c.nombre), c.porTipo) << c.nombre;
    EXPECT_EQ(DestinoEnDialogoAbrir(c.nombre), c.enDialogo) << c.nombre;
  }
}

TEST(FiltrosDeApertura, OnceEnOrdenYEnLaFormaDelDialogo) {
  const std::vector<std::string> filtros = FiltrosDeApertura();
  ASSERT_EQ(filtros.size(), 11u);
  EXPECT_EQ(filtros[1], "Archivos Corvana(*.CDB;*CDB2)|*.CDB;*.CDB2|");
  EXPECT_EQ(filtros[8], "Gráficos (*.CGB)|*.CGB|");
  // The label is kept as it is and the patterns after the bar follow it, with spaces for
  // semicolons: "*.CDB;*.CDB2" gives "(*.CDB *.CDB2)". A closing bar is optional.
  EXPECT_EQ(FiltroParaDialogo(filtros[1]), "Archivos Corvana(*.CDB;*CDB2) (*.CDB *.CDB2)");
  EXPECT_EQ(FiltroParaDialogo(filtros[4]), "Textos(*.TXT)(*.DAT) (*.TXT *.DAT *.CSV)");
  EXPECT_EQ(FiltroParaDialogo("Archivos MEV (*.MEV)|*.MEV"), "Archivos MEV (*.MEV) (*.MEV)");
}

TEST(PanelDeEstado, DerechosPuertoYTipoDeR) {
  // "IR" needs both flags; either one missing gives "LR".
  EXPECT_EQ(TipoDeR(true, true), "IR");
  EXPECT_EQ(TipoDeR(true, false), "LR");
  EXPECT_EQ(TipoDeR(false, true), "LR");
  EXPECT_EQ(TextoDelPanelDeEstado(true, false, "", "LR"), "A-R Port = disabled/LR");
  // A port that is given but not enabled is still shown as "disabled"; the first flag only chooses
  // between "A" and "U".
  EXPECT_EQ(TextoDelPanelDeEstado(false, false, "8081", "IR"), "U-R Port = disabled/IR");
  EXPECT_EQ(TextoDelPanelDeEstado(false, true, "8081", "IR"), "U-R Port = 8081/IR");
  EXPECT_EQ(TextoDelPanelDeEstado(true, true, "9000", "LR"), "A-R Port = 9000/LR");
}

}  // namespace file_kinds_test
}  // namespace corvana
