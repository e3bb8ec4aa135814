// The append of "Unir tablas > Verticalmente": the rows of a source table below the rows of
// the target, columns matched by label; a source column without a counterpart may come in as
// a new column. Cells are copied as stored, with their colours.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TGrilla;

// How a source column stands against the target: a same-labelled target column of the same
// type (checked), no same-labelled target column (unchecked, may be checked), or one of
// another type (unchecked and disabled: never appended).
enum class CondicionDeColumna { Marcada, Libre, Deshabilitada };

struct ColumnaParaAnexar {
  std::string etiqueta;
  CondicionDeColumna condicion = CondicionDeColumna::Libre;
};

// Every source column in order, labels compared without regard to letter case.
std::vector<ColumnaParaAnexar> ColumnasParaAnexar(const TGrilla& fuente, const TGrilla& destino);

struct TOpcionesAnexion {
  // One flag per source column, in order: checked in "Seleccione columnas".
  std::vector<bool> marcadas;
  bool cbSoloCasosActivos = false;  // "Solo casos activos"
  // The captions of the two windows, for the progress window.
  std::string captionFuente, captionDestino;
};

// Appends the source's rows (its active ones only with "Solo casos activos") below the
// target's, in one step: new target columns for the checked source columns without a
// same-labelled one, the checked columns' stored texts and cell colours (the target gets
// copies of its own), empty cells in every other target column, and the rows' active state
// (all active with "Solo casos activos"). A checked column whose target counterpart has
// another type gives nothing. Nothing happens, and false comes back, when nothing is checked
// or the source has no rows.
bool AnexarFilas(TGrilla& destino, const TGrilla& fuente, const TOpcionesAnexion& opciones);

}  // namespace corvana
