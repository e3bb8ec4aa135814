// TEjes: the Y axes of a plot frame, in order, each under its number; the list owns them
// and always holds the first one.
#pragma once

#include "charts/axis.h"
#include "data/table/text_list.h"

namespace corvana {

class TCanvas;
class TCoordenadas;

class TEjes : public ListaDeTextos<TEjeY> {
 public:
  explicit TEjes(TCoordenadas* marco) : MisCoordenadas(marco) {}
  ~TEjes();
  TEjes(const TEjes&) = delete;
  TEjes& operator=(const TEjes&) = delete;

  TEjeY* GetEje(int i) const { return Objeto(i); }
  void SetFItemIndex(int i);
  // The current axis: entry FItemIndex, the index raised to 0 when negative; the first axis
  // for an index beyond the list.
  TEjeY* EjeActual();
  // A new Y axis, on the left when it makes the count odd, else on the right.
  TEjeY* AddEje();
  // Moves the axis's series to the first axis and releases it; the first axis stays.
  void DeleteEje(int j);
  void Show(TCanvas& canvas);

  TCoordenadas* MisCoordenadas;
  int FItemIndex = 0;
};

}  // namespace corvana
