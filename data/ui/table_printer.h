// Printing a table on a printer: the print dialog with "selection" offered, the page plan at
// the printer's resolution, and the drawing of the plan's pages.
#pragma once

#include <functional>

#include "data/window/print_plan.h"

class QFont;
class QPrinter;

namespace corvana {

class TGrilla;

// The print dialog: sets the printer up (which printer or file, the range) and says whether
// to print. Tests script it.
using DialogoDeImpresion = std::function<bool(QPrinter& impresora)>;
// The Qt form: the system print dialog with the "selection" range offered.
bool DialogoDeImpresionQt(QPrinter& impresora);

// The printer's paint rectangle and resolution, with the resolution of the table's grid.
PaginaDeImpresora PaginaDe(const QPrinter& impresora, const TGrilla& tabla);

// Draws every page of the plan as one document on the printer, in the table's fonts. The
// document is ended also when a page fails; a printer that cannot be opened or a failure
// midway is shown as an error. False when not everything was printed.
bool ImprimirPlan(const PlanDeImpresion& plan, const QFont& fuenteDeTabla, QPrinter& impresora);

// What TGrilla::Print does: the dialog, then the chosen range printed in a job titled with the
// table name. Cancel prints nothing.
void ImprimirTabla(const TGrilla& tabla, const DialogoDeImpresion& dialogo);

// Installs ImprimirTabla with the dialog as the tables' printing; the program does it at
// start-up with the Qt form.
void InstalarImpresionDeTablaQt(DialogoDeImpresion dialogo = DialogoDeImpresionQt);

}  // namespace corvana
