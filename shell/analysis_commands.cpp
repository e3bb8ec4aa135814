// One line per analysis command: the item's name, the dialog class and how it runs. A
// subsystem that adds its lines here removes the same items from the list of pending
// commands (shell/command_table.cpp).
#include "shell/analysis_commands.h"

#include "shell/ui/analysis_launch.h"
#include "stats/descriptive/ui/summary_measures_dialog.h"
#include "stats/tests/ui/irwin_fisher_dialog.h"
#include "stats/tests/ui/mann_whitney_dialog.h"
#include "stats/tests/ui/proportions_calculator_dialog.h"
#include "stats/tests/ui/runs_test_dialog.h"
#include "stats/tests/ui/wald_wolfowitz_dialog.h"

namespace corvana {

void RegistrarComandosDeAnalisis() {
  RegistrarAnalisis<TDescEstatDialog>(
      "ItemMedidasResumen",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TTestRachasDialog>(
      "ItemPruebaDeRachas",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TMannWitneyDialog>(
      "ItemWilcoxonMannWhitneyU",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TWaldWolfowitzDialog>(
      "ItemWaldWolfowitz",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TIrwinFisherDialog>(
      "ItemIrwinFisher",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TFDiferenciaDeProporciones>(
      "ItemDiferenciaDeProporciones", {.uso = Uso::Conservado, .selector = 0, .fin = Fin::Ninguno});
}

}  // namespace corvana
