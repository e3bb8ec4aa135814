#include "charts/ui/tool_controls_qt.h"

#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include "core/ui/qt_text.h"

namespace corvana {

namespace {

// A handler may rebind the control it runs from, so it runs from a copy.
void Correr(const TManejadorDeControl& manejador) {
  if (!manejador) return;
  const TManejadorDeControl copia = manejador;
  copia();
}

}  // namespace

EdicionQt::EdicionQt(QLineEdit* caja) : caja_(caja) {
  if (!caja) return;
  caja->installEventFilter(this);
  connect(caja, &QLineEdit::returnPressed, this, [this] { Correr(enter_); });
}

std::string EdicionQt::Text() const { return caja_ ? Utf8DesdeQ(caja_->text()) : std::string(); }

void EdicionQt::SetText(const std::string& texto) {
  if (caja_) caja_->setText(QDesdeUtf8(texto));
}

void EdicionQt::SeleccionarTodo() {
  if (!caja_) return;
  caja_->selectAll();
  caja_->setFocus();
}

void EdicionQt::SetVisible(bool visible) {
  if (caja_) caja_->setVisible(visible);
}

bool EdicionQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == caja_) {
    if (evento->type() == QEvent::FocusOut) Correr(salir_);
    if (evento->type() == QEvent::MouseButtonPress) Correr(pulsar_);
  }
  return QObject::eventFilter(objeto, evento);
}

NumericoQt::NumericoQt(QSpinBox* caja) : caja_(caja) {
  if (!caja) return;
  connect(caja, &QSpinBox::valueChanged, this, [this] {
    if (!desdeElCodigo_) Correr(cambiar_);
  });
}

int NumericoQt::Value() const { return caja_ ? caja_->value() : 0; }

void NumericoQt::SetValue(int valor) {
  if (!caja_) return;
  desdeElCodigo_ = true;
  caja_->setValue(valor);
  desdeElCodigo_ = false;
}

MarcaQt::MarcaQt(QCheckBox* caja) : caja_(caja) {
  if (caja) connect(caja, &QCheckBox::clicked, this, [this] { Correr(pulsar_); });
}

bool MarcaQt::Checked() const { return caja_ && caja_->isChecked(); }

void MarcaQt::SetChecked(bool marcado) {
  if (caja_) caja_->setChecked(marcado);
}

ListaQt::ListaQt(QComboBox* caja) : caja_(caja) {
  if (caja) connect(caja, &QComboBox::activated, this, [this] { Correr(cambiar_); });
}

void ListaQt::SetItems(const std::vector<std::string>& entradas) {
  if (!caja_) return;
  caja_->clear();
  for (const std::string& e : entradas) caja_->addItem(QDesdeUtf8(e));
  caja_->setCurrentIndex(-1);
}

int ListaQt::ItemIndex() const { return caja_ ? caja_->currentIndex() : -1; }

void ListaQt::SetItemIndex(int i) {
  if (caja_) caja_->setCurrentIndex(i);
}

}  // namespace corvana
