// The tools window's widgets as the chart model binds them: adapters of a line edit, a spin
// box, a check box, a combo box, a label and a slider to the control interfaces of
// charts/tool_controls.h. An adapter does not own its widget and does nothing once the widget is
// gone.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "charts/tool_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

namespace corvana {

class EdicionQt final : public QObject, public TControlDeEdicion {
 public:
  explicit EdicionQt(QLineEdit* caja);
  std::string Text() const override;
  void SetText(const std::string& texto) override;
  void SeleccionarTodo() override;
  void SetVisible(bool visible) override;
  void AlPulsarEnter(TManejadorDeControl manejador) override { enter_ = std::move(manejador); }
  void AlSalir(TManejadorDeControl manejador) override { salir_ = std::move(manejador); }
  void AlPulsar(TManejadorDeControl manejador) override { pulsar_ = std::move(manejador); }

 protected:
  // Leaving the box and a press on it.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPointer<QLineEdit> caja_;
  TManejadorDeControl enter_, salir_, pulsar_;
};

class NumericoQt final : public QObject, public TControlNumerico {
 public:
  explicit NumericoQt(QSpinBox* caja);
  int Value() const override;
  void SetValue(int valor) override;
  void AlCambiar(TManejadorDeControl manejador) override { cambiar_ = std::move(manejador); }
  void SetRango(int minimo, int maximo) override;
  void SetIncremento(int paso) override;
  void SetEscribible(bool escribible) override;

 private:
  QPointer<QSpinBox> caja_;
  TManejadorDeControl cambiar_;
  bool desdeElCodigo_ = false;
};

class MarcaQt final : public QObject, public TControlDeMarca {
 public:
  explicit MarcaQt(QCheckBox* caja);
  bool Checked() const override;
  void SetChecked(bool marcado) override;
  void SetCaption(const std::string& texto) override;
  void AlPulsar(TManejadorDeControl manejador) override { pulsar_ = std::move(manejador); }

 private:
  QPointer<QCheckBox> caja_;
  TManejadorDeControl pulsar_;
};

class ListaQt final : public QObject, public TControlDeLista {
 public:
  explicit ListaQt(QComboBox* caja);
  void SetItems(const std::vector<std::string>& entradas) override;
  int ItemIndex() const override;
  void SetItemIndex(int i) override;
  void AlCambiar(TManejadorDeControl manejador) override { cambiar_ = std::move(manejador); }

 private:
  QPointer<QComboBox> caja_;
  TManejadorDeControl cambiar_;
};

class EtiquetaQt final : public TControlDeEtiqueta {
 public:
  explicit EtiquetaQt(QLabel* etiqueta) : etiqueta_(etiqueta) {}
  void SetCaption(const std::string& texto) override;
  void SetVisible(bool visible) override;

 private:
  QPointer<QLabel> etiqueta_;
};

// Enter on the slider is seen by an event filter; moves made from code run no handler.
class DesplazamientoQt final : public QObject, public TControlDeDesplazamiento {
 public:
  explicit DesplazamientoQt(QSlider* barra);
  void SetRango(int minimo, int maximo) override;
  int Position() const override;
  void SetPosition(int posicion) override;
  int Tag() const override { return tag_; }
  void SetTag(int tag) override { tag_ = tag; }
  void SetVisible(bool visible) override;
  void AlCambiar(TManejadorDeControl manejador) override { cambiar_ = std::move(manejador); }
  void AlPulsarEnter(TManejadorDeControl manejador) override { enter_ = std::move(manejador); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPointer<QSlider> barra_;
  TManejadorDeControl cambiar_, enter_;
  int tag_ = 0;
  bool desdeElCodigo_ = false;
};

}  // namespace corvana
