// One line per analysis command: the item's name, the dialog class and how it runs. A
// subsystem that adds its lines here removes the same items from the list of pending
// commands (shell/command_table.cpp).
#include "shell/analysis_commands.h"

#include "shell/ui/analysis_launch.h"
#include "stats/descriptive/ui/summary_measures_dialog.h"
#include "stats/sampling/ui/simple_random_sampling_dialog.h"

namespace corvana {

void RegistrarComandosDeAnalisis() {
  RegistrarAnalisis<TDescEstatDialog>(
      "ItemMedidasResumen",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TMASdialog>(
      "ItemMuestreoAleatorioSimple",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
}

}  // namespace corvana
