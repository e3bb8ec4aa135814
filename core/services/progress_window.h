// The progress window of long operations: a main bar and a second bar for very long inner
// loops. Moving the main bar is also where the window events get processed, since long
// computations run on the one thread of the program. The bookkeeping lives here; drawing
// goes through the ProgressView of the UI services.
#pragma once

#include <memory>
#include <string>

#include "core/ui_services.h"

namespace corvana {

class TBarradeProgreso {
 public:
  TBarradeProgreso();

  // The window is shown and captioned by its user; cerrar hides it.
  void Show();
  // Hides the window as it stands, for a user whose bar need not be filled first.
  void Hide();
  void setCaption(const std::string& titulo);

  int min() const { return min1_; }
  int max() const { return max1_; }
  // The positions the bar shows: every one below a range of 100, else the multiples of this
  // step, about 5 % of the range.
  int PasoDeRefresco() const { return max1_ < 100 ? 1 : paso1_; }
  int min2() const { return min2_; }
  int max2() const { return max2_; }
  int posicion() const { return Fposicion; }
  int posicion2() const { return Fposicion2; }
  int MostrarCadaTantoPorciento() const { return Fmuestreo; }
  int MostrarCadaTantoPorciento2() const { return Fmuestreo2; }

  void setmin(int v);
  void setmax(int v);
  void Setmin2(int v);
  void setmax2(int v);
  // The bar moves, and the window events run, about every 5 % of the range (every step
  // below a range of 100).
  void setposicion(int v);
  // Only while max2 exceeds MaxValueParaSegundaBarra; the bar moves and is repainted every
  // frecuenciademuestreo2 steps and at the end, without processing events.
  void setposicion2(int v);
  // The stored percentage sets the refresh step; the main bar's own redrawing keeps its 5 %.
  void setMostrarCadaTantoPorciento(int p);
  void setMostrarCadaTantoPorciento2(int p);

  void next() { setposicion(Fposicion + 1); }
  // Fills the main bar, repaints it and hides the window, which stays for another phase.
  void cerrar();
  void reset();

  // The short names other parts of the program use.
  int getmax() const { return max(); }
  int getposicion() const { return posicion(); }
  void setfm(int p) { setMostrarCadaTantoPorciento(p); }

  int MaxValueParaSegundaBarra = 150000;

 private:
  void AjustarAltura();

  int Fmuestreo = 0;
  int Fposicion = 0;
  int Fposicion2 = 0;
  int Fmuestreo2 = 0;
  int frecuenciademuestreo = 1;
  int frecuenciademuestreo2 = 1;
  // The main bar's refresh step, about 5 % of its range: kept with the range, as the bar of a
  // long loop is moved once per step of it.
  int paso1_ = 5;

  // The ranges as the bars hold them.
  int min1_ = 0;
  int max1_ = 100;
  int min2_ = 0;
  int max2_ = 100;
  std::unique_ptr<ProgressView> vista_;
};

}  // namespace corvana
