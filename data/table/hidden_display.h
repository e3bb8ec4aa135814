// The table's display hidden while a long run goes over its cells: moving the selection and
// writing cells then neither repaint the grid nor make the window recompute its status line
// for every cell. The display shows again when the run ends, however it ends.
#pragma once

#include "data/table/grilla.h"

namespace corvana {

struct DisplayOculto {
  explicit DisplayOculto(TGrilla& t) : tabla(t) { tabla.hide(); }
  ~DisplayOculto() { tabla.show(); }
  DisplayOculto(const DisplayOculto&) = delete;
  DisplayOculto& operator=(const DisplayOculto&) = delete;
  TGrilla& tabla;
};

}  // namespace corvana
