// The work of one call of the frequency-table compute method: for every chosen variable in
// the active partition, its values read by type, its options asked of the dialog (or reused),
// its classes counted and its table written.
#pragma once

#include "stats/descriptive/frequency_table_options.h"

namespace corvana {

class TOperGen;

// The run's view of the options dialog, which is shown once per variable.
class TDialogoDeFrecuencias {
 public:
  virtual ~TDialogoDeFrecuencias() = default;
  // Fills the dialog with the automatic proposal for the variable and names it.
  virtual void Proponer(const TVariableDeFrecuencias& variable) = 0;
  // Shows the dialog modally; true on "Aceptar".
  virtual bool Mostrar() = 0;
  // The choices as they stand.
  virtual TOpcionesTablaDeFrecuencias Opciones() const = 0;
};

// One table per variable with valid values, written into the operator's result document;
// the first one sets AlgoritmoEjecutado. Once a table has been written, later variables
// reuse the options silently while "use automatic classes for all" is chosen. A variable
// whose dialog is cancelled is skipped.
void TablasDeFrecuencias(TOperGen& op, TDialogoDeFrecuencias& dialogo);

}  // namespace corvana
