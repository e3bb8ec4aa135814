/*
 * Base-26 letters without a zero: 25 gives Z, 26 gives AA.
 */
#include "stats/inference/group_letters.h"

namespace corvana {

std::string LetraDeGrupo(int i) {
  std::string s;
  for (++i; i > 0; i = (i - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (i - 1) % 26));
  return s;
}

}  // namespace corvana
