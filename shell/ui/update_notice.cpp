// The notice on how to update.
#include "shell/ui/update_notice.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/ui/qt_text.h"
#include "shell/program_identity.h"
#include "shell/program_settings.h"
#include "texts/shell.h"

namespace corvana {

TFActualizar::TFActualizar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FActualizar"));
  setWindowTitle(QTexto(Texto::PantallaInicialActualizacion));
  Label1 = new QLabel(QTexto(Texto::InstruccionesDeActualizacion), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(QPixmap(QDesdeUtf8(RutaDeRecurso("actualizar.png"))));
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->installEventFilter(this);
  Button1 = new QPushButton(QDesdeUtf8(SitioWebDelPrograma), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setCursor(Qt::PointingHandCursor);
  connect(Button1, &QPushButton::clicked, this, [this] {
    AbrirSitioWeb();
    done(ResultadoAbortar);
  });

  auto* capa = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(Image1);
  arriba->addWidget(Label1, 1);
  capa->addLayout(arriba, 1);
  capa->addWidget(Button1);
  setFixedSize(520, 220);
}

bool TFActualizar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Image1 && evento->type() == QEvent::MouseButtonRelease) {
    AbrirSitioWeb();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void MostrarComoActualizar() {
  TFActualizar aviso;
  if (TFActualizar::ejecutar)
    TFActualizar::ejecutar(aviso);
  else
    aviso.exec();
}

}  // namespace corvana
