#include "data/ui/number_dialog.h"

#include <QtCore/QPointer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/ui/qt_text.h"
#include "texts/shared.h"

namespace corvana {

TFAgregarFilasDialog::TFAgregarFilasDialog(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      EdNumeroNuevasFilas(new QLineEdit(QStringLiteral("1"), this)),
      BitBtn1(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      BitBtn2(new QPushButton(QTexto(Texto::BotonCancelar), this)) {
  setObjectName(QStringLiteral("FAgregarFilasDialog"));
  EdNumeroNuevasFilas->setObjectName(QStringLiteral("EdNumeroNuevasFilas"));
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(BitBtn1);
  botones->addWidget(BitBtn2);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(EdNumeroNuevasFilas);
  capa->addLayout(botones);
}

void TFAgregarFilasDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  EdNumeroNuevasFilas->setFocus();
  EdNumeroNuevasFilas->selectAll();
}

TFAgregarFilasDialog& FAgregarFilasDialog() {
  // Kept for the run without a parent, so that no window's end takes it along.
  static QPointer<TFAgregarFilasDialog> dialogo;
  if (!dialogo) dialogo = new TFAgregarFilasDialog;
  return *dialogo;
}

}  // namespace corvana
