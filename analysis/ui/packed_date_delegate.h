// Draws list items whose texts hold packed dates (a day number between two marks) with
// those dates written in the short date format; the stored texts are unchanged.
#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace corvana {

class DelegadoDeFechasEmpaquetadas final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& valor, const QLocale& locale) const override;
};

}  // namespace corvana
