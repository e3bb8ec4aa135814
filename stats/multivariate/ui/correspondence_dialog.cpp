/*
 * Lets the user choose the tables, coordinates, biplot and number of axes of a correspondence
 * analysis, then runs it. The constructor builds the widgets, then the operator, and hands the
 * operator a callback to MetodoAlgoritmo. When that callback opens the dialog, showing it makes
 * FormShow read the operator's variables into hidden lists and a hidden simple/multiple choice.
 * Accepting passes through a check that those lists are not both empty. Opciones then turns the
 * widgets, hidden ones included, into the options of the computation, so the widgets are the only
 * store of the choices.
 */
#include "stats/multivariate/ui/correspondence_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The tag of the boxes that a multiple analysis unchecks and disables.
constexpr int kEtiquetaDeMultiple = -1;
// Dynamic Qt property that carries the tag; FormShow finds the boxes by it, so writer and reader
// must share this name.
constexpr const char* kPropiedadTag = "Tag";

// The default tag 0 leaves a box alone in a multiple analysis; only kEtiquetaDeMultiple makes
// FormShow act on it.
QCheckBox* CasillaDeCorrespondencias(QWidget* padre, const char* nombre, IdTexto rotulo,
                                     bool marcada, int tag = 0) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  c->setProperty(kPropiedadTag, tag);
  return c;
}

// Hidden explicitly, so showing the parent page does not bring the list into view.
QListWidget* ListaOcultaDeCorrespondencias(QWidget* padre, const char* nombre) {
  auto* l = new QListWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setVisible(false);
  return l;
}

// Keeps the order of the items, which is the order in which FormShow read the variables; an empty
// list gives an empty vector.
std::vector<std::string> TextosDeLista(const QListWidget& l) {
  std::vector<std::string> t;
  for (int i = 0; i < l.count(); ++i) t.push_back(Utf8DesdeQ(l.item(i)->text()));
  return t;
}

}  // namespace

TFACorrespondenciaDialog::TFACorrespondenciaDialog(QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget(this)) {
  setObjectName(QStringLiteral("FACorrespondenciaDialog"));
  setWindowTitle(QTexto(Texto::CorrespTitulo));
  setModal(true);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->addTab(PaginaOpciones(), QTexto(Texto::CorrespPaginaOpciones));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, [this] { BitBtn1Click(); });
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(PageControl1);
  capa->addWidget(botones);
  // Ties the dialog to its size hint: the user cannot resize it, and it adapts when FormShow
  // changes a caption.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  // Comes last because it dereferences Metodo.
  FormCreate();
}

// The operator was given the form, so it is destroyed first, before the other members and before
// the base class deletes the child widgets.
TFACorrespondenciaDialog::~TFACorrespondenciaDialog() { Metodo.reset(); }

// The page starts without a parent; addTab in the constructor takes ownership of it.
QWidget* TFACorrespondenciaDialog::PaginaOpciones() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabOpciones"));
  GroupBox1 = new QGroupBox(pagina);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox2 = new QGroupBox(pagina);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));

  QWidget* g = GroupBox1;
  // Marks the six boxes that FormShow turns off for more than two variables; the others stay
  // available there.
  const int m = kEtiquetaDeMultiple;
  cbFrecuenciasAbsolutas = CasillaDeCorrespondencias(g, "cbFrecuenciasAbsolutas",
                                                     Texto::CorrespFrecuenciasAbsolutas, true);
  cbFrecuenciasRelativasPorFila = CasillaDeCorrespondencias(g, "cbFrecuenciasRelativasPorFila",
                                                            Texto::CorrespPerfilesFila, true, m);
  CbFrecuenciasRelativasPorColumnas = CasillaDeCorrespondencias(
      g, "CbFrecuenciasRelativasPorColumnas", Texto::CorrespPerfilesColumna, true, m);
  cbFrecuenciasRelativasAlTotal = CasillaDeCorrespondencias(
      g, "cbFrecuenciasRelativasAlTotal", Texto::CorrespRelativasAlTotal, false, m);
  cbFrecuenciasEsperadas = CasillaDeCorrespondencias(g, "cbFrecuenciasEsperadas",
                                                     Texto::CorrespEsperadasChiCuadrado, false, m);
  CbDesviosdeloEsperado = CasillaDeCorrespondencias(
      g, "CbDesviosdeloEsperado", Texto::CorrespDesviacionesDeLoEsperado, false, m);
  cbDesviosEstandarizados = CasillaDeCorrespondencias(
      g, "cbDesviosEstandarizados", Texto::CorrespContribucionesIndividuales, true);
  cbValoresSingulares =
      CasillaDeCorrespondencias(g, "cbValoresSingulares", Texto::CorrespValoresSingulares, true);
  cbCoordenadasFila =
      CasillaDeCorrespondencias(g, "cbCoordenadasFila", Texto::CorrespCoordenadasFila, true);
  cbCoordenadascolumnas = CasillaDeCorrespondencias(g, "cbCoordenadascolumnas",
                                                    Texto::CorrespCoordenadasColumnas, true, m);
  cbBiplot = CasillaDeCorrespondencias(g, "cbBiplot", Texto::CorrespBiplot, true);
  cbFRcomoPorcentajes =
      CasillaDeCorrespondencias(g, "cbFRcomoPorcentajes", Texto::CorrespComoPorcentajes, false);
  auto* casillas = new QVBoxLayout(GroupBox1);
  for (QCheckBox* c :
       {cbFrecuenciasAbsolutas, cbFrecuenciasRelativasPorFila, CbFrecuenciasRelativasPorColumnas,
        cbFrecuenciasRelativasAlTotal, cbFrecuenciasEsperadas, CbDesviosdeloEsperado,
        cbDesviosEstandarizados, cbValoresSingulares, cbCoordenadasFila, cbCoordenadascolumnas,
        cbBiplot, cbFRcomoPorcentajes})
    casillas->addWidget(c);

  SpinEdit1 = new QSpinBox(GroupBox2);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  // From 1 to 200 axes, 2 at first. FormShow does not touch the value, so it lasts from one
  // showing to the next.
  SpinEdit1->setRange(1, 200);
  SpinEdit1->setValue(2);
  LabelEjes = new QLabel(QTexto(Texto::CorrespExtraerEjes), GroupBox2);
  LabelEjes->setObjectName(QStringLiteral("LabelEjes"));
  LabelEjes->setBuddy(SpinEdit1);
  auto* ejes = new QHBoxLayout(GroupBox2);
  ejes->addWidget(LabelEjes);
  ejes->addWidget(SpinEdit1);

  // The set-up of the analysis, never shown.
  ListBoxFilas = ListaOcultaDeCorrespondencias(pagina, "ListBoxFilas");
  ListBoxColumnas = ListaOcultaDeCorrespondencias(pagina, "ListBoxColumnas");
  auto* rotuloFilas = new QLabel(QTexto(Texto::TablasFilas), pagina);
  rotuloFilas->setObjectName(QStringLiteral("LabelFilas"));
  rotuloFilas->setVisible(false);
  auto* rotuloColumnas = new QLabel(QTexto(Texto::TablasColumnas), pagina);
  rotuloColumnas->setObjectName(QStringLiteral("LabelColumnas"));
  rotuloColumnas->setVisible(false);
  // Item 0 is simple and item 1 multiple; FormShow sets the index and Opciones tests it for 0, so
  // the order of the items matters.
  RadioGroup1 = new GrupoDeRadio(
      QString(), {QTexto(Texto::CorrespSimple), QTexto(Texto::CorrespMultiple)}, 1, pagina);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->setVisible(false);

  // Only the two group boxes enter the layout; the hidden lists, labels and radio group take no
  // room.
  auto* capa = new QGridLayout(pagina);
  capa->addWidget(GroupBox1, 0, 0);
  capa->addWidget(GroupBox2, 1, 0);
  return pagina;
}

void TFACorrespondenciaDialog::FormCreate() {
  TOperGen& m = *Metodo;
  // Capturing this is sound because the dialog owns the operator and destroys it in its own
  // destructor.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Foptativas};
  m.SetYlabel(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
  m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
  m.MethodTitle = TextoDe(Texto::CorrespTitulo);
  m.MethodNickName = "ACM";
  m.SetHelpPDF("correspondencia");
  m.GraphicMethod = false;
}

// The lists and boxes are brought up to date before the base class handles the event. This happens
// at every show event, so FormShow has to bear repetition.
void TFACorrespondenciaDialog::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

void TFACorrespondenciaDialog::FormShow() {
  cbFrecuenciasAbsolutas->setText(QTexto(Texto::CorrespFrecuenciasAbsolutas));
  const QList<QCheckBox*> multiples = GroupBox1->findChildren<QCheckBox*>();
  // Undoes the disabling of an earlier multiple analysis. Only the enabled state comes back; the
  // check marks stay as they were last left.
  for (QCheckBox* c : multiples)
    if (c->property(kPropiedadTag).toInt() == kEtiquetaDeMultiple) c->setEnabled(true);
  PageControl1->setCurrentIndex(0);
  ListBoxFilas->clear();
  ListBoxColumnas->clear();
  // With no variables none of the branches runs: both lists stay empty and BitBtn1Click will
  // refuse to accept.
  const int variables = Metodo->ListaY.Count();
  if (variables == 1) {
    // A single variable goes to the rows and counts as multiple, but the tagged boxes remain
    // enabled.
    ListBoxFilas->addItem(QDesdeUtf8(Metodo->LeerListaYEtiqueta(0)));
    RadioGroup1->SetItemIndex(1);
  } else if (variables == 2) {
    // With two variables the first gives the rows and the second the columns, so their order in
    // ListaY decides the orientation of the table.
    ListBoxFilas->addItem(QDesdeUtf8(Metodo->LeerListaYEtiqueta(0)));
    ListBoxColumnas->addItem(QDesdeUtf8(Metodo->LeerListaYEtiqueta(1)));
    RadioGroup1->SetItemIndex(0);
  } else if (variables > 2) {
    // With three variables, for example, the row list gets three entries, the column list none,
    // and the first box offers the Burt matrix instead, unchecked.
    cbFrecuenciasAbsolutas->setText(QTexto(Texto::CorrespMatrizDeBurt));
    cbFrecuenciasAbsolutas->setChecked(false);
    for (int i = 0; i < variables; ++i)
      ListBoxFilas->addItem(QDesdeUtf8(Metodo->LeerListaYEtiqueta(i)));
    RadioGroup1->SetItemIndex(1);
    for (QCheckBox* c : multiples)
      if (c->property(kPropiedadTag).toInt() == kEtiquetaDeMultiple) {
        // Disabling alone would not be enough: Opciones looks at isChecked, which a disabled box
        // can still answer with true.
        c->setChecked(false);
        c->setEnabled(false);
      }
  }
}

// Refuses only when both lists are empty, leaving the dialog open after the message. The call is
// qualified because the accept of this class comes back here and would recurse without end.
void TFACorrespondenciaDialog::BitBtn1Click() {
  if (ListBoxFilas->count() == 0 && ListBoxColumnas->count() == 0) {
    Ui().Error(std::string(TextoDe(Texto::CorrespFaltanVariables)));
    return;
  }
  QDialog::accept();
}

// Sends every accept of the dialog through the same check as the button.
void TFACorrespondenciaDialog::accept() { BitBtn1Click(); }

TOpcionesCorrespondencias TFACorrespondenciaDialog::Opciones() const {
  TOpcionesCorrespondencias o;
  o.filas = TextosDeLista(*ListBoxFilas);
  o.columnas = TextosDeLista(*ListBoxColumnas);
  o.simple = RadioGroup1->ItemIndex() == 0;
  // The position here is the index in o.tablas: 0 is the absolute frequencies or Burt matrix, 6 is
  // cbDesviosEstandarizados. The loop runs to the size of o.tablas, which must not exceed these
  // seven entries.
  const QCheckBox* const tablas[] = {cbFrecuenciasAbsolutas,
                                     cbFrecuenciasRelativasPorFila,
                                     CbFrecuenciasRelativasPorColumnas,
                                     cbFrecuenciasRelativasAlTotal,
                                     cbFrecuenciasEsperadas,
                                     CbDesviosdeloEsperado,
                                     cbDesviosEstandarizados};
  for (std::size_t i = 0; i < o.tablas.size(); ++i) o.tablas[i] = tablas[i]->isChecked();
  o.valoresSingulares = cbValoresSingulares->isChecked();
  o.coordenadasFila = cbCoordenadasFila->isChecked();
  o.coordenadasColumnas = cbCoordenadascolumnas->isChecked();
  o.biplot = cbBiplot->isChecked();
  o.comoPorcentajes = cbFRcomoPorcentajes->isChecked();
  o.ejes = SpinEdit1->value();
  return o;
}

void TFACorrespondenciaDialog::MetodoAlgoritmo(TOperGen& operador) {
  // The dialog opens only while the operator has not yet executed the algorithm. Later calls reuse
  // the stored Estado, so one answer serves the whole run: 0 goes on, 1 means the user cancelled.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  // The options are read from the widgets again at each call. The graph collection is only lent,
  // as get() leaves its ownership here.
  AnalisisDeCorrespondencias(operador, Opciones(), Graficos.get());
}

}  // namespace corvana
