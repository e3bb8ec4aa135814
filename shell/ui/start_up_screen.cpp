#include "shell/ui/start_up_screen.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "shell/program_identity.h"
#include "shell/program_settings.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

namespace {

QLabel* Rotulo(QWidget* padre, const char* nombre, const QString& texto, int puntos) {
  auto* rotulo = new QLabel(texto, padre);
  rotulo->setObjectName(QLatin1String(nombre));
  QFont fuente = rotulo->font();
  fuente.setPointSize(puntos);
  rotulo->setFont(fuente);
  rotulo->setStyleSheet(QStringLiteral("color: white;"));
  return rotulo;
}

}  // namespace

TStartUpScreen::TStartUpScreen(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("StartUpScreen"));
  setWindowTitle(QTexto(Texto::PantallaInicialTitulo));
  setStyleSheet(QStringLiteral("TStartUpScreen { background: white; }"));

  Fondo = new QLabel(this);
  Fondo->setScaledContents(true);
  Panel = new QFrame(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setStyleSheet(QStringLiteral("QFrame#Panel { background: black; }"));
  Panel->setFixedSize(560, 300);

  auto* capa = new QVBoxLayout(Panel);
  const QString producto = QTexto(Texto::TituloAplicacion);
  capa->addWidget(Rotulo(Panel, "LbProducto", producto, 28));
  LbNumeroDeVersion = Rotulo(Panel, "LbNumeroDeVersion", {}, 10);
  lbActualizacion =
      Rotulo(Panel, "lbActualizacion", QTexto(Texto::PantallaInicialActualizacion), 10);
  LbCorreoElectronico = Rotulo(Panel, "LbCorreoElectronico", QDesdeUtf8(SitioWebDelPrograma), 10);
  LbCorreoElectronico->setCursor(Qt::PointingHandCursor);
  capa->addWidget(LbNumeroDeVersion);
  capa->addWidget(lbActualizacion);
  capa->addWidget(LbCorreoElectronico);
  capa->addWidget(Rotulo(Panel, "LbAnio", QTexto(Texto::PantallaInicialAnio), 10));
  OKBtn = new QPushButton(QTexto(Texto::BotonAceptar), Panel);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->hide();
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  for (QLabel* rotulo : {lbActualizacion, LbNumeroDeVersion, LbCorreoElectronico})
    rotulo->installEventFilter(this);

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setSingleShot(true);
  Timer->setInterval(2200);
  connect(Timer, &QTimer::timeout, this, &QDialog::accept);
}

void TStartUpScreen::showEvent(QShowEvent* evento) {
  setGeometry(miScreenRect);
  Fondo->setGeometry(rect());
  if (!miScreenBitmap.isNull()) Fondo->setPixmap(QPixmap::fromImage(miScreenBitmap));
  // Centred, rounded towards minus infinity as integer division of non-negative sizes is.
  const int arriba = (height() - Panel->height()) >= 0 ? (height() - Panel->height()) / 2
                                                       : -((Panel->height() - height() + 1) / 2);
  const int izquierda = (width() - Panel->width()) >= 0 ? (width() - Panel->width()) / 2
                                                        : -((Panel->width() - width() + 1) / 2);
  Panel->move(izquierda, arriba);
  lbActualizacion->setText(QDesdeUtf8(TextoDeActualizacion()));
  LbNumeroDeVersion->setText(QDesdeUtf8(TextoDeVersion()));
  Timer->start();
  QDialog::showEvent(evento);
}

void TStartUpScreen::keyPressEvent(QKeyEvent*) { accept(); }

bool TStartUpScreen::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease) {
    if (objeto == LbCorreoElectronico)
      AbrirSitioWeb();
    else
      accept();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana
