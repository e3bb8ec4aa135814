#include "data/table/row_runs.h"

namespace corvana {

int TClaves::LeerInicial(int j) const {
  if (j < 1 || j > Count()) return -1;
  if (j == 1) return 1;
  return finales_[static_cast<std::size_t>(j - 2)] + 1;
}

int TClaves::LeerFinal(int j) const {
  if (j < 1 || j > Count()) return -1;
  return finales_[static_cast<std::size_t>(j - 1)];
}

void TClaves::GrabarFinal(int j, int v) {
  if (j >= 1 && j <= Count()) finales_[static_cast<std::size_t>(j - 1)] = v;
}

}  // namespace corvana
