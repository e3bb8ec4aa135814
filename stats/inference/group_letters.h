// The names of the letter groups of the comparison lists: "A" ... "Z", then "AA", "AB", ...
#pragma once

#include <string>

namespace corvana {

// The name of letter column i, counted from 0.
std::string LetraDeGrupo(int i);

}  // namespace corvana
