// TFiller: writes one computed text into every cell of the active table's selection, column
// by column under a progress window, as one undo step. A filler only computes a cell's text
// (FillFunction); the walk, the parameters that name columns and the seeding live here, so
// that the distribution fillers and the time-series filler share them.
#pragma once

#include <string>
#include <vector>

#include "core/constants.h"
#include "core/numeric/random_generator.h"

namespace corvana {

class TGrilla;

// Item 0 is the random seed (an integer text; 0 keeps the random seeding), items 1 to 4 the
// parameters P1 to P4: each a number in the locale's format or the label of a column of the
// table, which stands for that column's cell in the row being filled.
using ParametrosDeRelleno = std::vector<std::string>;

// Item i of the list; an empty text when the list is shorter.
const std::string& ParametroDeRelleno(const ParametrosDeRelleno& p, std::size_t i);

class TFiller {
 public:
  // Fills the active table (lastdata); the generator is seeded at random.
  TFiller();
  virtual ~TFiller() = default;
  TFiller(const TFiller&) = delete;
  TFiller& operator=(const TFiller&) = delete;

  // Start P1 and step P2 (reals); raises ErrorDeConversion for texts that are no numbers.
  void InitSequence(const ParametrosDeRelleno& Parameters);
  // The next number of the sequence: the start, then one step more each time.
  double GetSequenceInstance();

  // The text for the cell (Fila, Columna); an empty text empties the cell.
  virtual void FillFunction(const ParametrosDeRelleno& Parameters, std::string& result);

  // Fills the selection with FillFunction's texts under a progress window captioned Titulo.
  // Any error (a seed that is no integer, a parameter that is neither a number nor a column
  // label, a floating-point fault) ends the fill silently; the cells written stay, and the
  // undo step taken first restores the table.
  void FillSelection(const std::string& Titulo, const ParametrosDeRelleno& Parameters);

  TRandGen va;
  int Columna = 0;
  int Fila = 0;
  // tdEntero gives every filled column 0 decimals.
  TTipoDato tipodato = tdReal;
  double FSequenceStart = 0;
  double FSequenceStep = 0;
  double FSequenceInstance = 0;

 protected:
  TGrilla* LaTabla;
  // Set for the first cell of a fill and whenever a parameter naming a column has taken the
  // cell of a new row: what a filler derived from the parameter texts is stale.
  bool FParametrosNuevos = true;
};

// The sequence from InitSequence's start by its step, running on across the columns.
class TFillSequence : public TFiller {
 public:
  void FillFunction(const ParametrosDeRelleno& Parameters, std::string& result) override;
};

// The number text a filler writes for a real value: general format, the locale's separator.
std::string TextoDeRelleno(double x);

}  // namespace corvana
