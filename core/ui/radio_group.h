// A radio group as the forms build it: a titled box whose radio buttons are numbered from 0
// in a button group, laid out in rows of a given number of columns, the first one chosen.
#pragma once

#include <initializer_list>
#include <span>

#include "core/resource_strings.h"

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace corvana {

// The box, named `nombre`; `botones` receives its button group.
QGroupBox* GrupoDeOpciones(QWidget* padre, const char* nombre, Texto titulo,
                           std::span<const Texto> items, int columnas, QButtonGroup*& botones);
QGroupBox* GrupoDeOpciones(QWidget* padre, const char* nombre, Texto titulo,
                           std::initializer_list<Texto> items, int columnas,
                           QButtonGroup*& botones);

}  // namespace corvana
