#include "data/ui/row_sort_dialog.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <set>
#include <vector>

#include "core/services/color_blend.h"
#include "core/services/help_documents.h"
#include "core/services/startup.h"
#include "core/ui/colour_list_delegate.h"
#include "core/ui/qt_text.h"
#include "data/table/grilla.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QString SinClave() { return QTexto(Texto::ClaveEnLaOtraLista); }

bool HaySeleccion(const QListWidget* lista) { return !lista->selectedItems().isEmpty(); }

void Enfocar(QListWidget* lista, int fila) {
  lista->setCurrentRow(fila, QItemSelectionModel::NoUpdate);
}

void IntercambiarTextos(QListWidgetItem* a, QListWidgetItem* b) {
  const QString texto = a->text();
  a->setText(b->text());
  b->setText(texto);
}

}  // namespace

TOrdenarDlg::TOrdenarDlg(QWidget* padre) : QDialog(padre) { FormCreate(); }

void TOrdenarDlg::FormCreate() {
  setObjectName(QStringLiteral("OrdenarDlg"));
  setWindowTitle(QTexto(Texto::Ordenar));
  setModal(true);
  DistingueMm = NoSensitivo;
  Orden = 0;
  CrearControles();
  Conectar();
  ActualizarBotones();
}

void TOrdenarDlg::CrearControles() {
  const auto lista = [this](const char* nombre) {
    auto* l = new QListWidget(this);
    l->setObjectName(QLatin1String(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
  };
  const auto accion = [this](const char* nombre, IdTexto caption) {
    auto* a = new QAction(QTexto(caption), this);
    a->setObjectName(QLatin1String(nombre));
    return a;
  };
  const auto boton = [this](const char* nombre, QAction* a) {
    auto* b = new QPushButton(a->text(), this);
    b->setObjectName(QLatin1String(nombre));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return b;
  };
  const auto flecha = [this](const char* nombre, Qt::ArrowType tipo, IdTexto hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(nombre));
    b->setArrowType(tipo);
    b->setToolTip(QTexto(hint));
    return b;
  };

  ColAOrdenar = lista("ColAOrdenar");
  ColAOrdenar->setItemDelegate(new DelegadoDeColorDeFondo(
      [this](const QModelIndex& indice) {
        return ColAOrdenarDrawItem(Utf8DesdeQ(indice.data(Qt::DisplayRole).toString()));
      },
      ColAOrdenar));
  LabelCol = new QLabel(QTexto(Texto::CriteriosDeOrdenamiento), this);
  LabelCol->setObjectName(QStringLiteral("LabelCol"));
  ListBoxAsc = lista("ListBoxAsc");
  ListBoxDesc = lista("ListBoxDesc");
  ActionAscending = accion("ActionAscending", Texto::DeMenorAMayor);
  ActionDescending = accion("ActionDescending", Texto::DeMayorAMenor);
  ActionBorrar = accion("ActionBorrar", Texto::BorrarSeleccion);
  BtnAsc = boton("BtnAsc", ActionAscending);
  BtnDesc = boton("BtnDesc", ActionDescending);
  BtnSacar = boton("BtnSacar", ActionBorrar);
  SBArriba = flecha("SBArriba", Qt::UpArrow, Texto::HintArriba);
  sbAbajo = flecha("sbAbajo", Qt::DownArrow, Texto::HintAbajo);
  SBIzq = flecha("SBIzq", Qt::LeftArrow, Texto::HintAIzquierda);
  SBDer = flecha("SBDer", Qt::RightArrow, Texto::HintADerecha);
  GroupBox1 = new QGroupBox(QTexto(Texto::Distinguir), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  CBoxMayMin = new QCheckBox(QTexto(Texto::MayusculaMinuscula), GroupBox1);
  CBoxMayMin->setObjectName(QStringLiteral("CBoxMayMin"));
  (new QVBoxLayout(GroupBox1))->addWidget(CBoxMayMin);
  BtnOK = new QPushButton(QTexto(Texto::Ordenar), this);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  BtnOK->setDefault(true);
  BtnCancelar = new QPushButton(QTexto(Texto::BotonCancelar), this);
  BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
  BtnAyuda = new QPushButton(QTexto(Texto::Ayuda), this);
  BtnAyuda->setObjectName(QStringLiteral("BtnAyuda"));

  auto* agregar = new QVBoxLayout;
  agregar->addStretch();
  agregar->addWidget(BtnAsc);
  agregar->addWidget(BtnDesc);
  agregar->addWidget(BtnSacar);
  agregar->addStretch();
  auto* mover = new QVBoxLayout;
  mover->addStretch();
  mover->addWidget(SBArriba);
  mover->addWidget(sbAbajo);
  mover->addStretch();
  auto* direccion = new QHBoxLayout;
  direccion->addStretch();
  direccion->addWidget(SBIzq);
  direccion->addWidget(SBDer);
  direccion->addStretch();
  auto* botones = new QHBoxLayout;
  botones->addWidget(GroupBox1);
  botones->addStretch();
  botones->addWidget(BtnOK);
  botones->addWidget(BtnCancelar);
  botones->addWidget(BtnAyuda);

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(ColAOrdenar, 0, 0, 3, 1);
  rejilla->addLayout(agregar, 0, 1, 3, 1);
  rejilla->addWidget(LabelCol, 0, 2, 1, 2);
  rejilla->addWidget(ListBoxAsc, 1, 2);
  rejilla->addWidget(ListBoxDesc, 1, 3);
  rejilla->addLayout(mover, 1, 4);
  rejilla->addLayout(direccion, 2, 2, 1, 2);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(rejilla, 1);
  todo->addLayout(botones);
  resize(560, 330);
}

void TOrdenarDlg::Conectar() {
  connect(ActionAscending, &QAction::triggered, this, [this] { BtnAsc0Click(); });
  connect(ActionDescending, &QAction::triggered, this, [this] { BtnDesc2Click(); });
  connect(ActionBorrar, &QAction::triggered, this, [this] {
    if (ultimaLista_ == ListaDeClaves::Desc)
      ListBoxDescDblClick();
    else
      ListBoxAscDblClick();
  });
  connect(ListBoxAsc, &QListWidget::itemDoubleClicked, this, [this] { ListBoxAscDblClick(); });
  connect(ListBoxDesc, &QListWidget::itemDoubleClicked, this, [this] { ListBoxDescDblClick(); });
  connect(ListBoxAsc, &QListWidget::clicked, this, [this] { ListBoxAscClick(); });
  connect(ListBoxDesc, &QListWidget::clicked, this, [this] { ListBoxDescClick(); });
  connect(SBArriba, &QToolButton::clicked, this, [this] {
    if (ultimaLista_ == ListaDeClaves::Asc) SBArribaAscClick();
    if (ultimaLista_ == ListaDeClaves::Desc) SBArribaDesClick();
  });
  connect(sbAbajo, &QToolButton::clicked, this, [this] {
    if (ultimaLista_ == ListaDeClaves::Asc) sbAbajoAscClick();
    if (ultimaLista_ == ListaDeClaves::Desc) sbAbajoDesClick();
  });
  connect(SBIzq, &QToolButton::clicked, this, [this] { SBIzqClick(); });
  connect(SBDer, &QToolButton::clicked, this, [this] { SBIzqClick(); });
  connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnAyuda, &QPushButton::clicked, this, [this] { BtnAyudaClick(); });
  // What the enabling depends on: the selections and the number of keys.
  for (QListWidget* l : {ColAOrdenar, ListBoxAsc, ListBoxDesc})
    connect(l, &QListWidget::itemSelectionChanged, this, [this] { ActualizarBotones(); });
  connect(ListBoxAsc->model(), &QAbstractItemModel::rowsInserted, this,
          [this] { ActualizarBotones(); });
  connect(ListBoxAsc->model(), &QAbstractItemModel::rowsRemoved, this,
          [this] { ActualizarBotones(); });
}

void TOrdenarDlg::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

void TOrdenarDlg::FormShow() {
  ColAOrdenar->clear();
  if (!FGrilla) return;
  for (int j = 1; j <= FGrilla->LeerNroCampos(); ++j)
    if (FGrilla->getvisible(j)) ColAOrdenar->addItem(QDesdeUtf8(FGrilla->LeerEtiqueta(j)));
}

void TOrdenarDlg::AgregarClaves(QListWidget* lista, QListWidget* otra) {
  for (int i = 0; i < ColAOrdenar->count(); ++i) {
    const QListWidgetItem* columna = ColAOrdenar->item(i);
    if (!columna->isSelected()) continue;
    lista->addItem(columna->text());
    otra->addItem(SinClave());
  }
  std::set<QString> claves;
  for (int i = 0; i < lista->count(); ++i) claves.insert(lista->item(i)->text());
  for (int i = ColAOrdenar->count() - 1; i >= 0; --i)
    if (claves.count(ColAOrdenar->item(i)->text())) delete ColAOrdenar->takeItem(i);
}

void TOrdenarDlg::BtnAsc0Click() { AgregarClaves(ListBoxAsc, ListBoxDesc); }

void TOrdenarDlg::BtnDesc2Click() { AgregarClaves(ListBoxDesc, ListBoxAsc); }

void TOrdenarDlg::SacarClaves(QListWidget* lista) {
  for (int i = lista->count() - 1; i >= 0; --i) {
    if (!lista->item(i)->isSelected()) continue;
    // The key's column is on whichever list of the line does not say "---": a descending
    // key removed from the ascending list still gives back its own column.
    const QString asc = ListBoxAsc->item(i)->text();
    ColAOrdenar->addItem(asc != SinClave() ? asc : ListBoxDesc->item(i)->text());
    delete ListBoxAsc->takeItem(i);
    delete ListBoxDesc->takeItem(i);
  }
}

void TOrdenarDlg::ListBoxAscDblClick() { SacarClaves(ListBoxAsc); }

void TOrdenarDlg::ListBoxDescDblClick() { SacarClaves(ListBoxDesc); }

void TOrdenarDlg::ListBoxAscClick() {
  ListBoxDesc->clearSelection();
  ultimaLista_ = ListaDeClaves::Asc;
  Enfocar(ListBoxDesc, ListBoxAsc->currentRow());
}

void TOrdenarDlg::ListBoxDescClick() {
  ListBoxAsc->clearSelection();
  ultimaLista_ = ListaDeClaves::Desc;
  Enfocar(ListBoxAsc, ListBoxDesc->currentRow());
}

void TOrdenarDlg::Mover(QListWidget* enfocada, int paso) {
  const int i = enfocada->currentRow();
  const int destino = i + paso;
  if (i < 0 || destino < 0 || destino >= enfocada->count()) return;
  for (QListWidget* l : {ListBoxAsc, ListBoxDesc}) {
    IntercambiarTextos(l->item(i), l->item(destino));
    Enfocar(l, destino);
  }
  QListWidget* ultima = ultimaLista_ == ListaDeClaves::Desc ? ListBoxDesc : ListBoxAsc;
  ultima->clearSelection();
  ultima->item(destino)->setSelected(true);
}

void TOrdenarDlg::SBArribaAscClick() { Mover(ListBoxAsc, -1); }

void TOrdenarDlg::SBArribaDesClick() { Mover(ListBoxDesc, -1); }

void TOrdenarDlg::sbAbajoAscClick() { Mover(ListBoxAsc, 1); }

void TOrdenarDlg::sbAbajoDesClick() { Mover(ListBoxDesc, 1); }

void TOrdenarDlg::SBIzqClick() {
  // Both lists show the same key on a line, so the line focused in ListBoxDesc is the one
  // whose two texts change places.
  const int i = ListBoxDesc->currentRow();
  if (i < 0 || i >= ListBoxAsc->count()) return;
  IntercambiarTextos(ListBoxAsc->item(i), ListBoxDesc->item(i));
}

void TOrdenarDlg::ActionAscendingUpdate() {
  ActionAscending->setEnabled(HaySeleccion(ColAOrdenar));
}

void TOrdenarDlg::ActionDescendingUpdate() {
  ActionDescending->setEnabled(HaySeleccion(ColAOrdenar));
}

void TOrdenarDlg::ActionBorrarUpdate() {
  ActionBorrar->setEnabled(HaySeleccion(ListBoxAsc) || HaySeleccion(ListBoxDesc));
}

void TOrdenarDlg::ActualizarBotones() {
  ActionAscendingUpdate();
  ActionDescendingUpdate();
  ActionBorrarUpdate();
  const bool claveSeleccionada = HaySeleccion(ListBoxAsc) || HaySeleccion(ListBoxDesc);
  SBArriba->setEnabled(claveSeleccionada);
  sbAbajo->setEnabled(claveSeleccionada);
  SBIzq->setEnabled(HaySeleccion(ListBoxDesc));
  SBDer->setEnabled(HaySeleccion(ListBoxAsc));
  BtnOK->setEnabled(ListBoxAsc->count() > 0);
}

void TOrdenarDlg::BtnAyudaClick() {
  ApuntarArchivoDeAyuda();
  AbrirHelp("ordeno");
}

int TOrdenarDlg::ColumnaDeEtiqueta(const std::string& etiqueta) const {
  if (!FGrilla) return 0;
  for (int j = 1; j <= FGrilla->LeerNroCampos(); ++j)
    if (FGrilla->LeerEtiqueta(j) == etiqueta) return j;
  return 0;
}

TColor TOrdenarDlg::ColAOrdenarDrawItem(const std::string& etiqueta) const {
  const int j = ColumnaDeEtiqueta(etiqueta);
  return j > 0 ? Light(FGrilla->LeerColumnas(j)->Atributos->color, 45) : clWhite;
}

void TOrdenarDlg::Ordenar() {
  DistingueMm = CBoxMayMin->isChecked() ? Sensitivo : NoSensitivo;
  std::vector<TSortInfo> claves;
  for (int k = 0; k < ListBoxAsc->count(); ++k) {
    const QString asc = ListBoxAsc->item(k)->text();
    const bool ascendente = asc != SinClave();
    const int j = ColumnaDeEtiqueta(Utf8DesdeQ(ascendente ? asc : ListBoxDesc->item(k)->text()));
    if (j > 0) claves.push_back({j, ascendente});
  }
  TOrdenadorDeFilas::Ordenar(claves);
}

}  // namespace corvana
