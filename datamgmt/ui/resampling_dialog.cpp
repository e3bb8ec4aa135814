/*
 * Collects the settings of a resampling and runs it for the operator. On each showing, showEvent
 * identifies the groups and finds the smallest non-empty one, whose size RgTipoRemuestreoClick
 * offers as the sample size of the random schemes. MetodoAlgoritmo then waits for the user, and an
 * accepted dialog hands Opciones to Remuestrear. The check list keeps its own rule, that the
 * samples item is not combined with the statistics, through handlers that block the list's signals
 * while they change it.
 */
#include "datamgmt/ui/resampling_dialog.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string>

#include "analysis/ui/analysis_form_qt.h"
#include "core/numeric/integer_vector.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "datamgmt/resampling_run.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

QLineEdit* CampoDeRemuestreo(const char* nombre, const QString& texto, QWidget* padre) {
  auto* e = new QLineEdit(texto, padre);
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

// The field moves into the box, so hiding the box hides the field too; RgTipoRemuestreoClick
// relies on this.
QGroupBox* CajaConCampo(const char* nombre, IdTexto titulo, QLineEdit* campo, QWidget* padre) {
  auto* caja = new QGroupBox(QTexto(titulo), padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  auto* l = new QVBoxLayout(caja);
  campo->setParent(caja);
  l->addWidget(campo);
  return caja;
}

}  // namespace

TFRemuestreoDialog::TFRemuestreoDialog(QWidget* parent)
    : QDialog(parent),
      RgTipoRemuestreo(new GrupoDeRadio(
          QTexto(Texto::RemuestreoMetodo),
          {QTexto(Texto::RemuestreoBootstrap), QTexto(Texto::RemuestreoJackknife),
           QTexto(Texto::RemuestreoConReposicion), QTexto(Texto::RemuestreoSinReposicion)},
          1, this)),
      EdMuestrasBootstrap(CampoDeRemuestreo("EdMuestrasBootstrap", QStringLiteral("250"), this)),
      edTamanoMuestral(CampoDeRemuestreo("edTamanoMuestral", QStringLiteral("10"), this)),
      edSemilla(CampoDeRemuestreo("edSemilla", QString(), this)),
      CheckListGuardar(new QListWidget(this)),
      PopupGuardar(new QMenu(this)) {
  setObjectName(QStringLiteral("FRemuestreoDialog"));
  setWindowTitle(QTexto(Texto::RemuestreoCaption));
  setModal(true);
  RgTipoRemuestreo->setObjectName(QStringLiteral("RgTipoRemuestreo"));
  RgTipoRemuestreo->SetItemIndex(0);
  gbNumeroDeMuestras = CajaConCampo("gbNumeroDeMuestras", Texto::RemuestreoNumeroDeMuestras,
                                    EdMuestrasBootstrap, this);
  gbTamanioMuestral =
      CajaConCampo("gbTamanioMuestral", Texto::RemuestreoTamanioMuestral, edTamanoMuestral, this);
  gbGuardar = new QGroupBox(QTexto(Texto::RemuestreoGuardar), this);
  gbGuardar->setObjectName(QStringLiteral("gbGuardar"));
  CheckListGuardar->setObjectName(QStringLiteral("CheckListGuardar"));
  CheckListGuardar->setParent(gbGuardar);
  (new QVBoxLayout(gbGuardar))->addWidget(CheckListGuardar);
  // The row numbers are used later as ItemMuestras, ItemMedia and the positions of guardar, so the
  // order of ItemsDeGuardar matters. The loops that start at 1 also count on ItemMuestras being
  // row 0.
  for (IdTexto t : ItemsDeGuardar()) {
    auto* item = new QListWidgetItem(QTexto(t), CheckListGuardar);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  // This default is set before itemChanged is connected, so building the list does not run the
  // exclusion handler.
  CheckListGuardar->item(ItemMedia)->setCheckState(Qt::Checked);
  PopupGuardar->setObjectName(QStringLiteral("PopupGuardar"));
  PopupGuardar->addAction(QTexto(Texto::RemuestreoSeleccionarTodos), this,
                          &TFRemuestreoDialog::SeleccionarTodos);
  PopupGuardar->addAction(QTexto(Texto::RemuestreoLimpiarTodos), this,
                          &TFRemuestreoDialog::LimpiarTodos);
  CheckListGuardar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(CheckListGuardar, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupGuardar->popup(CheckListGuardar->mapToGlobal(p)); });
  connect(CheckListGuardar, &QListWidget::itemChanged, this,
          &TFRemuestreoDialog::CheckListGuardarClickCheck);
  connect(RgTipoRemuestreo, &GrupoDeRadio::itemClicked, this,
          &TFRemuestreoDialog::RgTipoRemuestreoClick);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* semilla = new QHBoxLayout;
  auto* rotulo = new QLabel(QTexto(Texto::RemuestreoSemilla), this);
  rotulo->setBuddy(edSemilla);
  semilla->addWidget(rotulo);
  semilla->addWidget(edSemilla);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(RgTipoRemuestreo);
  izquierda->addWidget(gbNumeroDeMuestras);
  izquierda->addWidget(gbTamanioMuestral);
  izquierda->addLayout(semilla);
  izquierda->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda);
  cuerpo->addWidget(gbGuardar);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
  // SetItemIndex(0) ran before the click handler was connected, so the boxes are matched to the
  // first scheme here. Both group boxes must exist by this point.
  RgTipoRemuestreoClick(0);
}

// The operator's callback captures this, so the operator is destroyed before the dialog starts to
// come apart.
TFRemuestreoDialog::~TFRemuestreoDialog() { FMetodo.reset(); }

void TFRemuestreoDialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "muestreo";
  m.MethodNickName = "RMBJ";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::RemuestreoTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::RemuestreoVariable)));
  m.SetXlabel(std::string(TextoDe(Texto::RemuestreoCriterio)));
}

void TFRemuestreoDialog::showEvent(QShowEvent* evento) {
  TOperGen& m = *FMetodo;
  // Cleared first, so that a showing without a data source does not offer the size of an earlier
  // table.
  tamaniomuestralmaximoparamuestreosinreposicion = 0;
  if (m.FuenteDatos()) {
    m.ListaTratamientos.SetSorted(false);
    // Must run before the loop, which reads the index vector attached to each group.
    m.IdentificarTratamientosyGenerarIndices();
    // The largest int marks that no group has been counted yet. Groups of 12, 0 and 7 rows give 7,
    // because the empty one is skipped; if every group is empty the mark survives and the size
    // stays 0.
    int menor = std::numeric_limits<int>::max();
    for (int t = 0; t < m.ListaTratamientos.Count(); ++t)
      if (const TVectorEntero* v = m.ListaTratamientos.Objects(t); v && v->Count() > 0)
        menor = std::min(menor, v->Count());
    if (menor != std::numeric_limits<int>::max())
      tamaniomuestralmaximoparamuestreosinreposicion = menor;
  }
  // Runs after the size is known, so a random scheme kept from the last showing gets the new
  // value. It also replaces what was typed in that field before.
  RgTipoRemuestreoClick(RgTipoRemuestreo->ItemIndex());
  QDialog::showEvent(evento);
}

// The cast relies on the radio items following the order of TMetodoRemuestreo. With a smallest
// group of 7, choosing a random scheme shows both boxes and writes "7" in the size field;
// Jackknife hides both, and Bootstrap shows just the number of samples.
void TFRemuestreoDialog::RgTipoRemuestreoClick(int item) {
  const auto metodo = static_cast<TMetodoRemuestreo>(item);
  const bool aleatorio = metodo == TMetodoRemuestreo::AleatorioConReposicion ||
                         metodo == TMetodoRemuestreo::AleatorioSinReposicion;
  gbNumeroDeMuestras->setVisible(metodo != TMetodoRemuestreo::Jackknife);
  gbTamanioMuestral->setVisible(aleatorio);
  if (aleatorio)
    edTamanoMuestral->setText(QString::number(tamaniomuestralmaximoparamuestreosinreposicion));
}

// Changing the check state raises itemChanged, so callers hold a QSignalBlocker on the list while
// they use this.
void TFRemuestreoDialog::Marcar(int item, bool marcado) {
  CheckListGuardar->item(item)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Runs after the change, so the states read here are the new ones. While the samples item is
// unchecked any mix of statistics is accepted. Checking it clears the rows from 1 on; checking a
// statistic while it is checked undoes that statistic, so the samples item wins until the user
// unchecks it.
void TFRemuestreoDialog::CheckListGuardarClickCheck(QListWidgetItem* item) {
  // Without this the changes below would enter this handler again. The list's model still notifies
  // the view, so the boxes are repainted.
  const QSignalBlocker bloqueo(CheckListGuardar);
  const bool muestras = CheckListGuardar->item(ItemMuestras)->checkState() == Qt::Checked;
  if (!muestras) return;
  if (CheckListGuardar->row(item) == ItemMuestras) {
    for (int i = 1; i < NumeroDeItemsGuardar; ++i) Marcar(i, false);
  } else {
    item->setCheckState(Qt::Unchecked);
  }
}

void TFRemuestreoDialog::SeleccionarTodos() {
  const QSignalBlocker bloqueo(CheckListGuardar);
  // Selecting everything means the statistics; the samples item has to be off or the exclusion
  // rule would be broken, as the handler does not run here.
  Marcar(ItemMuestras, false);
  for (int i = 1; i < NumeroDeItemsGuardar; ++i) Marcar(i, true);
}

void TFRemuestreoDialog::LimpiarTodos() {
  const QSignalBlocker bloqueo(CheckListGuardar);
  for (int i = 0; i < NumeroDeItemsGuardar; ++i) Marcar(i, false);
}

TOpcionesRemuestreo TFRemuestreoDialog::Opciones() const {
  TOpcionesRemuestreo o;
  o.metodo = static_cast<TMetodoRemuestreo>(std::clamp(RgTipoRemuestreo->ItemIndex(), 0, 3));
  // The three fields travel as the text typed; nothing is converted to a number here.
  o.EdMuestrasBootstrap = Utf8DesdeQ(EdMuestrasBootstrap->text());
  o.edTamanoMuestral = Utf8DesdeQ(edTamanoMuestral->text());
  o.edSemilla = Utf8DesdeQ(edSemilla->text());
  for (int i = 0; i < NumeroDeItemsGuardar; ++i)
    o.guardar[static_cast<std::size_t>(i)] = CheckListGuardar->item(i)->checkState() == Qt::Checked;
  return o;
}

void TFRemuestreoDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Shown every time the algorithm runs: once per partition.
  operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  // Set for a cancelled dialog as well; Estado is what tells the two outcomes apart. Opciones can
  // be read after exec returns because closing the dialog leaves its widgets in place.
  operador.AlgoritmoEjecutado = true;
  if (operador.Estado != 0) return;
  Remuestrear(operador, Opciones());
}

}  // namespace corvana
