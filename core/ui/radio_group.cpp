#include "core/ui/radio_group.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

#include "core/ui/qt_text.h"

namespace corvana {

QGroupBox* GrupoDeOpciones(QWidget* padre, const char* nombre, Texto titulo,
                           std::span<const Texto> items, int columnas, QButtonGroup*& botones) {
  auto* caja = new QGroupBox(QTexto(titulo), padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  botones = new QButtonGroup(caja);
  auto* rejilla = new QGridLayout(caja);
  int i = 0;
  for (Texto item : items) {
    auto* boton = new QRadioButton(QTexto(item), caja);
    botones->addButton(boton, i);
    rejilla->addWidget(boton, i / columnas, i % columnas);
    ++i;
  }
  if (botones->button(0)) botones->button(0)->setChecked(true);
  return caja;
}

QGroupBox* GrupoDeOpciones(QWidget* padre, const char* nombre, Texto titulo,
                           std::initializer_list<Texto> items, int columnas,
                           QButtonGroup*& botones) {
  return GrupoDeOpciones(padre, nombre, titulo, std::span<const Texto>(items.begin(), items.size()),
                         columnas, botones);
}

}  // namespace corvana
