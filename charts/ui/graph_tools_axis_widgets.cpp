#include "charts/ui/graph_tools_axis_widgets.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace corvana {

namespace {

constexpr int kLadoDelIcono = 16;
constexpr int kMargenDeLaMarca = 6;

}  // namespace

QIcon IconoDeTexto(const QString& texto, bool vertical) {
  QPixmap imagen(kLadoDelIcono, kLadoDelIcono);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPixelSize(texto.size() > 2 ? kLadoDelIcono / 2 : kLadoDelIcono - 4);
  fuente.setBold(true);
  pintor.setFont(fuente);
  if (vertical) {
    pintor.translate(kLadoDelIcono / 2.0, kLadoDelIcono / 2.0);
    pintor.rotate(-90);
    pintor.translate(-kLadoDelIcono / 2.0, -kLadoDelIcono / 2.0);
  }
  pintor.drawText(imagen.rect(), Qt::AlignCenter, texto);
  return QIcon(imagen);
}

QToolButton* BotonDeBarra(QToolBar* barra, const char* nombre, const QString& pista,
                          const QIcon& icono, std::function<void()> alPulsar) {
  auto* boton = ConNombre(new QToolButton(barra), nombre);
  boton->setToolTip(pista);
  boton->setIcon(icono);
  QObject::connect(boton, &QToolButton::clicked, boton,
                   [alPulsar = std::move(alPulsar)] { alPulsar(); });
  barra->addWidget(boton);
  return boton;
}

QCheckBox* MarcaDelTitulo(QGroupBox* grupo, const char* nombre) {
  auto* marca = ConNombre(new QCheckBox(grupo), nombre);
  marca->move(kMargenDeLaMarca, 0);
  marca->raise();
  return marca;
}

QSpinBox* CampoNumerico(QWidget* padre, const char* nombre, int minimo, int maximo) {
  auto* campo = ConNombre(new QSpinBox(padre), nombre);
  campo->setRange(minimo, maximo);
  return campo;
}

QWidget* Flechas(QWidget* padre, const char* nombre, Qt::Orientation orientacion,
                 const QString& pista, std::function<void(bool)> alPulsar) {
  auto* flechas = ConNombre(new QWidget(padre), nombre);
  flechas->setToolTip(pista);
  auto* capa = new QBoxLayout(
      orientacion == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, flechas);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  const bool horizontal = orientacion == Qt::Horizontal;
  for (const bool adelante : {false, true}) {
    auto* flecha = new QToolButton(flechas);
    flecha->setArrowType(horizontal ? (adelante ? Qt::RightArrow : Qt::LeftArrow)
                                    : (adelante ? Qt::UpArrow : Qt::DownArrow));
    flecha->setAutoRepeat(true);
    flecha->setToolTip(pista);
    QObject::connect(flecha, &QToolButton::clicked, flechas,
                     [alPulsar, adelante] { alPulsar(adelante); });
    // Up first in a column.
    if (horizontal || adelante)
      capa->insertWidget(horizontal ? capa->count() : 0, flecha);
    else
      capa->addWidget(flecha);
  }
  return flechas;
}

}  // namespace corvana
