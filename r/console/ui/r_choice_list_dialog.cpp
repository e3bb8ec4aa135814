/*
 * Shows a list of texts and returns the chosen positions, in one of two modes fixed at
 * construction: check marks for several items, or the list's selection for one. ElegirDeListaR
 * wraps the whole cycle of building, showing and reading the dialog, so its callers deal only with
 * strings and indices.
 */
#include "r/console/ui/r_choice_list_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/ui/qt_text.h"
#include "texts/shared.h"

namespace corvana {

TDialogoDeListaR::TDialogoDeListaR(const std::string& titulo, const std::vector<std::string>& items,
                                   const std::vector<bool>& marcados, bool varios, QWidget* padre)
    : QDialog(padre), varios_(varios) {
  setObjectName(QStringLiteral("DialogoDeListaR"));
  setWindowTitle(QDesdeUtf8(titulo));
  auto* capa = new QVBoxLayout(this);
  lbItems = new QListWidget(this);
  lbItems->setObjectName(QStringLiteral("lbItems"));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Passing the list as parent appends the item and gives the list its ownership, so list
    // positions match those of `items`.
    auto* item = new QListWidgetItem(QDesdeUtf8(items[i]), lbItems);
    // `marcados` may be shorter than `items`; the items beyond its end start unchecked. In single
    // mode no check state is set, so no box is drawn.
    if (varios)
      item->setCheckState(i < marcados.size() && marcados[i] ? Qt::Checked : Qt::Unchecked);
  }
  // With the first row preselected, accepting at once yields position 0.
  if (!varios && lbItems->count() > 0) lbItems->setCurrentRow(0);
  capa->addWidget(lbItems, 1);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setText(QTexto(Texto::BotonAceptar));
  botones->button(QDialogButtonBox::Cancel)->setText(QTexto(Texto::BotonCancelar));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Double-clicking accepts only in single mode, where one click is already a full choice.
  if (!varios) connect(lbItems, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  capa->addWidget(botones);
}

// Reads the mark that fits the mode: with the first and third of three items checked, the result
// is 0 and 2.
std::vector<int> TDialogoDeListaR::Elegidos() const {
  std::vector<int> elegidos;
  for (int i = 0; i < lbItems->count(); ++i)
    if (varios_ ? lbItems->item(i)->checkState() == Qt::Checked : lbItems->item(i)->isSelected())
      elegidos.push_back(i);
  return elegidos;
}

// An empty result can mean cancelling or accepting with nothing chosen; the caller cannot tell
// them apart.
std::vector<int> ElegirDeListaR(const std::string& titulo, const std::vector<std::string>& items,
                                const std::vector<bool>& marcados, bool varios) {
  TDialogoDeListaR dialogo(titulo, items, marcados, varios);
  if (dialogo.exec() != QDialog::Accepted) return {};
  return dialogo.Elegidos();
}

}  // namespace corvana
