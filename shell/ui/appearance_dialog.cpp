#include "shell/ui/appearance_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QVBoxLayout>

#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

namespace {

constexpr const char* kPreferenciaDeEstilo = "prf_AppearanceName";

}  // namespace

int PosicionDelEstilo(const QStringList& estilos, const QString& nombre) {
  for (qsizetype i = 0; i < estilos.size(); ++i)
    if (estilos[i].compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return 0;
}

TFSelectorDeAparienciasDialog::TFSelectorDeAparienciasDialog(QWidget* parent)
    : QDialog(parent), estilos_(QStyleFactory::keys()) {
  setObjectName(QStringLiteral("FSelectorDeAparienciasDialog"));
  setWindowTitle(QTexto(Texto::TituloSelectorDeApariencias));
  setModal(true);
  RadioGroup1 = new GrupoDeRadio(QString(), estilos_, 1, this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  const QString actual =
      QDesdeUtf8(BuscarEnListaparametros(preferencias, kPreferenciaDeEstilo).Rotulo);
  AparienciaActual = new QLineEdit(actual, this);
  AparienciaActual->setObjectName(QStringLiteral("AparienciaActual"));
  AparienciaActual->setReadOnly(true);
  RadioGroup1->SetItemIndex(PosicionDelEstilo(estilos_, actual));

  auto* botones = new QDialogButtonBox(this);
  OKBtn = botones->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = botones->addButton(QTexto(Texto::BotonCancelar), QDialogButtonBox::RejectRole);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(AparienciaActual);
  capa->addWidget(RadioGroup1, 1);
  capa->addWidget(botones);
}

void TFSelectorDeAparienciasDialog::accept() {
  const int i = RadioGroup1->ItemIndex();
  if (i >= 0 && i < estilos_.size())
    ActualizarPreferencias(kPreferenciaDeEstilo, Utf8DesdeQ(estilos_[i]));
  QDialog::accept();
  Ui().Informacion(std::string(TextoDe(Texto::CambiosAlReiniciar)));
}

void CambiarApariencia() {
  TFSelectorDeAparienciasDialog dialogo;
  dialogo.exec();
}

}  // namespace corvana
