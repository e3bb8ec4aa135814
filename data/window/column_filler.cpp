/*
 * Fills the selected cells with texts that a virtual FillFunction computes one at a time.
 * FillSelection owns the walk, the undo step and the progress window, and before each call it
 * refreshes the parameters that name columns with the current row's cells. Fillers share state
 * through members: the current Fila and Columna, the generator va, and FParametrosNuevos, which is
 * only set here. A sequence needs InitSequence before FillSelection.
 */
#include "data/window/column_filler.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "data/table/fill_steps.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

// The items of the list that are no numbers but name a column (the case column 0 included):
// the labels do not change while a fill writes cells, so they are looked up once.
std::vector<std::pair<std::size_t, int>> ColumnasNombradas(const TGrilla& t,
                                                           const ParametrosDeRelleno& p) {
  std::vector<std::pair<std::size_t, int>> nombradas;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // A text that reads as a number is a constant, even if a column has that label.
    if (EsUnNumero(p[i])) continue;
    if (const int j = t.IndiceDe(p[i], 2); j >= 0) nombradas.emplace_back(i, j);
  }
  return nombradas;
}

// The cell count is computed in 64 bits and capped here: 30000 columns by 100000 rows are
// 3000000000 cells, more than an int holds.
int Acotado(std::int64_t n) {
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

}  // namespace

const std::string& ParametroDeRelleno(const ParametrosDeRelleno& p, std::size_t i) {
  // Static, so that the returned reference outlives the call; otherwise the reference lives as
  // long as the list.
  static const std::string vacio;
  return i < p.size() ? p[i] : vacio;
}

std::string TextoDeRelleno(double x) {
  return RtlFormat::EscribirGeneral(x, ConfiguracionRegional.DecimalSeparator);
}

TFiller::TFiller() : LaTabla(lastdata) {
  va.SetSeedAtRandom();
  tipodato = tdReal;
}

void TFiller::InitSequence(const ParametrosDeRelleno& Parameters) {
  FSequenceStart = StrToFloat(ParametroDeRelleno(Parameters, 1));
  FSequenceStep = StrToFloat(ParametroDeRelleno(Parameters, 2));
  // Kept one step before the start, because GetSequenceInstance adds before it returns: start 5
  // and step 2 store 3, and the calls give 5, 7, 9.
  FSequenceInstance = FSequenceStart - FSequenceStep;
}

double TFiller::GetSequenceInstance() {
  FSequenceInstance += FSequenceStep;
  return FSequenceInstance;
}

void TFiller::FillFunction(const ParametrosDeRelleno&, std::string& result) { result = "***"; }

void TFiller::FillSelection(const std::string& Titulo, const ParametrosDeRelleno& Parameters) {
  if (!LaTabla) return;
  TGrilla& t = *LaTabla;
  // The working copy whose column items change from row to row; the caller's list stays untouched.
  ParametrosDeRelleno vivos = Parameters;
  std::unique_ptr<TBarradeProgreso> progreso;
  try {
    AbrirPasoDeRelleno(t);
    // A seed other than 0 goes to both generators, the filler's own and the platform's, replacing
    // the constructor's random seeding of va.
    if (const int semilla = StrToInt(ParametroDeRelleno(vivos, 0)); semilla != 0) {
      va.SetRandSeed(semilla);
      PlatformRandom::FijarSemilla(static_cast<std::uint32_t>(semilla));
    }
    const TGridRect s = t.getSelection();
    const int izquierda = std::max(s.Left, 1);
    const int derecha = std::min(s.Right, t.LeerNroCampos());
    const int arriba = std::max(s.Top, 1);
    const int abajo = std::min(s.Bottom, t.LeerNroRegistros());
    const auto nombradas = ColumnasNombradas(t, Parameters);

    progreso = std::make_unique<TBarradeProgreso>();
    progreso->setmin(0);
    progreso->setmax(Acotado(std::int64_t{s.Right - s.Left + 1} * (s.Bottom - s.Top + 1)));
    progreso->setMostrarCadaTantoPorciento(5);
    progreso->setCaption(Titulo);
    progreso->Show();

    FParametrosNuevos = true;
    std::string texto;
    for (Columna = izquierda; Columna <= derecha; ++Columna) {
      for (Fila = arriba; Fila <= abajo; ++Fila) {
        for (const auto& [i, j] : nombradas) {
          // Read at the moment of filling: a named column that this fill has already written gives
          // its new text, and the column being filled gives the cell's text from before.
          vivos[i] = t.LeerCelda(Row{Fila}, Col{j});
          FParametrosNuevos = true;
        }
        texto.clear();
        FillFunction(vivos, texto);
        t.GrabarCelda(Row{Fila}, Col{Columna}, texto);
        progreso->next();
      }
      // Reached only when the whole column is filled; an error midway skips the decimals and the
      // width of that column.
      if (tipodato == tdEntero) t.GrabarDecimales(Columna, 0);
      t.AjustarAnchoColumna(Columna);
    }
  } catch (const std::exception&) {
    // The fill ends where it stopped; the undo step gives the table back.
  }
  // Reached after an error too, so the window goes away and the undo step is closed either way.
  progreso.reset();
  CerrarPasoDeRelleno(t);
}

// The parameters are ignored and the position lives in the object: over two columns of three rows,
// start 1 and step 1 give 1, 2, 3 and then 4, 5, 6.
void TFillSequence::FillFunction(const ParametrosDeRelleno&, std::string& result) {
  result = TextoDeRelleno(GetSequenceInstance());
}

}  // namespace corvana
