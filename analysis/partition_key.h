// How a record's value in a by-variable is written into a partition key. The selector's list
// of keys and the operator's key of a record are both built from these two functions, so a
// record always finds the key of its partition.
#pragma once

#include <cstddef>
#include <string>

#include "core/constants.h"

namespace corvana {

class TGrilla;

// The text left-padded with the character to the width, counted in characters (a packed
// date's marks take two bytes each in UTF-8 but one place in a key's width).
std::string RellenarIzquierda(std::string texto, std::size_t ancho, char relleno);

// The column's type for a key; undefined for an index that names no column of the table.
TTipoDato TipoDeClave(const TGrilla& tabla, int j);

// Record r's value in column j before padding: integers with no decimals and reals with the
// column's decimals (fixed notation, the decimal separator in force), categories as the
// table shows them, dates packed and left-padded with spaces to 8 characters; an empty text
// for an undefined column.
std::string ValorDeClave(const TGrilla& tabla, int j, int r);

// The value padded to the width, counted in characters: integers and dates with leading
// "0", reals with leading blanks, so that keys sort like values; categories and undefined
// columns unpadded.
std::string ParteDeClave(const TGrilla& tabla, int j, std::string valor, std::size_t ancho);

}  // namespace corvana
