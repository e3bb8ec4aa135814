// The three controls a dialog hands to a distance matrix so that it drives the choice of a
// measure: the checkable measure list, the group of transformations and the
// standardised-data box. The Qt dialogs supply adapters (stats/multivariate/ui/); the
// matrix sees only these interfaces.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvana {

class ListaDeVerificacion {
 public:
  virtual ~ListaDeVerificacion() = default;
  // Replaces the items by these texts, unchecked and enabled.
  virtual void Llenar(const std::vector<std::string>& textos) = 0;
  virtual int Count() const = 0;
  // 0-based; -1 for none.
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int i) = 0;
  virtual bool Checked(int i) const = 0;
  virtual void SetChecked(int i, bool marcado) = 0;
  virtual bool ItemEnabled(int i) const = 0;
  virtual void SetItemEnabled(int i, bool habilitado) = 0;
  virtual void Repaint() = 0;
  // The owner takes over a click on the list, and an Up or Down key once the current item
  // has moved.
  virtual void AlHacerClic(std::function<void()> accion) = 0;
  virtual void AlMoverConFlechas(std::function<void()> accion) = 0;
};

class GrupoDeOpciones {
 public:
  virtual ~GrupoDeOpciones() = default;
  virtual void Llenar(const std::vector<std::string>& textos) = 0;
  // 0-based; -1 for none.
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int i) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool habilitado) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& titulo) = 0;
  virtual void AlHacerClic(std::function<void()> accion) = 0;
};

class CasillaDeVerificacion {
 public:
  virtual ~CasillaDeVerificacion() = default;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool marcada) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool habilitada) = 0;
};

}  // namespace corvana
