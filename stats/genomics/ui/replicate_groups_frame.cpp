/*
 * Keeps the grid of arrays and their group labels in step with the text of group sizes.
 * LlenarArreglos sets the rows, a change in Edit1 recomputes r and rewrites the label column, and
 * Etiquetas reads the labels back from the cells, so an edit made directly in the grid counts
 * until Edit1 changes again.
 */
#include "stats/genomics/ui/replicate_groups_frame.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/ui/qt_text.h"
#include "stats/genomics/replicate_groups.h"
#include "texts/genomics.h"

namespace corvana {

TIndentificadorGruposVariables::TIndentificadorGruposVariables(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("idgrupos"));
  auto* titulo = new QLabel(QTexto(Texto::GenesRepeticiones), this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Starts with the fixed row alone, so there are zero arrays until LlenarArreglos is called.
  Grilla = new QTableWidget(1, 2, this);
  Grilla->setObjectName(QStringLiteral("Grilla"));
  Grilla->horizontalHeader()->setVisible(false);
  Grilla->verticalHeader()->setVisible(false);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(titulo);
  capa->addWidget(Edit1);
  capa->addWidget(Grilla);
  connect(Edit1, &QLineEdit::textChanged, this, [this](const QString&) { Edit1Change(); });
}

void TIndentificadorGruposVariables::LlenarArreglos(const std::vector<std::string>& arreglos) {
  // Row 0 is the grid's fixed row; the arrays follow.
  Grilla->setRowCount(static_cast<int>(arreglos.size()) + 1);
  for (int i = 0; i < static_cast<int>(arreglos.size()); ++i) {
    Grilla->setItem(i + 1, 0, new QTableWidgetItem(QDesdeUtf8(arreglos[static_cast<std::size_t>(i)])));
    Grilla->setItem(i + 1, 1, new QTableWidgetItem(QString()));
  }
  r.clear();
}

std::vector<std::string> TIndentificadorGruposVariables::Etiquetas() const {
  std::vector<std::string> etiquetas;
  for (int i = 1; i < Grilla->rowCount(); ++i) {
    const QTableWidgetItem* celda = Grilla->item(i, 1);
    // A cell without an item yields an empty label, which keeps one entry per array, in grid
    // order.
    etiquetas.push_back(celda != nullptr ? celda->text().trimmed().toStdString() : std::string());
  }
  return etiquetas;
}

void TIndentificadorGruposVariables::Edit1Change() {
  // The fixed row does not count: with 5 rows k is 4, and labels 0 to 3 go to rows 1 to 4.
  const int k = Grilla->rowCount() - 1;
  r = TamanosDeGrupos(Edit1->text().trimmed().toStdString());
  const std::vector<std::string> etiquetas = EtiquetasDeGrupos(r, k);
  for (int i = 0; i < k; ++i) {
    QTableWidgetItem* celda = Grilla->item(i + 1, 1);
    // QTableWidget has no item for a cell never filled, so one is created here; the table takes
    // ownership.
    if (celda == nullptr) Grilla->setItem(i + 1, 1, celda = new QTableWidgetItem);
    celda->setText(QDesdeUtf8(etiquetas[static_cast<std::size_t>(i)]));
  }
}

}  // namespace corvana
