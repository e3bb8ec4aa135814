/*
 * Asks which treatment is the control and computes the efficiency indices against it. The
 * constructor builds a one-list dialog and configures the operator, which calls back into
 * MetodoAlgoritmo. That method has the operator identify the treatments, refills the list,
 * restores the earlier choice as far as possible, opens the dialog and passes the chosen row to
 * IndicesDeEficiencia. The member indicedelcontrol carries the choice from one call to the next
 * and is also updated by the list's signal.
 */
#include "stats/ecology/ui/pesticide_efficiency_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "stats/ecology/pesticide_efficiency.h"
#include "texts/ecology.h"
#include "texts/shared.h"

namespace corvana {

// Members are initialised in the order the header declares them, so GroupBox1 must stay ahead of
// lbGrupoControl, which takes it as parent.
TFEnsayosdepesticidasdialog::TFEnsayosdepesticidasdialog(QWidget* parent)
    : QDialog(parent),
      GroupBox1(new QGroupBox(QTexto(Texto::PestSeleccione), this)),
      lbGrupoControl(new QListWidget(GroupBox1)) {
  setObjectName(QStringLiteral("Ensayosdepesticidasdialog"));
  setWindowTitle(QTexto(Texto::PestTitulo));
  setModal(true);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  lbGrupoControl->setObjectName(QStringLiteral("lbGrupoControl"));
  auto* caja = new QVBoxLayout(GroupBox1);
  caja->addWidget(lbGrupoControl);
  connect(lbGrupoControl, &QListWidget::currentRowChanged, this,
          &TFEnsayosdepesticidasdialog::lbGrupoControlClick);
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(GroupBox1);
  principal->addWidget(botones);

  // Created after the button box, because the operator wires the buttons through this form
  // adapter.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::PestTitulo);
  m.MethodNickName = "IIx";
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
  m.SetYlabel(std::string(TextoDe(Texto::PestFechas)));
}

TFEnsayosdepesticidasdialog::~TFEnsayosdepesticidasdialog() { Metodo.reset(); }

void TFEnsayosdepesticidasdialog::lbGrupoControlClick() {
  // Row -1 means that no item is current, as in an empty list; the last valid choice is then kept.
  if (lbGrupoControl->currentRow() >= 0) indicedelcontrol = lbGrupoControl->currentRow();
}

void TFEnsayosdepesticidasdialog::MetodoAlgoritmo(TOperGen& op) {
  // Must come first: the list contents and the row numbers used below are positions in
  // ListaTratamientos.
  op.IdentificarTratamientosyGenerarIndices();
  const int tratamientos = op.ListaTratamientos.Count();
  // The dialog is new for each run, so the first partition finds item 0; a later one keeps
  // the previous choice, or its last item when it has fewer treatments. Filling the list
  // moves its current row, so the choice is read before.
  const int elegido = std::max(0, std::min(tratamientos - 1, indicedelcontrol));
  lbGrupoControl->clear();
  for (int i = 0; i < tratamientos; ++i)
    lbGrupoControl->addItem(QDesdeUtf8(op.ListaTratamientos.Strings(i)));
  // With 3 treatments and a remembered index of 4, elegido is 2. With no treatments it is 0, but
  // an empty list has no row to select, so its current row stays -1.
  lbGrupoControl->setCurrentRow(elegido);
  // Overwrites whatever the signal handler stored while the list was being refilled.
  indicedelcontrol = elegido;
  GroupBox1->setTitle(
      op.ClaveActiva().empty()
          ? QTexto(Texto::PestSeleccione)
          : QDesdeUtf8(Formatear(Texto::PestSeleccioneEn,
                                 op.GetEncabezamientoClaveActiva() + op.ClaveActiva())));
  // There is no test of AlgoritmoEjecutado here, so the question is put again on each call, with
  // the group title naming the active partition key if there is one.
  op.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (op.Estado != 0) return;
  const int control = lbGrupoControl->currentRow();
  // Accepting without a current row, as with an empty list, ends the call before anything is
  // computed.
  if (control < 0 || control >= tratamientos) return;
  indicedelcontrol = control;
  IndicesDeEficiencia(op, control);
  op.AlgoritmoEjecutado = true;
}

}  // namespace corvana
