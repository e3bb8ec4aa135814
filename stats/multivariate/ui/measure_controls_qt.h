// The Qt forms of the measure-choice controls: a checkable QListWidget, a QGroupBox of radio
// buttons held by a QButtonGroup, and a QCheckBox. Each adapter wraps a widget that the
// dialog owns.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stats/multivariate/measure_controls.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;

namespace corvana {

class ListaDeVerificacionQt : public QObject, public ListaDeVerificacion {
 public:
  explicit ListaDeVerificacionQt(QListWidget* lista);
  void Llenar(const std::vector<std::string>& textos) override;
  int Count() const override;
  int ItemIndex() const override;
  void SetItemIndex(int i) override;
  bool Checked(int i) const override;
  void SetChecked(int i, bool marcado) override;
  bool ItemEnabled(int i) const override;
  void SetItemEnabled(int i, bool habilitado) override;
  void Repaint() override;
  void AlHacerClic(std::function<void()> accion) override;
  void AlMoverConFlechas(std::function<void()> accion) override;

 protected:
  // Up and Down mark the key so that the change of current item it makes runs the handler.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QListWidget* lista_;
  std::function<void()> clic_;
  std::function<void()> flechas_;
  bool conFlecha_ = false;
};

// The measure list as the matrix drives it, with the dialog's own handling run after the
// matrix's on every click and arrow move.
class ListaDeVerificacionEncadenadaQt final : public ListaDeVerificacion {
 public:
  ListaDeVerificacionEncadenadaQt(QListWidget* lista, std::function<void()> despues)
      : interior_(new ListaDeVerificacionQt(lista)), despues_(std::move(despues)) {}
  void Llenar(const std::vector<std::string>& textos) override { interior_->Llenar(textos); }
  int Count() const override { return interior_->Count(); }
  int ItemIndex() const override { return interior_->ItemIndex(); }
  void SetItemIndex(int i) override { interior_->SetItemIndex(i); }
  bool Checked(int i) const override { return interior_->Checked(i); }
  void SetChecked(int i, bool marcado) override { interior_->SetChecked(i, marcado); }
  bool ItemEnabled(int i) const override { return interior_->ItemEnabled(i); }
  void SetItemEnabled(int i, bool habilitado) override { interior_->SetItemEnabled(i, habilitado); }
  void Repaint() override { interior_->Repaint(); }
  void AlHacerClic(std::function<void()> accion) override {
    interior_->AlHacerClic(Encadenar(std::move(accion)));
  }
  void AlMoverConFlechas(std::function<void()> accion) override {
    interior_->AlMoverConFlechas(Encadenar(std::move(accion)));
  }

 private:
  std::function<void()> Encadenar(std::function<void()> accion) {
    return [accion = std::move(accion), this] {
      if (accion) accion();
      if (despues_) despues_();
    };
  }
  ListaDeVerificacionQt* interior_;  // owned by the list widget
  std::function<void()> despues_;
};

class GrupoDeOpcionesQt : public QObject, public GrupoDeOpciones {
 public:
  explicit GrupoDeOpcionesQt(QGroupBox* grupo);
  void Llenar(const std::vector<std::string>& textos) override;
  int ItemIndex() const override;
  void SetItemIndex(int i) override;
  bool Enabled() const override;
  void SetEnabled(bool habilitado) override;
  std::string Caption() const override;
  void SetCaption(const std::string& titulo) override;
  void AlHacerClic(std::function<void()> accion) override;

 private:
  QGroupBox* grupo_;
  QButtonGroup* botones_;
  std::function<void()> clic_;
};

class CasillaDeVerificacionQt : public CasillaDeVerificacion {
 public:
  explicit CasillaDeVerificacionQt(QCheckBox* casilla) : casilla_(casilla) {}
  bool Checked() const override;
  void SetChecked(bool marcada) override;
  bool Enabled() const override;
  void SetEnabled(bool habilitada) override;

 private:
  QCheckBox* casilla_;
};

}  // namespace corvana
