/*
 * Runs the indicator-variable tool as an operator whose compute step opens this dialog. On show,
 * the dialog builds one level list per selected variable, and the two list widgets browse and edit
 * that shared structure by row number. Accepting it sets the operator's Estado to 0, after which
 * the level lists and the two check boxes go to CrearVariablesDummy. The widgets and the button
 * box must exist before the form and the operator are built on them.
 */
#include "datamgmt/ui/dummy_dialog.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QGroupBox* CajaConLista(IdTexto titulo, QListWidget* lista, QWidget* padre) {
  auto* caja = new QGroupBox(QTexto(titulo), padre);
  // The list moves from the dialog to the box, which owns it from here on; the dialog's member
  // pointer stays valid.
  lista->setParent(caja);
  (new QVBoxLayout(caja))->addWidget(lista);
  return caja;
}

QCheckBox* CasillaDummy(const char* nombre, IdTexto rotulo, bool marcada, QWidget* padre) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

}  // namespace

TFDummyDialog::TFDummyDialog(QWidget* parent)
    : QDialog(parent),
      lbVariables(new QListWidget(this)),
      lbCategorias(new QListWidget(this)),
      cbsobreescribir(CasillaDummy("cbsobreescribir", Texto::TransfSobrescribir, true, this)),
      cbNoReference(CasillaDummy("cbNoReference", Texto::DummySinReferencia, false, this)) {
  setObjectName(QStringLiteral("FDummyDialog"));
  setWindowTitle(QTexto(Texto::DummyCaption));
  setModal(true);
  lbVariables->setObjectName(QStringLiteral("lbVariables"));
  lbCategorias->setObjectName(QStringLiteral("lbCategorias"));
  lbCategorias->setToolTip(QTexto(Texto::DummySeleccioneReferencia));
  connect(lbVariables, &QListWidget::currentRowChanged, this, &TFDummyDialog::lbVariablesClick);
  connect(lbCategorias, &QListWidget::itemClicked, this, &TFDummyDialog::lbCategoriasClick);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* listas = new QHBoxLayout;
  listas->addWidget(CajaConLista(Texto::Variables, lbVariables, this));
  listas->addWidget(CajaConLista(Texto::DummySeleccioneReferencia, lbCategorias, this));
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(listas);
  principal->addWidget(cbsobreescribir);
  principal->addWidget(cbNoReference);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator was built on formulario_ and holds a lambda that captures this dialog, so it goes
// first, while the child widgets still exist.
TFDummyDialog::~TFDummyDialog() { FMetodo.reset(); }

void TFDummyDialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "dummy";
  m.MethodNickName = "Dummy";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Zoptativas};
  m.MethodTitle = TextoDe(Texto::DummyTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::TransfVariablesATransformar)));
  m.SetZlabel(std::string(TextoDe(Texto::DummyMultiplicarPor)));
}

void TFDummyDialog::showEvent(QShowEvent* evento) {
  TOperGen& m = *FMetodo;
  ListaDeListaDeTratamientos = armarlistasdetratamientos(m);
  {
    // Without the blocker, a row change during the refill would run lbVariablesClick on a
    // half-filled list.
    const QSignalBlocker bloqueo(lbVariables);
    lbVariables->clear();
    for (int k = 0; k < m.ListaY.Count(); ++k)
      lbVariables->addItem(QDesdeUtf8(m.LeerListaYEtiqueta(k)));
  }
  if (lbVariables->count() > 0) lbVariables->setCurrentRow(0);
  // Called directly because an empty list signals no row change, and levels left from an earlier
  // showing must still be cleared.
  lbVariablesClick();
  QDialog::showEvent(evento);
}

void TFDummyDialog::lbVariablesClick() {
  lbCategorias->clear();
  const int v = lbVariables->currentRow();
  if (v < 0 || v >= static_cast<int>(ListaDeListaDeTratamientos.size())) return;
  // The row in lbVariables is the index into the level lists, so both must keep the same order.
  const ListaDeNiveles& lista = ListaDeListaDeTratamientos[static_cast<std::size_t>(v)];
  for (const std::string& nivel : lista.niveles)
    lbCategorias->addItem(QDesdeUtf8(EtiquetaDeNivel(nivel)));
  // The reference is a position, not a level's text: with 3 levels, 2 selects the last one and 3
  // leaves none selected.
  if (lista.referencia.fvalor < lbCategorias->count())
    lbCategorias->setCurrentRow(lista.referencia.fvalor);
}

void TFDummyDialog::lbCategoriasClick() {
  const int v = lbVariables->currentRow();
  const int nivel = lbCategorias->currentRow();
  if (v < 0 || v >= static_cast<int>(ListaDeListaDeTratamientos.size()) || nivel < 0) return;
  // The choice is kept in the level lists themselves, so it survives switching variables, but the
  // next showEvent builds them anew.
  ListaDeListaDeTratamientos[static_cast<std::size_t>(v)].referencia.fvalor = nivel;
}

OpcionesDummy TFDummyDialog::Opciones() const {
  // The values fill OpcionesDummy by position, so their order must match its fields.
  return {cbsobreescribir->isChecked(), cbNoReference->isChecked()};
}

void TFDummyDialog::MetodoAlgoritmo(TOperGen& operador) {
  // With three partitions the dialog opens on the first call and the other two reuse Estado, so
  // accepting creates columns three times and cancelling creates none. This relies on both fields
  // keeping their values between calls.
  if (!operador.AlgoritmoEjecutado) {
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    operador.AlgoritmoEjecutado = true;
  }
  if (operador.Estado != 0) return;
  CrearVariablesDummy(operador, ListaDeListaDeTratamientos, Opciones());
}

}  // namespace corvana
