/*
 * Joins columns of other open tables to the destination table LD, one source table per round. A
 * run of FMetodo calls MetodoAlgoritmo, which shows the dialog again and again until it returns
 * something other than ResultadoOK. In each round a click on a table pairs the destination's key
 * columns with those of the source and offers the remaining columns. The pairing lives in
 * emparejamiento_, which is undone before another table is chosen, when the lists are refilled and
 * on cancelling, and is otherwise passed to UnirTablas.
 */
#include "datamgmt/ui/join_tables_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "datamgmt/ui/table_list.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

TFConcatenarLateralmenteDialog::TFConcatenarLateralmenteDialog(QWidget* parent)
    : QDialog(parent),
      ListBox1(new QListWidget(this)),
      btOtraTabla(new QPushButton(QTexto(Texto::UnirOtraTabla), this)),
      lbID(new QLineEdit(this)),
      lbCriteriosDeConcatenacion(new QListWidget(this)),
      CheckListBox1(new QListWidget(this)),
      PopupMenu1(new QMenu(this)),
      cbsobreescribir(new QCheckBox(QTexto(Texto::UnirSobrescribir), this)),
      cbCaseSensitive(new QCheckBox(QTexto(Texto::UnirSensibleATipografia), this)),
      btOk(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      BitBtn2(new QPushButton(QTexto(Texto::UnirSalir), this)),
      FMetodo(std::make_unique<TOperGen>()) {
  setObjectName(QStringLiteral("FConcatenarLateralmenteDialog"));
  setWindowTitle(QTexto(Texto::UnirCaption));
  PrepararVentanaDeUnion(*this);
  const std::pair<QWidget*, const char*> nombres[] = {
      {ListBox1, "ListBox1"},
      {btOtraTabla, "btOtraTabla"},
      {lbID, "lbID"},
      {lbCriteriosDeConcatenacion, "lbCriteriosDeConcatenacion"},
      {CheckListBox1, "CheckListBox1"},
      {PopupMenu1, "PopupMenu1"},
      {cbsobreescribir, "cbsobreescribir"},
      {cbCaseSensitive, "cbCaseSensitive"},
      {btOk, "btOk"},
      {BitBtn2, "BitBtn2"}};
  for (const auto& [w, nombre] : nombres) w->setObjectName(QString::fromLatin1(nombre));
  lbID->setToolTip(QTexto(Texto::UnirSufijoAyuda));
  CheckListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Stays off until ListBox1Click finds a complete pairing, because the join relies on a partner
  // for each key.
  btOk->setEnabled(false);
  btOk->setDefault(true);

  PopupMenu1->addAction(QTexto(Texto::UnirSeleccionarTodos), this,
                        &TFConcatenarLateralmenteDialog::SeleccionarTodos);
  PopupMenu1->addAction(QTexto(Texto::UnirDeseleccionarTodos), this,
                        &TFConcatenarLateralmenteDialog::DeseleccionarTodos);
  PopupMenu1->addAction(QTexto(Texto::UnirMarcarSeleccionados), this,
                        &TFConcatenarLateralmenteDialog::MarcarSeleccionados);
  PopupMenu1->addAction(QTexto(Texto::UnirDesmarcarSeleccionados), this,
                        &TFConcatenarLateralmenteDialog::DesmarcarSeleccionados);
  ConectarMenuEmergente(*CheckListBox1, *PopupMenu1);

  connect(ListBox1, &QListWidget::itemClicked, this,
          &TFConcatenarLateralmenteDialog::ListBox1Click);
  connect(btOtraTabla, &QPushButton::clicked, this,
          &TFConcatenarLateralmenteDialog::btOtraTablaClick);
  // The code given to done is what exec returns, and MetodoAlgoritmo compares it with ResultadoOK.
  // Closing with another code would end the loop without a join.
  connect(btOk, &QPushButton::clicked, this, [this] { done(ResultadoOK); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { done(ResultadoCancelar); });

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(ListBox1);
  izquierda->addWidget(btOtraTabla);
  auto* sufijo = new QLabel(QTexto(Texto::UnirSufijo), this);
  sufijo->setBuddy(lbID);
  izquierda->addWidget(sufijo);
  izquierda->addWidget(lbID);
  auto* centro = new QVBoxLayout;
  centro->addWidget(new QLabel(QTexto(Texto::UnirValidacionDeCriterios), this));
  centro->addWidget(lbCriteriosDeConcatenacion);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(new QLabel(QTexto(Texto::UnirSeleccioneColumnas), this));
  derecha->addWidget(CheckListBox1);
  derecha->addWidget(cbsobreescribir);
  derecha->addWidget(cbCaseSensitive);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda);
  cuerpo->addLayout(centro);
  cuerpo->addLayout(derecha);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btOk);
  botones->addWidget(BitBtn2);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addLayout(botones);

  ConfigurarMetodo();
}

TFConcatenarLateralmenteDialog::~TFConcatenarLateralmenteDialog() = default;

// The callback captures this, and the dialog owns FMetodo, so a run must not outlast the dialog.
void TFConcatenarLateralmenteDialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas};
  m.MethodTitle = TextoDe(Texto::UnirCriterioDeConcatenacion);
  m.SetYlabel(std::string(TextoDe(Texto::UnirVariablesDeConcatenacion)));
}

// Every round of the loop shows the window again, so the table list is fresh and nothing remains
// chosen from the previous join.
void TFConcatenarLateralmenteDialog::showEvent(QShowEvent* evento) {
  ListarTablas();
  QDialog::showEvent(evento);
}

void TFConcatenarLateralmenteDialog::ListarTablas() {
  // A choice made before is undone: the lists start again empty.
  emparejamiento_.Deshacer();
  CheckListBox1->clear();
  lbCriteriosDeConcatenacion->clear();
  btOk->setEnabled(false);
  LlenarListaDeTablas(*ListBox1, LD);
}

// Turns the selected Y names into column indexes of LD, in selection order. ListBox1Click depends
// on that order to line each key up with its matching flag. Without a destination the list is
// empty.
std::vector<int> TFConcatenarLateralmenteDialog::ClavesDelDestino() const {
  std::vector<int> claves;
  if (!LD) return claves;
  for (int i = 0; i < FMetodo->ListaY.Count(); ++i)
    claves.push_back(LD->IndiceDe(FMetodo->ListaY.Strings(i), 1));
  return claves;
}

void TFConcatenarLateralmenteDialog::ListBox1Click(QListWidgetItem* item) {
  // The former pairing is dropped before D changes, while it still refers to the table it was made
  // with.
  emparejamiento_.Deshacer();
  D = VentanaDelItem(item);
  if (!D || !LD) return;
  lbID->setText(QDesdeUtf8(SufijoPorDefecto(D->Caption())));
  lbCriteriosDeConcatenacion->clear();
  CheckListBox1->clear();
  const std::vector<int> claves = ClavesDelDestino();
  // There is one flag per key in the same order. If the second of two keys finds no partner, the
  // first is shown checked and the second unchecked, and the incomplete pairing then leaves the
  // column list empty.
  const std::vector<bool> emparejadas = emparejamiento_.Emparejar(*LD, claves, D->Tabla());
  for (std::size_t i = 0; i < claves.size(); ++i) {
    // The key list only shows the matching: its items take no click.
    auto* clave =
        new QListWidgetItem(QDesdeUtf8(LD->LeerEtiqueta(claves[i])), lbCriteriosDeConcatenacion);
    clave->setFlags(Qt::ItemIsEnabled);
    clave->setCheckState(emparejadas[i] ? Qt::Checked : Qt::Unchecked);
  }
  if (!emparejamiento_.Completo()) {
    const TablaDeVentana* destino = VentanaDeTabla(LD);
    // The destination is named by its window caption, or by its file name when no window shows it.
    Ui().Informacion(Formatear(Texto::UnirSinCorrespondencia,
                               destino ? destino->Caption() : LD->FFileName, D->Caption()));
    btOk->setEnabled(false);
    return;
  }
  btOk->setEnabled(true);
  const TGrilla& fuente = D->Tabla();
  const std::vector<int>& clavesFuente = emparejamiento_.ClavesFuente();
  for (int l = 1; l <= fuente.LeerNroCampos(); ++l) {
    // Source columns used as keys are not offered. In a source of 5 columns with keys 1 and 3, the
    // list holds 2, 4 and 5, all checked at first.
    if (std::find(clavesFuente.begin(), clavesFuente.end(), l) != clavesFuente.end()) continue;
    auto* columna = new QListWidgetItem(QDesdeUtf8(fuente.LeerEtiqueta(l)), CheckListBox1);
    columna->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    columna->setCheckState(Qt::Checked);
  }
}

void TFConcatenarLateralmenteDialog::btOtraTablaClick() {
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm()) principal->ActionAbrirTabla();
  // Opening a table can bring another window to the front, so the destination is activated again
  // before the lists are refilled. The refill discards the current pairing.
  ActivarDestino(LD);
  ListarTablas();
}

void TFConcatenarLateralmenteDialog::MarcarColumnas(bool marcar, bool soloSeleccionadas) {
  for (int i = 0; i < CheckListBox1->count(); ++i) {
    QListWidgetItem* item = CheckListBox1->item(i);
    if (!soloSeleccionadas || item->isSelected())
      item->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
  }
}

// Selecting here means ticking the check boxes; the highlighted rows stay as they are.
// Highlighting matters just for the two commands that pass true as the second argument.
void TFConcatenarLateralmenteDialog::SeleccionarTodos() { MarcarColumnas(true, false); }
void TFConcatenarLateralmenteDialog::DeseleccionarTodos() { MarcarColumnas(false, false); }
void TFConcatenarLateralmenteDialog::MarcarSeleccionados() { MarcarColumnas(true, true); }
void TFConcatenarLateralmenteDialog::DesmarcarSeleccionados() { MarcarColumnas(false, true); }

// Columns are identified by their label, so the item texts must remain the exact labels of the
// source table.
TOpcionesUnion TFConcatenarLateralmenteDialog::Opciones() const {
  TOpcionesUnion o;
  for (int i = 0; i < CheckListBox1->count(); ++i)
    if (CheckListBox1->item(i)->checkState() == Qt::Checked)
      o.marcadas.insert(Utf8DesdeQ(CheckListBox1->item(i)->text()));
  o.cbsobreescribir = cbsobreescribir->isChecked();
  o.cbCaseSensitive = cbCaseSensitive->isChecked();
  o.lbID = Utf8DesdeQ(lbID->text());
  return o;
}

void TFConcatenarLateralmenteDialog::MetodoAlgoritmo(TOperGen& operador) {
  // The loop runs once per run, whatever partitions the selection made.
  if (operador.AlgoritmoEjecutado) return;
  operador.AlgoritmoEjecutado = true;
  operador.Estado = 0;
  // Set beforehand so that the loop is entered; afterwards it holds the result of the latest exec.
  modalresult = ResultadoOK;
  while (modalresult == ResultadoOK) {
    LD = operador.FuenteDatos();
    if (!LD) break;
    modalresult = exec();
    if (modalresult != ResultadoOK) {
      emparejamiento_.Deshacer();
      break;
    }
    // The options are read after the dialog has closed, which works because its lists keep their
    // contents until the next showEvent clears them.
    UnirTablas(emparejamiento_, Opciones());
    btOk->setEnabled(false);
    // With a single table listed there is no other one left to join, so the loop ends instead of
    // showing the dialog again; with three it reopens. The two calls below still run, as the
    // condition is tested after them.
    if (ListBox1->count() == 1) modalresult = ResultadoCancelar;
    LD->AjustarAnchoColumnas();
    LD->actualizarbarraestado();
  }
  // Reached however the loop ends, after a join, a cancel or a missing data source.
  ActivarDestino(LD);
}

}  // namespace corvana
