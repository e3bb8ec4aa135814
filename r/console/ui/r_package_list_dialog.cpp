/*
 * Lists R's repositories and packages as checkable items and installs the packages the user
 * checks. The first show fills both lists through Mostrar; a change in the repositories sends the
 * new choice to R and reloads the packages through actualizarlista, and checking a package updates
 * the install queue. The queue holds names, and lalista turns a name into its row in R, so
 * installing depends on the last listing read. The flag llenando_ is raised while code fills or
 * clears the lists, so that the resulting item signals are not taken for user clicks.
 */
#include "r/console/ui/r_package_list_dialog.h"

#include <QtGui/QAction>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "r/console/r_package_list.h"
#include "r/r_connector.h"
#include "r/ui/text_lines_qt.h"
#include "texts/console.h"

namespace corvana {

TRFpackageListDialog::TRFpackageListDialog(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("RFpackageListDialog"));
  setWindowTitle(QTexto(Texto::TituloInstalarPaquetes));
  auto* capa = new QVBoxLayout(this);
  auto* listas = new QHBoxLayout;
  gbPaquetes = new QGroupBox(QTexto(Texto::GrupoPaquetes), this);
  gbPaquetes->setObjectName(QStringLiteral("gbPaquetes"));
  auto* capaPaquetes = new QVBoxLayout(gbPaquetes);
  auto* busqueda = new QHBoxLayout;
  busqueda->addWidget(new QLabel(QTexto(Texto::EtiquetaBuscar), gbPaquetes));
  Edit1 = new QLineEdit(gbPaquetes);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  busqueda->addWidget(Edit1, 1);
  capaPaquetes->addLayout(busqueda);
  clPaquetes = new QListWidget(gbPaquetes);
  clPaquetes->setObjectName(QStringLiteral("clPaquetes"));
  capaPaquetes->addWidget(clPaquetes, 1);
  listas->addWidget(gbPaquetes, 1);
  gbRespositorios = new QGroupBox(QTexto(Texto::GrupoRepositorios), this);
  gbRespositorios->setObjectName(QStringLiteral("gbRespositorios"));
  auto* capaRepositorios = new QVBoxLayout(gbRespositorios);
  clRepositorios = new QListWidget(gbRespositorios);
  clRepositorios->setObjectName(QStringLiteral("clRepositorios"));
  capaRepositorios->addWidget(clRepositorios);
  listas->addWidget(gbRespositorios);
  capa->addLayout(listas, 1);
  ActionInstalarPaquetes = new QAction(QTexto(Texto::CmdInstalarPaquetesSeleccionados), this);
  ActionInstalarPaquetes->setObjectName(QStringLiteral("ActionInstalarPaquetes"));
  ActionInstalarPaquetes->setEnabled(false);
  BitBtn1 = new QPushButton(ActionInstalarPaquetes->text(), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setEnabled(false);
  capa->addWidget(BitBtn1);
  Mensajes = new QTextEdit(this);
  Mensajes->setObjectName(QStringLiteral("Mensajes"));
  Mensajes->setVisible(false);
  capa->addWidget(Mensajes);
  // Wraps the hidden editor so that the R calls can write their messages there. As a member it is
  // destroyed before QWidget's destructor deletes the editor.
  mensajes_ = std::make_unique<LineasDeEditor>(*Mensajes);
  // The action holds the enabled state and the button copies it, while a click travels the other
  // way and triggers the action. Code that allows or forbids installing should therefore change
  // only the action.
  connect(ActionInstalarPaquetes, &QAction::changed, this,
          [this] { BitBtn1->setEnabled(ActionInstalarPaquetes->isEnabled()); });
  connect(BitBtn1, &QPushButton::clicked, ActionInstalarPaquetes, &QAction::trigger);
  connect(ActionInstalarPaquetes, &QAction::triggered, this,
          [this] { ActionInstalarPaquetesExecute(); });
  connect(clRepositorios, &QListWidget::itemChanged, this, [this] {
    if (!llenando_) RepositorioMarcado();
  });
  connect(clPaquetes, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!llenando_) PaqueteMarcado(clPaquetes->row(item));
  });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Buscar(); });
  // Selecting text in the search box repeats the search, which brings the match back into view
  // after the user has scrolled away.
  connect(Edit1, &QLineEdit::selectionChanged, this, [this] { Buscar(); });
}

TRFpackageListDialog::~TRFpackageListDialog() {
  // An exception leaving a destructor would end the program, so a failing clean-up in R is
  // swallowed here.
  try {
    if (RCon) LimpiarObjetosDelDialogoDePaquetes(*RCon);
  } catch (const std::exception&) {  // leftovers in R, nothing to tell
  }
}

void TRFpackageListDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (!mostrado_) Mostrar();
}

void TRFpackageListDialog::Mostrar() {
  // Set before the connector is checked, so the lists are filled at most once by showing, and
  // reopening keeps the user's marks.
  mostrado_ = true;
  if (!RCon) return;
  Paquetesseleccionados.clear();
  llenando_ = true;
  clRepositorios->clear();
  clPaquetes->clear();
  llenando_ = false;
  actualizarlista();
  const std::vector<std::string> antes = RepositoriosSeleccionadosAntes(*RCon, mensajes_.get());
  const std::vector<std::string> todos = RepositoriosDisponibles(*RCon, mensajes_.get());
  llenando_ = true;
  for (const std::string& nombre : todos) {
    auto* item = new QListWidgetItem(QDesdeUtf8(nombre), clRepositorios);
    // An item shows a check box only once it has a check state, so the unchecked ones are set
    // explicitly too. Each of these calls emits itemChanged, which is why llenando_ is up.
    item->setCheckState(
        std::find(antes.begin(), antes.end(), nombre) != antes.end() ? Qt::Checked : Qt::Unchecked);
  }
  llenando_ = false;
}

void TRFpackageListDialog::RepositorioMarcado() {
  // The queue and the install command are reset before the reload, because names checked under the
  // old repositories may not be offered by the new ones.
  Paquetesseleccionados.clear();
  ActionInstalarPaquetes->setEnabled(false);
  llenando_ = true;
  clPaquetes->clear();
  llenando_ = false;
  // Positions count from 1, as R indexes: with rows 0 and 2 checked, the vector is {1, 3}.
  std::vector<int> posiciones;
  for (int i = 0; i < clRepositorios->count(); ++i)
    if (clRepositorios->item(i)->checkState() == Qt::Checked) posiciones.push_back(i + 1);
  // With no repository checked the package list stays empty and R is not asked for anything.
  if (posiciones.empty()) return;
  ElegirRepositoriosDelDialogo(posiciones, mensajes_.get());
  actualizarlista();
}

void TRFpackageListDialog::actualizarlista() {
  gbPaquetes->setTitle(QDesdeUtf8(
      Formatear("%s (%s)", TextoDe(Texto::GrupoPaquetes), TextoDe(Texto::ActualizandoListas))));
  // Needs a non-null RCon. Mostrar checks it first, and the repository items that lead here
  // through RepositorioMarcado are created only after that check.
  const std::vector<PaqueteDisponible> paquetes = LeerPaquetesDisponibles(*RCon, mensajes_.get());
  if (paquetes.empty()) return;
  lalista.clear();
  llenando_ = true;
  clPaquetes->clear();
  for (const PaqueteDisponible& p : paquetes) {
    // Keeps R's row for the name, since installing needs it and the visible list stores only text
    // and a check state.
    lalista[p.nombre] = p.fila;
    auto* item = new QListWidgetItem(QDesdeUtf8(p.nombre), clPaquetes);
    item->setCheckState(Qt::Unchecked);
  }
  llenando_ = false;
  gbPaquetes->setTitle(
      QDesdeUtf8(Formatear(Texto::ConteoEntreParentesis, TextoDe(Texto::GrupoPaquetes),
                           static_cast<int>(paquetes.size()))));
}

void TRFpackageListDialog::PaqueteMarcado(int fila) {
  QListWidgetItem* item = clPaquetes->item(fila);
  if (!item) return;
  const std::string nombre = Utf8DesdeQ(item->text());
  const auto donde = std::find(Paquetesseleccionados.begin(), Paquetesseleccionados.end(), nombre);
  if (item->checkState() == Qt::Checked) {
    // itemChanged fires for changes other than the check mark, such as the grey colour set after
    // an installation, so a name already queued is not added again.
    if (donde == Paquetesseleccionados.end()) Paquetesseleccionados.push_back(nombre);
  } else if (donde != Paquetesseleccionados.end()) {
    Paquetesseleccionados.erase(donde);
  }
  ActionInstalarPaquetes->setEnabled(!Paquetesseleccionados.empty());
}

void TRFpackageListDialog::Buscar() {
  std::vector<std::string> nombres;
  // Names are gathered in list order, so the index that comes back is directly the row to select.
  // A negative result leaves the current row and the scroll position alone.
  for (int i = 0; i < clPaquetes->count(); ++i)
    nombres.push_back(Utf8DesdeQ(clPaquetes->item(i)->text()));
  const int fila = BuscarPaquetePorPrefijo(nombres, Utf8DesdeQ(Edit1->text()));
  if (fila < 0) return;
  clPaquetes->setCurrentRow(fila);
  clPaquetes->scrollToItem(clPaquetes->item(fila), QAbstractItemView::PositionAtTop);
}

void TRFpackageListDialog::ActionInstalarPaquetesExecute() {
  CursorOcupadoGuard cursor;
  for (const std::string& nombre : Paquetesseleccionados) {
    const auto fila = lalista.find(nombre);
    // A name without a row in the last listing cannot be installed and is passed over.
    if (fila == lalista.end()) continue;
    bool instalado = false;
    // The exception is caught for each package, so one failure does not stop the rest of the
    // queue.
    try {
      instalado = InstalarPaqueteDisponible({nombre, fila->second}, mensajes_.get());
    } catch (const std::exception&) {  // the connector failed: reported as not installed
    }
    const QList<QListWidgetItem*> items =
        clPaquetes->findItems(QDesdeUtf8(nombre), Qt::MatchExactly);
    for (QListWidgetItem* item : items) item->setForeground(Qt::gray);
    if (!instalado) Ui().Error(Formatear(Texto::PaqueteNoInstalado, nombre));
  }
  // Shown once at the end, also when some packages failed, since each failure has already had its
  // own message.
  Ui().Informacion(std::string(TextoDe(Texto::FinInstalacionDePaquetes)));
}

}  // namespace corvana
