// The drop-down list that a dialog hands to an engine which reads its choice (the term whose
// mean vectors are compared, for one): the item texts and the chosen item. A Qt dialog
// supplies an adapter of its combo box; tests use a list without a form.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class ListaDesplegable {
 public:
  virtual ~ListaDesplegable() = default;
  // Replaces the items by these texts, none chosen.
  virtual void Llenar(const std::vector<std::string>& textos) = 0;
  virtual int Count() const = 0;
  // 0-based and valid (callers check the range).
  virtual std::string Texto(int i) const = 0;
  // 0-based; -1 for none.
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int i) = 0;
};

}  // namespace corvana
