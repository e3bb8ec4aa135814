#include "charts/ui/tool_controls_qt.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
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

void NumericoQt::SetRango(int minimo, int maximo) {
  if (!caja_) return;
  desdeElCodigo_ = true;
  caja_->setRange(minimo, maximo);
  desdeElCodigo_ = false;
}

void NumericoQt::SetIncremento(int paso) {
  if (caja_) caja_->setSingleStep(paso);
}

void NumericoQt::SetEscribible(bool escribible) {
  if (!caja_) return;
  caja_->setReadOnly(false);
  if (QLineEdit* linea = caja_->findChild<QLineEdit*>()) linea->setReadOnly(!escribible);
}

MarcaQt::MarcaQt(QCheckBox* caja) : caja_(caja) {
  if (caja) connect(caja, &QCheckBox::clicked, this, [this] { Correr(pulsar_); });
}

bool MarcaQt::Checked() const { return caja_ && caja_->isChecked(); }

void MarcaQt::SetChecked(bool marcado) {
  if (caja_) caja_->setChecked(marcado);
}

void MarcaQt::SetCaption(const std::string& texto) {
  if (caja_) caja_->setText(QDesdeUtf8(texto));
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

void EtiquetaQt::SetCaption(const std::string& texto) {
  if (etiqueta_) etiqueta_->setText(QDesdeUtf8(texto));
}

void EtiquetaQt::SetVisible(bool visible) {
  if (etiqueta_) etiqueta_->setVisible(visible);
}

DesplazamientoQt::DesplazamientoQt(QSlider* barra) : barra_(barra) {
  if (!barra) return;
  barra->installEventFilter(this);
  connect(barra, &QSlider::valueChanged, this, [this] {
    if (!desdeElCodigo_) Correr(cambiar_);
  });
}

void DesplazamientoQt::SetRango(int minimo, int maximo) {
  if (!barra_) return;
  desdeElCodigo_ = true;
  barra_->setRange(minimo, maximo);
  desdeElCodigo_ = false;
}

int DesplazamientoQt::Position() const { return barra_ ? barra_->value() : 0; }

void DesplazamientoQt::SetPosition(int posicion) {
  if (!barra_) return;
  desdeElCodigo_ = true;
  barra_->setValue(posicion);
  desdeElCodigo_ = false;
}

void DesplazamientoQt::SetVisible(bool visible) {
  if (barra_) barra_->setVisible(visible);
}

bool DesplazamientoQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == barra_ && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) Correr(enter_);
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace corvana
