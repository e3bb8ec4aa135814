#include "stats/descriptive/summary_measures_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace summary_measures_table_test {

using Filas = std::vector<std::vector<std::string>>;

// The table of a document as rows of cell lines: the header first, "<EMPTR>" for an empty
// row; the subtitles before the table go to `antes`.
Filas FilasDeLaTabla(const TResultado& r, std::vector<std::string>* antes = nullptr) {
  Filas filas;
  bool dentro = false;
  int tablas = 0;
  for (const std::string& l : r.Lineas()) {
    if (l == "<TBL>") {
      dentro = true;
      ++tablas;
      filas.emplace_back();
    } else if (l == "</TBL>") {
      dentro = false;
    } else if (!dentro) {
      if (antes) antes->push_back(l);
    } else if (l == "<P>") {
      // A row closes only once it has cells, so a row mark directly after the table opens or after
      // an empty-row marker adds no blank row.
      if (!filas.back().empty()) filas.emplace_back();
    } else if (l == "<EMPTR>") {
      // The marker replaces the open row if that is still blank; a fresh row must follow, because
      // the cell branch appends to filas.back().
      if (filas.back().empty()) filas.pop_back();
      filas.push_back({l});
      filas.emplace_back();
    } else {
      filas.back().push_back(l);
    }
  }
  // The last row mark leaves an open row with no cells, which would otherwise spoil the row
  // counts.
  if (!filas.empty() && filas.back().empty()) filas.pop_back();
  EXPECT_EQ(tablas, 1);
  EXPECT_FALSE(r.TablaAbierta());
  return filas;
}

TvectorReal Vector(const std::vector<double>& x) {
  TvectorReal v;
  // Positions are 1-based, so Count() + 1 is the next free one; a MissingValue takes a position
  // like any other number.
  for (double d : x) v.Setvalue(v.Count() + 1, d);
  return v;
}

class TablaDeMedidas : public ::testing::Test {
 protected:
  // Yields four measures in the order n, Media, P(97.5), Datos faltantes: the typed percentile is
  // placed before the missing count, not at the end.
  TablaDeMedidas() {
    TOpcionesMedidasResumen o;
    o.marcadas.fill(false);
    o.marcadas[0] = true;   // n
    o.marcadas[1] = true;   // Media
    o.marcadas[25] = true;  // Datos faltantes
    medidas = MedidasElegidas(o, {"97.5"});
  }

  // Two partitions of three treatments (the last named by a packed date) and two
  // variables, written as a run writes them.
  std::unique_ptr<TResultado> Escribir(TPresentacion presentacion) {
    // The document lives on the heap, so the reference r held while writing stays valid when
    // ownership passes to the caller.
    auto documento = std::make_unique<TResultado>();
    TResultado& r = *documento;
    TTablaDeMedidasResumen tabla(r, TTipoDePercentil::Muestrales, medidas, rotulos);
    const std::vector<std::string> claves{"A", "B"};
    // The numeric codes are padded on the left, and the tests expect them trimmed, as C1 and C2.
    const std::vector<std::string> tratamientos{"         1", "         2", EmpaquetarFecha(fecha)};
    for (std::size_t k = 0; k < claves.size(); ++k) {
      if (k == 0) {
        if (presentacion == TPresentacion::Horizontal)
          tabla.EncabezamientoHorizontal();
        else
          tabla.EncabezamientoVertical(true);
      }
      for (const std::string& t : tratamientos) {
        if (presentacion == TPresentacion::Horizontal) {
          // The last argument is the number of missing values, supplied by the caller: 1 for y1
          // and 0 for y2.
          tabla.FilaHorizontal(claves[k], t, 0, y1, 1);
          tabla.FilaHorizontal(claves[k], t, 1, y2, 0);
        } else {
          tabla.FilasVerticales(claves[k], t, {&y1, &y2}, {1, 0});
        }
      }
      // The first argument is true only for B, the last partition; A ends with an empty row
      // instead and the table stays open.
      tabla.Terminar(k + 1 == claves.size(), true);
    }
    return documento;
  }

  prueba::UiDePrueba ui;
  // Declared before the members below so that the decimal point is already in force when they and
  // the constructor body run.
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  std::vector<TMedidaElegida> medidas;
  TRotulosDeMedidasResumen rotulos{{"Sitio"}, {"Trat"}, {"Y1", "Y2"}, "Peso"};
  double fecha = RtlFormat::CodificarFecha(2024, 3, 5);
  // Built from fecha, so it must be declared after it.
  std::string fechaCorta = FechaEmpaquetada2Fecha(EmpaquetarFecha(fecha));
  TvectorReal y1 = Vector({1, 2, 3, 4, MissingValue});
  TvectorReal y2 = Vector({10, 20});
};

TEST_F(TablaDeMedidas, HorizontalOneRowPerGroupAndVariable) {
  std::vector<std::string> antes;
  const Filas filas = FilasDeLaTabla(*Escribir(TPresentacion::Horizontal), &antes);
  EXPECT_EQ(antes,
            (std::vector<std::string>{"<H2>", "Frecuencia: Peso", "</H2>", "<H2>", "", "</H2>"}));
  // Index 0 is the header, 1 to 6 are partition A, 7 is the empty row and 8 to 13 are partition B.
  ASSERT_EQ(filas.size(), 1u + 6 + 1 + 6);
  EXPECT_EQ(filas[0], (std::vector<std::string>{"CSitio", "CTrat", "CVariable", "Cn", "CMedia",
                                                "CP(97.5)", "CDatos faltantes"}));
  // The missing fifth value is left out of n and the mean: 10 / 4 = 2.5. Counts are written as
  // integers here.
  EXPECT_EQ(filas[1], (std::vector<std::string>{"CA", "C1", "CY1", "I4", "R2.5", "R4", "I1"}));
  EXPECT_EQ(filas[2], (std::vector<std::string>{"CA", "C1", "CY2", "I2", "R15", "R20", "I0"}));
  EXPECT_EQ(filas[3][1], "C2");
  EXPECT_EQ(filas[5][1], "C" + fechaCorta);
  EXPECT_EQ(filas[6][2], "CY2");
  EXPECT_EQ(filas[7], std::vector<std::string>{"<EMPTR>"});
  EXPECT_EQ(filas[8][0], "CB");
  EXPECT_EQ(filas[13][0], "CB");
}

TEST_F(TablaDeMedidas, VerticalOneRowPerGroupAndMeasure) {
  const Filas filas = FilasDeLaTabla(*Escribir(TPresentacion::Vertical));
  // 4 measures for each of 3 treatments in each of the 2 partitions.
  ASSERT_EQ(filas.size(), 1u + 12 + 1 + 12);
  // Each variable has its own column, which mixes counts with means, so even n and the missing
  // count are written as reals.
  EXPECT_EQ(filas[0], (std::vector<std::string>{"CSitio", "CTrat", "CResumen", "CY1", "CY2"}));
  EXPECT_EQ(filas[1], (std::vector<std::string>{"CA", "C1", "Cn", "R4", "R2"}));
  EXPECT_EQ(filas[2], (std::vector<std::string>{"CA", "C1", "CMedia", "R2.5", "R15"}));
  EXPECT_EQ(filas[3], (std::vector<std::string>{"CA", "C1", "CPercentil 97.5", "R4", "R20"}));
  EXPECT_EQ(filas[4], (std::vector<std::string>{"CA", "C1", "CDatos faltantes", "R1", "R0"}));
  EXPECT_EQ(filas[5][1], "C2");
  EXPECT_EQ(filas[9][1], "C" + fechaCorta);
  EXPECT_EQ(filas[13], std::vector<std::string>{"<EMPTR>"});
  EXPECT_EQ(filas[14][0], "CB");
}

// Without by-variables, classification variables or a frequency variable the rows begin
// with the variable (or the measure) and there are no subtitles. The percentile is the
// plotting-position one here: 4 + (0.975 - 4/5) / (1 - 4/5) * (5 - 4).
TEST_F(TablaDeMedidas, WithoutKeysTreatmentsOrFrequencies) {
  // Replaced before the writer is built, since the writer receives the labels in its constructor.
  rotulos = {{}, {}, {"Y1"}, ""};
  for (TPresentacion p : {TPresentacion::Horizontal, TPresentacion::Vertical}) {
    TResultado r;
    TTablaDeMedidasResumen tabla(r, TTipoDePercentil::BasadosEnFDE, medidas, rotulos);
    if (p == TPresentacion::Horizontal) {
      tabla.EncabezamientoHorizontal();
      tabla.FilaHorizontal("", " ", 0, y1, 1);
    } else {
      tabla.EncabezamientoVertical(false);
      tabla.FilasVerticales("", " ", {&y1}, {1});
    }
    // With the second argument false the table closes at once and without an empty row, although
    // the first one is false too.
    tabla.Terminar(false, false);
    std::vector<std::string> antes;
    const Filas filas = FilasDeLaTabla(r, &antes);
    EXPECT_TRUE(antes.empty());
    if (p == TPresentacion::Horizontal) {
      // The percentile exceeds the largest value, 4, because 0.975 lies beyond the last plotting
      // position, 4/5.
      EXPECT_EQ(filas, (Filas{{"CVariable", "Cn", "CMedia", "CP(97.5)", "CDatos faltantes"},
                              {"CY1", "I4", "R2.5", "R4.875", "I1"}}));
    } else {
      EXPECT_EQ(filas, (Filas{{"CResumen", "CY1"},
                              {"Cn", "R4"},
                              {"CMedia", "R2.5"},
                              {"CPercentil 97.5", "R4.875"},
                              {"CDatos faltantes", "R1"}}));
    }
  }
}

}  // namespace summary_measures_table_test
}  // namespace corvana
