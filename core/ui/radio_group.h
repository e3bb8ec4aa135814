// A radio group: a titled box whose items are numbered from 0, the first one chosen at
// first. A click on an item reports its number; choosing an item from code reports nothing.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QGroupBox>

class QButtonGroup;

namespace corvana {

class GrupoDeRadio final : public QGroupBox {
  Q_OBJECT

 public:
  GrupoDeRadio(const QString& titulo, const QStringList& items, int columnas, QWidget* padre);

  // -1 when no item is chosen.
  int ItemIndex() const;
  // A number of no item (-1) leaves no item chosen.
  void SetItemIndex(int i);
  // Renames the items in order, keeping the choice.
  void SetItems(const QStringList& items);

 signals:
  void itemClicked(int i);

 private:
  QButtonGroup* botones_;
};

}  // namespace corvana
