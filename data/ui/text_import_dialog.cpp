#include "data/ui/text_import_dialog.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <set>

#include "core/errors.h"
#include "core/services/help_documents.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

template <class W>
W* Nombrado(W* widget, const char* nombre) {
  widget->setObjectName(QString::fromLatin1(nombre));
  return widget;
}

QCheckBox* Caja(const char* nombre, IdTexto texto, bool marcada, QWidget* padre) {
  auto* caja = Nombrado(new QCheckBox(QTexto(texto), padre), nombre);
  caja->setChecked(marcada);
  return caja;
}

}  // namespace

TImporTexto::TImporTexto(QWidget* padre) : QDialog(padre) { FormCreate(); }

void TImporTexto::FormCreate() {
  setObjectName(QStringLiteral("ImporTexto"));
  setWindowTitle(QTexto(Texto::ImportadorDeTexto));
  setModal(true);

  GroupBox1 = Nombrado(new QGroupBox(QTexto(Texto::SeparadoresDeCampos), this), "GroupBox1");
  CBTabulador = Caja("CBTabulador", Texto::SeparadorTabulador, true, GroupBox1);
  CBPuntoComa = Caja("CBPuntoComa", Texto::SeparadorPuntoYComa, false, GroupBox1);
  CBComa = Caja("CBComa", Texto::SeparadorComa, false, GroupBox1);
  CBEspacio = Caja("CBEspacio", Texto::SeparadorEspacio, false, GroupBox1);
  cbDosPuntos = Caja("cbDosPuntos", Texto::SeparadorDosPuntos, false, GroupBox1);
  CBOtro = Caja("CBOtro", Texto::SeparadorOtro, false, GroupBox1);
  EOtro = Nombrado(new QLineEdit(QStringLiteral("-"), GroupBox1), "EOtro");
  EOtro->setVisible(false);
  EOtro->setEnabled(false);
  auto* separadores = new QGridLayout(GroupBox1);
  separadores->addWidget(CBTabulador, 0, 0);
  separadores->addWidget(CBPuntoComa, 1, 0);
  separadores->addWidget(CBComa, 2, 0);
  separadores->addWidget(CBEspacio, 0, 1);
  separadores->addWidget(cbDosPuntos, 1, 1);
  separadores->addWidget(CBOtro, 2, 1);
  separadores->addWidget(EOtro, 2, 2);

  CBSeparadores = Caja("CBSeparadores", Texto::SeparadoresConsecutivosUno, false, this);
  CBUsarFila = Caja("CBUsarFila", Texto::UsarPrimeraFilaComoNombre, true, this);
  cbEliminarFilasVacias = Caja("cbEliminarFilasVacias", Texto::EliminarFilasVacias, true, this);
  cbEliminarCaracteresInvisibles =
      Caja("cbEliminarCaracteresInvisibles", Texto::EliminarCaracteresInvisibles, false, this);
  Label3 = Nombrado(new QLabel(QTexto(Texto::PrimeraFila), this), "Label3");
  SpinEdit1 = Nombrado(new QSpinBox(this), "SpinEdit1");
  SpinEdit1->setRange(1, AsistenteDeTexto::MaximoPrimeraFila);
  SpinEdit1->setValue(1);
  UpDown1 = Nombrado(new QSpinBox(this), "UpDown1");
  UpDown1->setRange(0, AsistenteDeTexto::MaximoUpDown);
  UpDown1->setEnabled(false);

  BtnActualizar =
      Nombrado(new QPushButton(QTexto(Texto::PrevisualizarTabla), this), "BtnActualizar");
  BtnAceptar = Nombrado(new QPushButton(QTexto(Texto::BotonAceptar), this), "BtnAceptar");
  BtnAceptar->setEnabled(false);
  BtnCancelar = Nombrado(new QPushButton(QTexto(Texto::BotonCancelar), this), "BtnCancelar");
  BtnAyuda = Nombrado(new QPushButton(QTexto(Texto::Ayuda), this), "BtnAyuda");
  for (QPushButton* b : {BtnActualizar, BtnAceptar, BtnCancelar, BtnAyuda})
    b->setAutoDefault(false);

  GrillaTexto = Nombrado(new QTableWidget(this), "GrillaTexto");
  GrillaTexto->horizontalHeader()->hide();
  GrillaTexto->verticalHeader()->hide();
  GrillaTexto->horizontalHeader()->setDefaultSectionSize(asistente_.anchoPorDefecto);
  GrillaTexto->verticalHeader()->setDefaultSectionSize(20);
  GrillaTexto->setSelectionBehavior(QAbstractItemView::SelectRows);
  GrillaTexto->setSelectionMode(QAbstractItemView::ExtendedSelection);
  GrillaTexto->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GrillaTexto->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu1 = Nombrado(new QMenu(this), "PopupMenu1");
  Omitirestafila1 =
      Nombrado(PopupMenu1->addAction(QTexto(Texto::OmitirEstaFila)), "Omitirestafila1");
  Incluirestafila1 =
      Nombrado(PopupMenu1->addAction(QTexto(Texto::IncluirEstaFila)), "Incluirestafila1");
  Omitirestafila1->setVisible(false);
  Incluirestafila1->setVisible(false);

  Gauge1 = Nombrado(new QProgressBar(this), "Gauge1");
  Gauge1->setTextVisible(false);
  asistente_.puntosDeFuente = std::max(GrillaTexto->font().pointSize(), 1);
  asistente_.alMoverGauge = [this](int posicion, int maximo) {
    Gauge1->setRange(1, std::max(maximo, 1));
    Gauge1->setValue(posicion);
    Gauge1->repaint();
  };

  auto* opciones = new QVBoxLayout;
  opciones->addWidget(GroupBox1);
  for (QWidget* w : {static_cast<QWidget*>(CBSeparadores), static_cast<QWidget*>(CBUsarFila),
                     static_cast<QWidget*>(cbEliminarFilasVacias),
                     static_cast<QWidget*>(cbEliminarCaracteresInvisibles)})
    opciones->addWidget(w);
  auto* primera = new QHBoxLayout;
  primera->addWidget(Label3);
  primera->addWidget(SpinEdit1);
  primera->addStretch();
  primera->addWidget(UpDown1);
  opciones->addLayout(primera);
  auto* botones = new QVBoxLayout;
  for (QPushButton* b : {BtnActualizar, BtnAceptar, BtnCancelar, BtnAyuda}) botones->addWidget(b);
  botones->addStretch();
  auto* arriba = new QHBoxLayout;
  arriba->addLayout(opciones, 1);
  arriba->addLayout(botones);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addWidget(GrillaTexto, 1);
  todo->addWidget(Gauge1);
  resize(640, 520);

  connect(BtnActualizar, &QPushButton::clicked, this, [this] { BtnActualizarClick(); });
  connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnAyuda, &QPushButton::clicked, this, [this] { BtnAyudaClick(); });
  connect(CBOtro, &QCheckBox::toggled, this, [this] { CBOtroClick(); });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { SpinEdit1Change(v); });
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { UpDown1Click(v); });
  connect(Omitirestafila1, &QAction::triggered, this, [this] { Omitirestafila1Click(); });
  connect(Incluirestafila1, &QAction::triggered, this, [this] { Incluirestafila1Click(); });
  connect(GrillaTexto, &QTableWidget::cellPressed, this,
          [this](int fila, int columna) { GrillaTextoMouseDown(fila, columna); });
  connect(GrillaTexto, &QTableWidget::cellDoubleClicked, this, [this] { GrillaTextoDblClick(); });
  connect(GrillaTexto, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(GrillaTexto->viewport()->mapToGlobal(p)); });
  MostrarGrilla();
}

void TImporTexto::LeerControles() {
  SeparadoresElegidos& s = asistente_.separadores;
  s.tabulador = CBTabulador->isChecked();
  s.puntoComa = CBPuntoComa->isChecked();
  s.coma = CBComa->isChecked();
  s.espacio = CBEspacio->isChecked();
  s.dosPuntos = cbDosPuntos->isChecked();
  s.otro = CBOtro->isChecked();
  s.textoOtro = Utf8DesdeQ(EOtro->text());
  asistente_.CBSeparadores = CBSeparadores->isChecked();
  asistente_.CBUsarFila = CBUsarFila->isChecked();
  asistente_.cbEliminarFilasVacias = cbEliminarFilasVacias->isChecked();
  asistente_.cbEliminarCaracteresInvisibles = cbEliminarCaracteresInvisibles->isChecked();
}

void TImporTexto::MostrarEstado() {
  const SeparadoresElegidos& s = asistente_.separadores;
  CBTabulador->setChecked(s.tabulador);
  CBPuntoComa->setChecked(s.puntoComa);
  CBComa->setChecked(s.coma);
  CBEspacio->setChecked(s.espacio);
  cbDosPuntos->setChecked(s.dosPuntos);
  CBOtro->setChecked(s.otro);
  BtnAceptar->setEnabled(asistente_.BtnAceptarHabilitado);
  {
    const QSignalBlocker bloqueo(UpDown1);
    UpDown1->setValue(asistente_.UpDown1);
  }
  UpDown1->setEnabled(asistente_.UpDown1Habilitado);
  Omitirestafila1->setVisible(asistente_.MenuVisible);
  Incluirestafila1->setVisible(asistente_.MenuVisible);
  MostrarGrilla();
}

void TImporTexto::MostrarGrilla() {
  const int filas = asistente_.RowCount();
  const int columnas = asistente_.ColCount();
  GrillaTexto->setRowCount(filas);
  GrillaTexto->setColumnCount(columnas);
  const QBrush fijo = palette().button();
  // Items are kept and relabelled, so that a handler run by the grid never deletes the item
  // that called it.
  for (int i = 0; i < filas; ++i) {
    for (int k = 0; k < columnas; ++k) {
      QTableWidgetItem* item = GrillaTexto->item(i, k);
      if (!item) {
        item = new QTableWidgetItem;
        // The header row and the row-mark column stand for the grid's fixed cells.
        if (i == 0 || k == 0) item->setBackground(fijo);
        if (i == 0) item->setFlags(Qt::ItemIsEnabled);
        GrillaTexto->setItem(i, k, item);
      }
      item->setText(QDesdeUtf8(asistente_.Celda(k, i)));
    }
  }
  for (int k = 0; k < columnas; ++k) GrillaTexto->setColumnWidth(k, asistente_.AnchoColumna(k));
}

std::vector<int> TImporTexto::FilasSeleccionadas() const {
  std::set<int> filas;
  for (const QTableWidgetItem* item : GrillaTexto->selectedItems()) filas.insert(item->row());
  return {filas.begin(), filas.end()};
}

void TImporTexto::CargarTexto(const std::string& ArcTexto, bool cargado) {
  LeerControles();
  asistente_.CargarTexto(ArcTexto, cargado);
  MostrarEstado();
}

void TImporTexto::AbrirArchivo(const std::string& archivo) {
  LeerControles();
  asistente_.AbrirArchivo(archivo);
  MostrarEstado();
}

OpcionesDeImportacionDeTexto TImporTexto::Opciones() {
  LeerControles();
  return asistente_.Opciones();
}

void TImporTexto::BtnActualizarClick() {
  LeerControles();
  try {
    asistente_.BtnActualizarClick();
  } catch (const ErrorCorvana& e) {
    // A bad other separator is the user's to mend, and so is a separator that cuts a line
    // into more fields than a table holds; the dialog stays open.
    Ui().Error(e.what());
  }
  MostrarEstado();
}

void TImporTexto::SpinEdit1Change(int valor) {
  asistente_.SpinEdit1Change(valor);
  MostrarGrilla();
}

void TImporTexto::CBOtroClick() {
  const bool marcado = CBOtro->isChecked();
  EOtro->setVisible(marcado);
  EOtro->setEnabled(marcado);
  if (marcado) {
    EOtro->setFocus();
    EOtro->selectAll();
  }
}

void TImporTexto::UpDown1Click(int posicion) {
  asistente_.UpDown1Click(posicion);
  MostrarGrilla();
}

void TImporTexto::Omitirestafila1Click() {
  asistente_.Omitirestafila1Click(FilasSeleccionadas());
  MostrarGrilla();
}

void TImporTexto::Incluirestafila1Click() {
  asistente_.Incluirestafila1Click(FilasSeleccionadas());
  MostrarGrilla();
}

void TImporTexto::GrillaTextoMouseDown(int fila, int columna) {
  Fila = fila;
  Columna = columna;
}

void TImporTexto::GrillaTextoDblClick() {
  asistente_.GrillaTextoDblClick(Fila);
  MostrarGrilla();
}

void TImporTexto::BtnAyudaClick() { AbrirHelp("importar"); }

void TImporTexto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  asistente_.UpDown1Habilitado = false;
  UpDown1->setEnabled(false);
}

}  // namespace corvana
