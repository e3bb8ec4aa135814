// TClaves: consecutive runs of a table's rows, each held as its last row. Run 1 starts at
// row 1 and each later run right after the end of the one before, so a run's start is never
// stored. The multi-key row sort keeps in it the runs that the keys sorted so far leave
// equal.
#pragma once

#include <vector>

namespace corvana {

class TClaves {
 public:
  int Count() const { return static_cast<int>(finales_.size()); }
  bool empty() const { return finales_.empty(); }
  // Appends a run that ends at the row.
  void Add(int final) { finales_.push_back(final); }
  void Clear() { finales_.clear(); }

  // The first row of run j (1-based): 1 for the first, the row after the previous run's end
  // for the others; -1 for a run that does not exist.
  int LeerInicial(int j) const;
  // The last row of run j; -1 for a run that does not exist.
  int LeerFinal(int j) const;
  // Sets the last row of run j when it exists.
  void GrabarFinal(int j, int v);

 private:
  std::vector<int> finales_;
};

}  // namespace corvana
