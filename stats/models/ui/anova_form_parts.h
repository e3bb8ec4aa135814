// What the analysis-of-variance forms (univariate and multivariate) share: the lists and texts
// of their pages and the "Otro" level box, filling the model page from the variable selection,
// the interaction terms of the factors, the refill of a term choice, and showing the form and
// its refusals. Each form passes its own widgets, which keep their names.
#pragma once

#include <QtCore/QString>
#include <string>
#include <vector>

#include "core/resource_strings.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace corvana {

class TOperGen;

// A list named `nombre` with the hint `pista`.
QListWidget* ListaConPista(QWidget* padre, const char* nombre, IdTexto pista);
// A text named `nombre` whose lines do not wrap.
QPlainTextEdit* TextoSinAjuste(QWidget* padre, const char* nombre);

// The box of a level typed with "Otro", untitled: its check box `casilla` and the level's text
// `nivel`, which starts as 0, the locale's decimal separator and `decimales`.
struct TCajaOtro {
  QGroupBox* grupo;
  QCheckBox* casilla;
  QLineEdit* nivel;
};
TCajaOtro CajaOtro(QWidget* padre, const char* casilla, const char* nivel, const char* decimales);

// The text's lines as they stand (a final line break gives a last empty line).
std::vector<std::string> LineasDelTexto(const QPlainTextEdit& memo);
// The lines that hold more than blanks, as they stand.
std::vector<std::string> LineasConContenido(const std::vector<std::string>& lineas);
// The lines as one text, one a line, without a final line break.
QString TextoDeLineas(const std::vector<std::string>& lineas);
// The item texts of the list in row order: the selected ones, or all of them.
std::vector<std::string> TextosDeItems(const QListWidget& lista, bool soloElegidos);

// The model page of a new selection: the factors and the covariates in their lists, the model
// text one of them a line, and the interactions button shown only with two factors or more.
void LlenarPaginaDelModelo(TOperGen& op, QListWidget& factores, QListWidget& covariables,
                           QPlainTextEdit& modelo, QPushButton& interacciones);
// Appends the lines to the model text, each ending in a line break.
void AgregarLineasAlModelo(QPlainTextEdit& modelo, const std::vector<std::string>& lineas);
// The interaction terms that the generator form gives for the selected factors, or for all of
// them when none is selected.
std::vector<std::string> TerminosDeInteraccion(const QListWidget& factores);
// Refills the term choice with `terminos` without signalling; the chosen index stays where the
// list still reaches it, else none is chosen.
void RellenarTerminos(QComboBox& combo, const std::vector<std::string>& terminos);

// Shows the form modally, first noting in `seleccionCambiada` whether the variable selection
// has changed since it was last filled; true for "Aceptar".
bool MostrarFormularioDelModelo(QDialog& formulario, TOperGen& op, bool& seleccionCambiada);
// Shows each refusal as an error box, keeping it as the operator's error message; true when
// there is none.
bool SinRechazos(TOperGen& op, const std::vector<std::string>& mensajes);

}  // namespace corvana
