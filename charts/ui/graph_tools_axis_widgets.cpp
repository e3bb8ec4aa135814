#include "charts/ui/graph_tools_axis_widgets.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <algorithm>

namespace corvana {

namespace {

constexpr int kLadoDelIcono = 16;
// Pixels between a caption's box and its first letter.
constexpr int kSeparacionDeLaMarca = 2;

// The groups' property that moves their caption right, in pixels.
constexpr const char* kCorrimientoDelTitulo = "corrimientoDelTitulo";

// The style of the groups whose caption line holds a check box: the caption (and the gap the
// frame leaves for it) moves right by the group's kCorrimientoDelTitulo.
class EstiloDeGrupoConMarca final : public QProxyStyle {
 public:
  // One for the program, made at its first use and owned by the application.
  static EstiloDeGrupoConMarca* Instancia() {
    static QPointer<EstiloDeGrupoConMarca> estilo;
    if (!estilo) {
      estilo = new EstiloDeGrupoConMarca;
      estilo->setParent(qApp);
    }
    return estilo;
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* opcion,
                       SubControl parte, const QWidget* w) const override {
    QRect r = QProxyStyle::subControlRect(control, opcion, parte, w);
    if (control == CC_GroupBox && parte == SC_GroupBoxLabel && w)
      r.translate(w->property(kCorrimientoDelTitulo).toInt(), 0);
    return r;
  }
};

QRect RotuloDelGrupo(const QGroupBox& grupo) {
  QStyleOptionGroupBox titulo;
  titulo.initFrom(&grupo);
  titulo.text = grupo.title();
  titulo.textAlignment = grupo.alignment();
  titulo.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  return grupo.style()->subControlRect(QStyle::CC_GroupBox, &titulo, QStyle::SC_GroupBoxLabel,
                                       &grupo);
}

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
  marca->resize(marca->sizeHint());
  // The box goes in the blanks that begin the caption, ending just before its first letter and
  // level with the caption; where the blanks are narrower than the box, the caption moves
  // right to make the room.
  const QString texto = grupo->title();
  qsizetype blancos = 0;
  while (blancos < texto.size() && texto[blancos].isSpace()) ++blancos;
  const int anchoDeLosBlancos = grupo->fontMetrics().horizontalAdvance(texto.left(blancos));
  QStyleOptionButton opcion;
  opcion.initFrom(marca);
  const QRect caja = marca->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, marca);
  const QRect rotulo = RotuloDelGrupo(*grupo);
  const int falta = caja.right() + 1 + kSeparacionDeLaMarca - rotulo.left() - anchoDeLosBlancos;
  if (falta > 0) {
    grupo->setProperty(kCorrimientoDelTitulo, falta);
    grupo->setStyle(EstiloDeGrupoConMarca::Instancia());
  }
  const int letra = RotuloDelGrupo(*grupo).left() + anchoDeLosBlancos;
  marca->move(std::max(0, letra - kSeparacionDeLaMarca - caja.right() - 1),
              std::max(0, rotulo.center().y() - caja.center().y()));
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
