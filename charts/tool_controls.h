// The controls of the graph tools window as a series binds them: an edit box, a spin edit,
// a check box, a list (combo box), a caption label and a track bar. A series stores the controls of
// its option panel, shows its values in them and hooks its handlers to their events; the tools
// window owns the controls, and adapters over its widgets (charts/ui/tool_controls_qt.h) implement
// these interfaces, so the chart model holds no widget.
//
// Binding follows one order: remove the control's handler (an empty function), store the
// control, show the value, then hook the handler, so that filling a control never writes
// back into the model. Setting a value from code never runs a handler of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "charts/movable_text.h"

namespace corvana {

using TManejadorDeControl = std::function<void()>;

class TControlDeEdicion : public TCajaDeTexto {
 public:
  virtual std::string Text() const = 0;
  // Selects the whole text and gives the box the focus, as a rejected input is shown.
  virtual void SeleccionarTodo() = 0;
  virtual void SetVisible(bool visible) = 0;
  // The Enter key, leaving the box and a click on it; an empty handler unhooks.
  virtual void AlPulsarEnter(TManejadorDeControl manejador) = 0;
  virtual void AlSalir(TManejadorDeControl manejador) = 0;
  virtual void AlPulsar(TManejadorDeControl manejador) = 0;
};

class TControlNumerico {
 public:
  virtual ~TControlNumerico() = default;
  virtual int Value() const = 0;
  virtual void SetValue(int valor) = 0;
  // A change of the value by the user.
  virtual void AlCambiar(TManejadorDeControl manejador) = 0;
  // The range and the step the user moves the value within, and whether the value may be
  // typed; controls whose range the model does not set keep their own.
  virtual void SetRango(int /*minimo*/, int /*maximo*/) {}
  virtual void SetIncremento(int /*paso*/) {}
  virtual void SetEscribible(bool /*escribible*/) {}
};

class TControlDeMarca {
 public:
  virtual ~TControlDeMarca() = default;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool marcado) = 0;
  // A click that toggles the box.
  virtual void AlPulsar(TManejadorDeControl manejador) = 0;
  // The box's caption, for the check boxes whose caption the model names.
  virtual void SetCaption(const std::string& /*texto*/) {}
};

class TControlDeLista {
 public:
  virtual ~TControlDeLista() = default;
  // Replaces the entries; none is chosen afterwards (index -1).
  virtual void SetItems(const std::vector<std::string>& entradas) = 0;
  // The chosen entry, from 0; -1 for none.
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int i) = 0;
  // The user chose another entry.
  virtual void AlCambiar(TManejadorDeControl manejador) = 0;
};

// The caption of an edit box, named after what the box holds.
class TControlDeEtiqueta {
 public:
  virtual ~TControlDeEtiqueta() = default;
  virtual void SetCaption(const std::string& texto) = 0;
  virtual void SetVisible(bool visible) = 0;
};

// A track bar that nudges a value: a position within a range, and a tag that tells which
// value it serves.
class TControlDeDesplazamiento {
 public:
  virtual ~TControlDeDesplazamiento() = default;
  virtual void SetRango(int minimo, int maximo) = 0;
  virtual int Position() const = 0;
  virtual void SetPosition(int posicion) = 0;
  virtual int Tag() const = 0;
  virtual void SetTag(int tag) = 0;
  virtual void SetVisible(bool visible) = 0;
  // The user moved the bar; the Enter key on it.
  virtual void AlCambiar(TManejadorDeControl manejador) = 0;
  virtual void AlPulsarEnter(TManejadorDeControl manejador) = 0;
};

}  // namespace corvana
