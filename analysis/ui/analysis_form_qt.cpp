#include "analysis/ui/analysis_form_qt.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include "core/services/globals.h"
#include "core/ui/font_growth.h"
#include "core/ui/qt_text.h"
#include "texts/shared.h"

namespace corvana {

FormularioQt::FormularioQt(QDialog* dialogo) : QObject(dialogo), dialogo_(dialogo) {}

void FormularioQt::Preparar(std::function<void()> ayuda) {
  ayuda_ = std::move(ayuda);
  const std::pair<QDialogButtonBox::StandardButton, IdTexto> textos[] = {
      {QDialogButtonBox::Ok, Texto::BotonAceptar},
      {QDialogButtonBox::Cancel, Texto::BotonCancelar},
      {QDialogButtonBox::Help, Texto::Ayuda},
  };
  for (QDialogButtonBox* caja : dialogo_->findChildren<QDialogButtonBox*>())
    for (const auto& [tipo, texto] : textos)
      if (QPushButton* boton = caja->button(tipo)) boton->setText(QTexto(texto));
  if (QPushButton* ayudaBtn = BotonDeAyuda())
    connect(ayudaBtn, &QPushButton::clicked, this, [this] {
      if (ayuda_) ayuda_();
    });
  // The wheel goes to the control under the mouse, so the filter watches the application
  // and keeps the events of this dialog's controls.
  qApp->installEventFilter(this);
}

QPushButton* FormularioQt::BotonDeAyuda() const {
  for (QDialogButtonBox* caja : dialogo_->findChildren<QDialogButtonBox*>())
    if (QPushButton* boton = caja->button(QDialogButtonBox::Help)) return boton;
  return nullptr;
}

void FormularioQt::HabilitarAyuda(bool habilitada) {
  if (QPushButton* boton = BotonDeAyuda()) boton->setEnabled(habilitada);
}

void FormularioQt::PresentarComoDialogo(const std::string& titulo) {
  dialogo_->setWindowTitle(QDesdeUtf8(titulo));
  dialogo_->setWindowFlags((dialogo_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  QWidget* principal =
      dialogo_->parentWidget() ? dialogo_->parentWidget()->window() : QApplication::activeWindow();
  if (principal && principal != dialogo_) {
    QRect marco = dialogo_->frameGeometry();
    marco.moveCenter(principal->frameGeometry().center());
    dialogo_->move(marco.topLeft());
  }
}

bool FormularioQt::MemoMouseWheelDown(unsigned shift) {
  if ((shift & ssCtrl) == 0) return false;
  cambiartamaniotipografia(dialogo_, shift, -1);
  return true;
}

bool FormularioQt::MemoMouseWheelUp(unsigned shift) {
  if ((shift & ssCtrl) == 0) return false;
  cambiartamaniotipografia(dialogo_, shift, 1);
  return true;
}

bool FormularioQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::Wheel) return false;
  auto* control = qobject_cast<QWidget*>(objeto);
  if (!control || control->window() != dialogo_) return false;
  auto* rueda = static_cast<QWheelEvent*>(evento);
  const unsigned shift = (rueda->modifiers() & Qt::ControlModifier) ? ssCtrl : 0u;
  const int delta = rueda->angleDelta().y();
  if (delta < 0) return MemoMouseWheelDown(shift);
  if (delta > 0) return MemoMouseWheelUp(shift);
  return false;
}

QDialogButtonBox* BotonesDeAnalisis(QDialog* dialogo) {
  auto* botones = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialogo);
  botones->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  botones->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
  botones->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("BitBtn3"));
  QObject::connect(botones, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
  return botones;
}

}  // namespace corvana
