// What the graph tools window does to an axis's cut lines from the text the user typed, one
// entry per line: Apply's step that keeps the readable lines and makes the axis's list hold
// exactly them, the lines at every tick, and the restyling of applied entries.
#pragma once

#include <string>
#include <vector>

#include "charts/drawing_tools.h"

namespace corvana {

class TEje;
class TPuntosDeCorte;

// The grey of a new line; a new band takes the palette's colour 5.
inline constexpr TColor kColorDeLineaNueva = 0x808080;
inline constexpr int kColorDeBandaNueva = 5;

// Whether Apply keeps the memo line: a number in the locale's own form, a date, a blank line,
// a shape starting with an upper-case "E" or "R", or two such numbers or dates separated by
// ";" (leading ";" skipped before each).
bool LineaDeCorteLegible(const std::string& linea);

// Apply's cut-line step: the memo lines kept (unreadable and blank lines gone); the list
// loses the entries no line names and gains, from the last line to the first, every line it
// lacks, with a width-1 pen in colorDeBanda for a band and grey otherwise. Texts compare
// without letter case.
std::vector<std::string> AplicarLineasDeCorte(const std::vector<std::string>& memo,
                                              TPuntosDeCorte& lista, TColor colorDeBanda);

// The lines at every tick of the axis but its first, in fixed notation with the scale's
// decimals + 2; none for fewer than two ticks.
std::vector<std::string> LineasEnLosTicks(TEje& eje);

// The pens of the applied entries whose text is the line, wherever they stand in the list;
// none when no entry has it.
std::vector<TPen*> PlumasDeLinea(TPuntosDeCorte& lista, const std::string& linea);

}  // namespace corvana
