// Deleting, moving and sorting columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/analysis_services.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace column_operations_test {

using prueba::Columna;
using prueba::ComprobarForma;
using prueba::Etiquetas;
using prueba::LlenarConRotulos;
using prueba::TablaDePrueba;

using Textos = std::vector<std::string>;

// A selector that offers the visible columns of its table, as the analysis frame's does.
class SelectorDePrueba final : public SelectorDeVariables {
 public:
  explicit SelectorDePrueba(const TGrilla& tabla) : tabla_(tabla) { BtnResetClick(); }
  void BtnResetClick() override {
    disponibles.clear();
    for (int j = 1; j <= tabla_.numerodecolumnasenlagrilla(); ++j)
      if (tabla_.getvisible(j)) disponibles.push_back(tabla_.LeerEtiqueta(j));
  }
  void eliminardelaslistas(const std::string&) override {}
  Textos disponibles;

 private:
  const TGrilla& tabla_;
};

// The grid of a data window whose paint handler resets the table's selectors when the grid's
// tag says that columns changed, and then clears the tag.
class GrillaDeVentanaDeDatos final : public GrillaSinVentana {
 public:
  void PintarDueno() override {
    GrillaSinVentana::PintarDueno();
    if (Tag() == 1 && eventosDe)
      for (SelectorDeVariables* s :
           {eventosDe->MiPSelvar, eventosDe->MiGSelvar, eventosDe->MiDSelvar})
        if (s) s->BtnResetClick();
    SetTag(0);
  }
};

TEST(EliminarColumna, BorraLaColumnaYLosSelectoresDejanDeOfrecerla) {
  GrillaDeVentanaDeDatos grilla;
  TGrilla t;
  t.SetDisplay(&grilla);
  t.Inicializar();
  t.GrabarNroRegistros(2);
  for (int j = 1; j <= 4; ++j) t.AsignarColumna(j);
  LlenarConRotulos(t);
  t.SetVisible(4, false);
  SelectorDePrueba analisis(t), graficos(t);
  t.MiPSelvar = &analisis;
  t.MiGSelvar = &graficos;
  ASSERT_EQ(analisis.disponibles, (Textos{"A", "B", "C"}));
  GrillaCopiadaAlClipboard = &t;

  t.EliminarColumna(2);
  EXPECT_EQ(Etiquetas(t), (Textos{"A", "C", "D"}));
  EXPECT_EQ(Columna(t, 2), (Textos{"f1c3", "f2c3"}));
  EXPECT_EQ(t.LeerNroCampos(), 3);
  EXPECT_EQ(t.LeerNroCampos() - t.FColumnasVisibles, 1);  // still one hidden column
  EXPECT_EQ(analisis.disponibles, (Textos{"A", "C"}));
  EXPECT_EQ(graficos.disponibles, (Textos{"A", "C"}));
  EXPECT_EQ(grilla.Tag(), 0);
  EXPECT_EQ(GrillaCopiadaAlClipboard, nullptr);
  EXPECT_TRUE(t.FEditada);
  ComprobarForma(t);

  t.EliminarColumna(3);  // the hidden one
  EXPECT_EQ(t.LeerNroCampos() - t.FColumnasVisibles, 0);
  ComprobarForma(t);
}

TEST(EliminarColumna, SeLlevaElAnchoDeLaGrilla) {
  TablaDePrueba t(3, 1);
  t->SetColWidths(2, 111);
  t->SetColWidths(3, 333);
  t->EliminarColumna(2);
  EXPECT_EQ(t->GetColWidths(2), 333);
}

TEST(MoverColumna, MueveElObjetoSinMarcarLaTabla) {
  TablaDePrueba t(3, 2);
  LlenarConRotulos(*t);
  t->SetTopRow(2);
  t->MoverColumna(3, 1);
  EXPECT_EQ(Etiquetas(*t), (Textos{"C", "A", "B"}));
  EXPECT_EQ(Columna(*t, 1), (Textos{"f1c3", "f2c3"}));
  t->MoverColumna(1, 3);
  EXPECT_EQ(Etiquetas(*t), (Textos{"A", "B", "C"}));
  for (const auto& [desde, hasta] : {std::pair{0, 1}, {1, 0}, {4, 1}, {1, 4}}) {
    t->MoverColumna(desde, hasta);
    EXPECT_EQ(Etiquetas(*t), (Textos{"A", "B", "C"})) << desde << " " << hasta;
  }
  EXPECT_EQ(t->GetTopRow(), 2);
  EXPECT_FALSE(t->FEditada);
  EXPECT_EQ(t->IndiceDe("c", 2), 3);  // the list still finds columns by label
}

TEST(OrdenarColumnas, OrdenaPorUnidadesDeCodigo) {
  TablaDePrueba t(3, 1);
  t->GrabarEtiqueta(1, "b");
  t->GrabarEtiqueta(2, "C");
  t->GrabarEtiqueta(3, "a");
  t->SetEditada(false);
  t->OrdenarColumnas(1, 3);
  EXPECT_EQ(Etiquetas(*t), (Textos{"C", "a", "b"}));
  // The column objects travel with their labels.
  EXPECT_EQ((Textos{t->LeerNombre(1), t->LeerNombre(2), t->LeerNombre(3)}),
            (Textos{"C2", "C3", "C1"}));
  EXPECT_FALSE(t->FEditada);
}

TEST(OrdenarColumnas, OrdenaCualquierTramoComoUnOrdenEstricto) {
  std::mt19937 azar(7);
  for (const auto& [primera, ultima] : {std::pair{1, 40}, {5, 30}, {10, 11}, {12, 12}}) {
    TablaDePrueba t(40, 1);
    for (int j = 1; j <= 40; ++j)
      t->GrabarEtiqueta(j, std::string(1, "aAbBzZ_9"[azar() % 8]) + std::to_string(azar() % 50));
    Textos esperado = Etiquetas(*t);
    std::sort(esperado.begin() + primera - 1, esperado.begin() + ultima);
    t->OrdenarColumnas(primera, ultima);
    EXPECT_EQ(Etiquetas(*t), esperado) << primera << ".." << ultima;
  }
}

}  // namespace column_operations_test
}  // namespace corvana
