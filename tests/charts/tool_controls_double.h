// Stand-ins for the tools window's controls: they keep what the model shows in them and let
// a test act as the user (type, press Enter, leave, click, move a bar).
#pragma once

#include <string>

#include "charts/tool_controls.h"

namespace corvana::prueba {

class EdicionDePrueba final : public TControlDeEdicion {
 public:
  std::string Text() const override { return texto; }
  void SetText(const std::string& t) override { texto = t; }
  void SeleccionarTodo() override { seleccionada = true; }
  void SetVisible(bool v) override { visible = v; }
  void AlPulsarEnter(TManejadorDeControl m) override { enter = std::move(m); }
  void AlSalir(TManejadorDeControl m) override { salir = std::move(m); }
  void AlPulsar(TManejadorDeControl m) override { pulsar = std::move(m); }

  // The user types the text and presses Enter.
  void Escribir(const std::string& t) {
    texto = t;
    if (enter) enter();
  }
  bool Enganchada() const { return enter && salir; }

  std::string texto;
  bool visible = false;
  bool seleccionada = false;
  TManejadorDeControl enter, salir, pulsar;
};

class EtiquetaDePrueba final : public TControlDeEtiqueta {
 public:
  void SetCaption(const std::string& t) override { texto = t; }
  void SetVisible(bool v) override { visible = v; }
  std::string texto;
  bool visible = false;
};

class BarraDePrueba final : public TControlDeDesplazamiento {
 public:
  void SetRango(int a, int b) override {
    minimo = a;
    maximo = b;
  }
  int Position() const override { return posicion; }
  void SetPosition(int p) override { posicion = p; }
  int Tag() const override { return tag; }
  void SetTag(int t) override { tag = t; }
  void SetVisible(bool v) override { visible = v; }
  void AlCambiar(TManejadorDeControl m) override { cambiar = std::move(m); }
  void AlPulsarEnter(TManejadorDeControl m) override { enter = std::move(m); }

  // The user drags the bar to the position.
  void Mover(int p) {
    posicion = p;
    if (cambiar) cambiar();
  }

  int minimo = 0, maximo = 0, posicion = 0, tag = -1;
  bool visible = false;
  TManejadorDeControl cambiar, enter;
};

class MarcaDePrueba final : public TControlDeMarca {
 public:
  bool Checked() const override { return marcada; }
  void SetChecked(bool m) override { marcada = m; }
  void SetCaption(const std::string& t) override { texto = t; }
  void AlPulsar(TManejadorDeControl m) override { pulsar = std::move(m); }

  // The user clicks the box.
  void Pulsar() {
    marcada = !marcada;
    if (pulsar) pulsar();
  }

  bool marcada = false;
  std::string texto;
  TManejadorDeControl pulsar;
};

}  // namespace corvana::prueba
