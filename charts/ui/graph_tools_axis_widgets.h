// The small pieces the axis pages of the graph tools window are built from: named controls,
// tool-bar buttons with their pictures, the check box on a group's caption line and the
// pair of arrows that shifts an axis.
#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <functional>

class QCheckBox;
class QGroupBox;
class QSpinBox;
class QToolBar;
class QToolButton;
class QWidget;

namespace corvana {

// The limits both axis pages put on their tick counts, decimals and line widths.
inline constexpr int kTicksMinimosDelEje = 2;
inline constexpr int kTicksMaximosDelEje = 100;
inline constexpr int kDecimalesMaximosDelEje = 10;
inline constexpr int kEspesorMaximoDelEje = 5;

template <class T>
T* ConNombre(T* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

// A picture of a short text: horizontal, or upward when `vertical`.
QIcon IconoDeTexto(const QString& texto, bool vertical = false);

// A button of the tool bar with its hint and picture; `alPulsar` runs on the click.
QToolButton* BotonDeBarra(QToolBar* barra, const char* nombre, const QString& pista,
                          const QIcon& icono, std::function<void()> alPulsar);

// The check box that sits on the group's caption line, over the blanks the caption begins
// with.
QCheckBox* MarcaDelTitulo(QGroupBox* grupo, const char* nombre);

QSpinBox* CampoNumerico(QWidget* padre, const char* nombre, int minimo, int maximo);

// Two arrow buttons in a row (horizontal: left and right) or a column (vertical: up and
// down); `alPulsar` gets true for the right or the up arrow.
QWidget* Flechas(QWidget* padre, const char* nombre, Qt::Orientation orientacion,
                 const QString& pista, std::function<void(bool)> alPulsar);

}  // namespace corvana
