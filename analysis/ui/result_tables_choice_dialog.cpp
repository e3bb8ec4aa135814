#include "analysis/ui/result_tables_choice_dialog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/result_document.h"
#include "core/ui/qt_text.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

TFTablasResultadosSeleccionadorDialog::TFTablasResultadosSeleccionadorDialog(
    const std::vector<std::string>& nombres, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QTexto(Texto::GenerarTablasDeDatosDeResultados));
  setMinimumSize(336, 329);
  clTablas = new QListWidget(this);
  clTablas->setObjectName(QStringLiteral("clTablas"));
  for (const std::string& nombre : nombres) {
    auto* item = new QListWidgetItem(QDesdeUtf8(nombre), clTablas);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  btOK = new QPushButton(QTexto(Texto::BotonAceptar), this);
  btOK->setObjectName(QStringLiteral("btOK"));
  btOK->setDefault(true);
  btCancel = new QPushButton(QTexto(Texto::BotonCancelar), this);
  btCancel->setObjectName(QStringLiteral("btCancel"));
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btOK);
  botones->addWidget(btCancel);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(clTablas);
  columna->addLayout(botones);
}

std::vector<std::string> TFTablasResultadosSeleccionadorDialog::Elegidas() const {
  std::vector<std::string> elegidas;
  for (int k = 0; k < clTablas->count(); ++k)
    if (clTablas->item(k)->checkState() == Qt::Checked)
      elegidas.push_back(Utf8DesdeQ(clTablas->item(k)->text()));
  return elegidas;
}

void TFTablasResultadosSeleccionadorDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Centred on the main window, the window the dialog belongs to.
  const QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
  if (!principal) return;
  QRect marco = frameGeometry();
  marco.moveCenter(principal->frameGeometry().center());
  move(marco.topLeft());
}

void ElegirTablasADatos(TResultado& resultado) {
  const std::vector<std::string>& nombres = resultado.ListadeTablas;
  if (nombres.size() <= 1) {
    if (!nombres.empty()) resultado.TablasADatos.push_back(nombres.front());
    return;
  }
  TFTablasResultadosSeleccionadorDialog dialogo(nombres, QApplication::activeWindow());
  if (dialogo.exec() != QDialog::Accepted) return;
  resultado.TablasADatos = dialogo.Elegidas();
}

}  // namespace corvana
