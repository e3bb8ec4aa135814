// The notice with its do-not-show-again box.
#include "shell/ui/notice_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "texts/shell.h"

namespace corvana {

TFPreferenciasDialog::TFPreferenciasDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FPreferenciasDialog"));
  setWindowTitle(QTexto(Texto::CmdAvisoTitulo));
  setModal(true);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  CheckBox1 = new QCheckBox(QTexto(Texto::CmdAvisoNoMostrarNuevamente), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(Label1, 1);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(CheckBox1);
  abajo->addStretch(1);
  abajo->addWidget(BitBtn1);
  capa->addLayout(abajo);
  setFixedSize(420, 160);
}

void MostrarAvisoConCasilla(const std::string& clave, const std::string& texto) {
  if (BuscarEnListaparametros(preferencias, clave).Verdadero) return;
  TFPreferenciasDialog dialogo;
  dialogo.Label1->setText(QDesdeUtf8(texto));
  dialogo.CheckBox1->setText(QTexto(Texto::CmdAvisoNoMostrarNuevamente));
  if (TFPreferenciasDialog::ejecutar)
    TFPreferenciasDialog::ejecutar(dialogo);
  else
    dialogo.exec();
  ActualizarPreferencias(clave, dialogo.CheckBox1->isChecked());
}

}  // namespace corvana
