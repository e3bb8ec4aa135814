// The replicate structure of the arrays of the gene filter: the group sizes typed as one
// common size ("n") or one size per treatment ("n1,n2,.."), the group label each array
// gets from them, and the class code of each array from its label.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// The whole numbers of the trimmed text, split at blanks, commas, hyphens and semicolons;
// other tokens are ignored.
std::vector<int> TamanosDeGrupos(const std::string& texto);

// The group label ("1", "2", ...; empty for none) of each of k arrays. Nothing is labelled
// unless there is a size, every size is at least 1 and the largest is below k. One size:
// blocks of that many rows, the last may be shorter. Several: block i of size ni gets i;
// a block that does not fit stops the labelling there; rows left after all blocks get m + 1.
std::vector<std::string> EtiquetasDeGrupos(const std::vector<int>& r, int k);

// The class code of each array: the 0-based position of the first array with the same
// label. False (codes untouched) when an array has no label.
bool CodigosDeGrupos(const std::vector<std::string>& etiquetas, std::vector<int>& codigos);

}  // namespace corvana
