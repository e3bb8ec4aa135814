// The sensitivity-specificity run on damaged table cells and a damaged typed threshold: each
// line of a variant is a record (response, tab, diagnostic) and its first line is also the
// text typed for "mayores que ...". Whatever the cells hold, the measures stay proportions,
// the area stays in [0, 1] with a p-value in [0, 1] or missing, and no more records count
// than the lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/missing_value.h"
#include "stats/inference/roc_curves_run.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace roc_curves_fuzz_test {

// The option dialog is replaced by an answer that always accepts and returns the options the
// caller has set. Probar turns a variant into a two-column table and runs the analysis twice on
// one operator: first for the predictive value curves, judged through the graph, then for the ROC
// area, judged through the cells of the text result. An empty string means that the variant
// passed.
struct Aceptada final : TPreguntaDeSensibilidad {
  bool Mostrar(TOperGen&, int) override { return true; }
  TOpcionesSensibilidad Opciones() const override { return opciones; }
  TOpcionesSensibilidad opciones;
};

// The list starts with one empty line, so front() is valid even for the empty file, and a final
// '\n' adds an empty record: "a\n" gives two lines.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas(1);
  for (char c : texto) {
    if (c == '\n')
      lineas.emplace_back();
    else
      lineas.back() += c;
  }
  return lineas;
}

// The first character of a result cell is skipped, so "C0.75" gives 0.75. An empty cell makes
// substr throw, and a cell without a number makes stod throw; both come back as MissingValue.
double Numero(const std::string& celda) {
  try {
    return std::stod(celda.substr(1));
  } catch (...) {
    return MissingValue;
  }
}

std::string Probar(const std::string& bytes) {
  const std::vector<std::string> lineas = Lineas(bytes);
  std::vector<std::string> respuestas, diagnosticos;
  for (const std::string& l : lineas) {
    const std::size_t tab = l.find('\t');
    respuestas.push_back(l.substr(0, tab));
    // The test for npos is needed because npos + 1 wraps to 0 and would copy the whole line as the
    // diagnostic. A line without a tab is all response.
    diagnosticos.push_back(tab == std::string::npos ? std::string() : l.substr(tab + 1));
  }
  const int n = static_cast<int>(lineas.size());
  prueba::TablaDePrueba tabla{2, n};
  prueba::LlenarColumna(*tabla, 1, tdReal, respuestas);
  prueba::LlenarColumna(*tabla, 2, tdReal, diagnosticos);
  tabla->GrabarEtiqueta(1, "R");
  tabla->GrabarEtiqueta(2, "D");
  TOperGen op;
  // The operator gets a plain pointer, so the table is declared before it and outlives it.
  op.setFuenteDatos(tabla.tabla.get());
  for (auto* lista : {&op.ListaY, &op.ListaZ}) {
    auto indice = std::make_unique<TIndiceColumna>();
    indice->Setvalue(lista == &op.ListaY ? 1 : 2);
    lista->Add(lista == &op.ListaY ? "R" : "D", std::move(indice));
  }
  op.SeleccionarRegistros();
  Aceptada pregunta;
  pregunta.opciones = {
      .umbral = lineas.front(), .categoria = {}, .cbVPPositivo = true, .cbVPNegativo = true};
  TGraficos graficos;
  CurvasDeSensibilidadEspecificidad(op, pregunta, &graficos);
  if (graficos.Count() != 1) return "no graph for the one diagnostic variable";
  const TGrafico& g = *graficos.GetGrafico(0);
  for (int s = 0; s < g.Count(); ++s) {
    const TSerie& serie = *g.getSerie(s);
    if (serie.Count() > n) return "more cut-offs than records";
    for (int i = 0; i < serie.Count(); ++i) {
      const double y = serie.Item(i)->GetYY();
      // The condition is negated so that NaN, for which both comparisons are false, is reported
      // too. The series hold percentages, hence 100 and not 1.
      if (!(y >= 0 && y <= 100)) return "a measure of " + std::to_string(y) + " %";
    }
  }
  pregunta.opciones = {
      .umbral = lineas.front(),
      .categoria = {},
      .cbSensibilidad = false,
      .cbEspecificidad = false,
      .cbRoc = true};
  // The flag is cleared because the same operator has already run once with other options.
  op.AlgoritmoEjecutado = false;
  CurvasDeSensibilidadEspecificidad(op, pregunta, nullptr);
  std::vector<std::string> fila;
  const std::vector<std::string>& l = op.Resultado->Lineas();
  // Cells lie one after another in a flat list; from "CD" on, position 1 is the area and position
  // 3 the p-value. If "CD" occurs more than once, the last one counts.
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == "CD")
      fila.assign(l.begin() + static_cast<long>(i), l.begin() + static_cast<long>(i) + 4);
  if (fila.size() != 4) return "no row of areas";
  const double area = Numero(fila[1]), p = Numero(fila[3]);
  if (!(area >= 0 && area <= 1)) return "an area of " + fila[1];
  // A missing p-value is accepted, while the area is tested without that exception.
  if (EsValido(p) && !(p >= 0 && p <= 1)) return "a p-value of " + fila[3];
  return {};
}

TEST(CurvasRocBajoFuzz, MedidasYAreaDentroDeSusRangos) {
  const auto variantes = prueba::VariantesDe({
      {"diez", "0\t1\n0\t2\n0\t3\n0\t3\n1\t3\n1\t4\n1\t5\n1\t6\n0\t2\n1\t2\n"},
      {"reales", "0.5\t1.25\n1\t-3e2\n\t7\n1\t\n0\t0.001\n2\t1e300\n"},
  });
  const auto informe =
      prueba::ProbarVariantes("curvas roc", ".txt", variantes, [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&] { return Probar(v.bytes); });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 3000u);
}

}  // namespace roc_curves_fuzz_test
}  // namespace corvana
