#include "core/ui/radio_group.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QRadioButton>

namespace corvana {

GrupoDeRadio::GrupoDeRadio(const QString& titulo, const QStringList& items, int columnas,
                           QWidget* padre)
    : QGroupBox(titulo, padre), botones_(new QButtonGroup(this)) {
  auto* rejilla = new QGridLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* boton = new QRadioButton(items[i], this);
    botones_->addButton(boton, i);
    rejilla->addWidget(boton, i / columnas, i % columnas);
  }
  if (!items.isEmpty()) botones_->button(0)->setChecked(true);
  connect(botones_, &QButtonGroup::idClicked, this, &GrupoDeRadio::itemClicked);
}

int GrupoDeRadio::ItemIndex() const { return botones_->checkedId(); }

void GrupoDeRadio::SetItemIndex(int i) {
  if (QAbstractButton* b = botones_->button(i)) {
    b->setChecked(true);
    return;
  }
  // An exclusive group never unchecks its last checked button by itself.
  if (QAbstractButton* elegido = botones_->checkedButton()) {
    botones_->setExclusive(false);
    elegido->setChecked(false);
    botones_->setExclusive(true);
  }
}

void GrupoDeRadio::SetItems(const QStringList& items) {
  for (int i = 0; i < items.size(); ++i)
    if (QAbstractButton* b = botones_->button(i)) b->setText(items[i]);
}

}  // namespace corvana
