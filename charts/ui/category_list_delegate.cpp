/*
 * Passes each row's text through FechasDesempaquetadas for display and fixes the row height; the
 * items' own data stays as stored.
 */
#include "charts/ui/category_list_delegate.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>

#include "core/services/date_helpers.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

constexpr int kAltoDeFila = 15;

class DelegadoDeCategorias final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& valor, const QLocale&) const override {
    return QDesdeUtf8(FechasDesempaquetadas(Utf8DesdeQ(valor.toString())));
  }
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    // The base hint still supplies the width, so a long text can widen its row.
    return {QStyledItemDelegate::sizeHint(opcion, indice).width(), kAltoDeFila};
  }
};

}  // namespace

void PrepararListaDeCategorias(QListWidget& lista) {
  // A view does not own its delegate; having the list as parent is what deletes it.
  lista.setItemDelegate(new DelegadoDeCategorias(&lista));
}

}  // namespace corvana
