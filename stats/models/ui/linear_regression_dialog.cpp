/*
 * Runs the linear regression form: it spreads the regressors over lists by polynomial order,
 * checks a general linear hypothesis and hands the choices to Regresion. Showing the dialog
 * refills the lists from the operator, and moving an entry to another list sets the order it
 * carries. Opening the "Hipótesis" page or accepting flattens the lists into ListBoxZAmpliada, the
 * source of the design columns. Acceptance checks the hypothesis before it empties the lists, and
 * the options are read once exec has returned. The pages share lbBetas, which is cleared when the
 * columns change and rebuilt when its page opens.
 */
#include "stats/models/ui/linear_regression_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "core/ui/list_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "stats/models/regression_hypothesis.h"
#include "stats/models/ui/typed_coefficient_line.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Beyond this many cases the charts are left off at first: they would hold too many points.
constexpr int kCasosParaGraficar = 50000;
// The dynamic property in which a list keeps the polynomial order that its entries receive on
// arrival.
const char* const kTag = "Tag";

// Reads back what Agregar stored. An item without that data would give a default TIndice, so
// entries have to enter the lists through Agregar.
TIndice EntradaDe(const QListWidgetItem& item) { return item.data(Qt::UserRole).value<TIndice>(); }

// The list takes ownership of the item. The entry is stored before the item is inserted, so an
// item in the list already has its data when a handler looks at it.
void Agregar(QListWidget& lista, const QString& texto, const TIndice& entrada) {
  auto* item = new QListWidgetItem(texto);
  item->setData(Qt::UserRole, QVariant::fromValue(entrada));
  lista.addItem(item);
}

// Chooses which kind of entry a transfer or a deletion may touch; both must use the same test, or
// an entry could be deleted without having been copied.
bool EnLaMascara(const TIndice& e, bool categoricas) {
  return categoricas ? e.EsCategorica() : e.EsNumerica();
}

QListWidget* Lista(const char* nombre, IdTexto pista, bool ordenada, QWidget* padre) {
  auto* l = new QListWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setToolTip(QTexto(pista));
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l->setSortingEnabled(ordenada);
  return l;
}

// A push button inside a QDialog is auto-default unless told otherwise, so Enter in a field could
// press it; here that would move variables or clear the lists.
QPushButton* Boton(const char* nombre, IdTexto rotulo, IdTexto pista, QWidget* padre) {
  auto* b = new QPushButton(QTexto(rotulo), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setToolTip(QTexto(pista));
  b->setAutoDefault(false);
  return b;
}

// The range is set first because setValue clamps to the range in force, which is 0 to 99 in a new
// spin box.
QSpinBox* Giro(const char* nombre, int minimo, int maximo, int valor, QWidget* padre) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  s->setRange(minimo, maximo);
  s->setValue(valor);
  return s;
}

QLabel* Rotulo(const char* nombre, const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

GrupoDeRadio* Radio(const char* nombre, const QString& titulo, std::initializer_list<IdTexto> items,
                    int columnas, QWidget* padre) {
  QStringList textos;
  for (IdTexto t : items) textos << QTexto(t);
  auto* g = new GrupoDeRadio(titulo, textos, columnas, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  return g;
}

QGroupBox* Grupo(const char* nombre, IdTexto titulo, QWidget* padre) {
  auto* g = new QGroupBox(QTexto(titulo), padre);
  g->setObjectName(QString::fromLatin1(nombre));
  return g;
}

// Marks the whole list so that the transfer methods, which look at the selection, take every
// entry. It needs a list whose selection mode allows several items.
void SeleccionarBox(QListWidget& lista) {
  for (int i = 0; i < lista.count(); ++i) lista.item(i)->setSelected(true);
}

}  // namespace

TRegresionDialog::TRegresionDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RegresionDialog"));
  setWindowTitle(QTexto(Texto::RegLinTitulo));
  setMinimumSize(395, 362);
  setModal(true);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1 = PaginaGeneral();
  TabSheet2 = PaginaDiagnostico();
  TabSheet3 = PaginaPolinomios();
  TabSheet4 = PaginaHipotesis();
  tsSeleccion = PaginaSeleccion();
  PageControl1->addTab(TabSheet1, QTexto(Texto::KWPaginaGeneral));
  PageControl1->addTab(TabSheet2, QTexto(Texto::RegDlgDiagnostico));
  PageControl1->addTab(TabSheet3, QTexto(Texto::RegDlgPolinomios));
  PageControl1->addTab(TabSheet4, QTexto(Texto::RegLinHipotesis));
  PageControl1->addTab(tsSeleccion, QTexto(Texto::RegDlgSeleccionDeModelo));
  PageControl1->setCurrentIndex(0);
  // Connected after the pages are added: the first addTab already changes the current index, and
  // the handler would otherwise run while the dialog is still being built.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { TabbedNotebook1Click(); });

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  botones->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("HelpBtn"));
  connect(botones, &QDialogButtonBox::accepted, this, &TRegresionDialog::accept);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1);
  principal->addWidget(botones);

  // The operator wires the help button through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  Regresion.ConfigurarOperador(*Metodo);
  Regresion.Graficos = &GraficosDeDiagnostico;
  // Called by Regresion to show the form. exec triggers showEvent, which refills the lists; accept
  // then leaves the flattened entries in ListBoxZAmpliada, and these are copied out together with
  // the options. On cancel it returns false and the previous options and entries of Regresion stay
  // as they were.
  Regresion.MostrarDialogo = [this](TOperGen&) {
    // Swaps the window type for a tool window and keeps the other flag bits, such as the title bar
    // hints. It comes before exec because changing the flags hides a visible window.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    if (exec() != QDialog::Accepted) return false;
    Regresion.opciones = Opciones();
    Regresion.ListBoxZAmpliada = EntradasAmpliadas();
    return true;
  };
}

// Destroys the operator first, while Regresion, which configured it, and the child widgets still
// exist.
TRegresionDialog::~TRegresionDialog() { Metodo.reset(); }

// The box starts as a child of the dialog and moves to its group or page when a layout takes it
// in. Its initial mark is set here, before the pages connect the signals, so building the form
// does not run the click handlers.
QCheckBox* TRegresionDialog::Casilla(const char* nombre, IdTexto rotulo, bool marcada,
                                     std::optional<IdTexto> pista) {
  auto* c = new QCheckBox(QTexto(rotulo), this);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  if (pista) c->setToolTip(QTexto(*pista));
  return c;
}

QWidget* TRegresionDialog::PaginaGeneral() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabSheet1"));
  GroupBox1 = Grupo("GroupBox1", Texto::RegDlgMostrar, pagina);
  cbCoeficientes = Casilla("cbCoeficientes", Texto::RegLinCoeficientes, true);
  CbAnava = Casilla("CbAnava", Texto::RegDlgTablaAnava, true);
  CbCovarianzas = Casilla("CbCovarianzas", Texto::RegLinCovarianzas, false);
  CbResumen = Casilla("CbResumen", Texto::RegLinResumenDiagnostico, false);
  cbSCTipoI = Casilla("cbSCTipoI", Texto::RegDlgSCTipoI, false);
  auto* mostrar = new QVBoxLayout(GroupBox1);
  for (QCheckBox* c : {cbCoeficientes, CbAnava, cbSCTipoI, CbCovarianzas, CbResumen})
    mostrar->addWidget(c);
  cbSoloCoeficientes = Casilla("cbSoloCoeficientes", Texto::RegDlgSoloCoeficientes, false);
  rgMetodoEstimacion = Radio("rgMetodoEstimacion", QTexto(Texto::RegDlgMetodoEstimacion),
                             {Texto::RegDlgMinimosCuadrados}, 1, pagina);
  rgMetodoEstimacion->setToolTip(QTexto(Texto::RegDlgHintMinimosCuadrados));

  GroupBox2 = Grupo("GroupBox2", Texto::MenuOpciones, pagina);
  cbConstante = Casilla("cbConstante", Texto::RegDlgConstante, true);
  cbRegresorasCentradas =
      Casilla("cbRegresorasCentradas", Texto::RegDlgCentradas, false, Texto::RegDlgHintCentradas);
  cbAtkinsons = Casilla("cbAtkinsons", Texto::RegDlgAtkinson, false, Texto::RegDlgHintAtkinson);
  cbErrorPuro = Casilla("cbErrorPuro", Texto::RegDlgErrorPuro, false, Texto::RegDlgHintErrorPuro);
  cbTodasLasRegresionesSimples =
      Casilla("cbTodasLasRegresionesSimples", Texto::RegDlgSimples, false);
  auto* opciones = new QVBoxLayout(GroupBox2);
  for (QCheckBox* c :
       {cbConstante, cbRegresorasCentradas, cbAtkinsons, cbErrorPuro, cbTodasLasRegresionesSimples})
    opciones->addWidget(c);
  opciones->addStretch();

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(GroupBox1);
  izquierda->addWidget(cbSoloCoeficientes);
  izquierda->addWidget(rgMetodoEstimacion);
  izquierda->addStretch();
  auto* l = new QHBoxLayout(pagina);
  l->addLayout(izquierda);
  l->addWidget(GroupBox2);

  // These handlers touch lbBetas, which is created later by PaginaHipotesis. That holds because
  // nothing toggles the boxes between this point and the end of the constructor.
  connect(cbConstante, &QCheckBox::toggled, this, [this] { cbConstanteClick(); });
  connect(cbRegresorasCentradas, &QCheckBox::toggled, this,
          [this] { cbRegresorasCentradasClick(); });
  connect(cbSoloCoeficientes, &QCheckBox::toggled, this, [this] { cbSoloCoeficientesClick(); });
  connect(CbAnava, &QCheckBox::toggled, this, [this] { CbAnavaClick(); });
  // The design columns shown on "Hipótesis" no longer hold once the Atkinson column comes or
  // goes, as when the constant does: the hypothesis must be checked against the new ones.
  connect(cbAtkinsons, &QCheckBox::toggled, this, [this] { lbBetas->clear(); });
  return pagina;
}

QWidget* TRegresionDialog::PaginaDiagnostico() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabSheet2"));
  GroupBox3 = Grupo("GroupBox3", Texto::RegDlgGuardar, pagina);
  cbResiduos = Casilla("cbResiduos", Texto::RegDlgResiduos, false, Texto::RegDlgHintResiduos);
  cbResiduosJackknife = Casilla("cbResiduosJackknife", Texto::RegDlgJackknife, false);
  cbREstudentizado = Casilla("cbREstudentizado", Texto::RegDlgEstudentizados, false,
                             Texto::RegDlgHintEstudentizados);
  cbREXS =
      Casilla("cbREXS", Texto::RegDlgExtEstudentizados, false, Texto::RegDlgHintExtEstudentizados);
  cbpredicho = Casilla("cbpredicho", Texto::RegDlgPredichos, false, Texto::RegDlgHintPredichos);
  cbDCook = Casilla("cbDCook", Texto::RegDlgDCook, false, Texto::RegDlgHintDCook);
  cbLeverage = Casilla("cbLeverage", Texto::RegDlgLeverage, false, Texto::RegDlgHintLeverage);
  cbDFBetas = Casilla("cbDFBetas", Texto::RegDlgDFBetas, false);
  cbDFBetas->setEnabled(false);
  cbRParcial = Casilla("cbRParcial", Texto::RegDlgRParcial, false, Texto::RegDlgHintRParcial);
  Button6 = Boton("Button6", Texto::MedResTipico, Texto::RegDlgHintTipico, pagina);
  auto* guardar = new QGridLayout(GroupBox3);
  QCheckBox* const casillas[] = {cbResiduos, cbResiduosJackknife, cbREstudentizado,
                                 cbREXS,     cbpredicho,          cbDCook,
                                 cbLeverage, cbDFBetas,           cbRParcial};
  int fila = 0;
  for (QCheckBox* c : casillas) guardar->addWidget(c, fila++, 0);
  // The loop leaves fila one past the last box: nine boxes fill rows 0 to 8, so the button lands
  // in row 9.
  guardar->addWidget(Button6, fila, 0);

  gbIntervalos = Grupo("gbIntervalos", Texto::RegDlgIntervalos, pagina);
  seConfianza = Giro("seConfianza", 55, 99, 95, gbIntervalos);
  // The inner line edit is made read-only so that the level changes by the arrows and not by
  // typing; it stays a whole number from 55 to 99.
  if (auto* edicion = seConfianza->findChild<QLineEdit*>()) edicion->setReadOnly(true);
  cbIConfianza = Casilla("cbIConfianza", Texto::TamConfianza, false);
  CbIPrediccion = Casilla("CbIPrediccion", Texto::RegDlgPrediccion, false);
  auto* intervalos = new QHBoxLayout(gbIntervalos);
  intervalos->addWidget(seConfianza);
  intervalos->addWidget(cbIConfianza);
  intervalos->addWidget(CbIPrediccion);
  cbSobreEscribir = Casilla("cbSobreEscribir", Texto::RegDlgSobrescribir, true);

  gbGraficos = Grupo("gbGraficos", Texto::RegDlgGraficar, pagina);
  cbGraficarResidualesParciales =
      Casilla("cbGraficarResidualesParciales", Texto::RegDlgResiduosParciales, false);
  cbResiduosvsPredichos = Casilla("cbResiduosvsPredichos", Texto::RegDlgREstudVsPredichos, true);
  cbMostrarREstudVsRExtEstud =
      Casilla("cbMostrarREstudVsRExtEstud", Texto::RegDlgREstudVsRExtEstud, false);
  cbMostrarLeverage = Casilla("cbMostrarLeverage", Texto::RegDlgLeverage, false);
  cbMostrarDcook = Casilla("cbMostrarDcook", Texto::RegDlgDCook, false);
  cbqqplot = Casilla("cbqqplot", Texto::RegDlgQQPlot, false);
  cbMostrarAjuste = Casilla("cbMostrarAjuste", Texto::RegDlgAjuste, false);
  cbBandasConfianza = Casilla("cbBandasConfianza", Texto::RegDlgBandasConfianza, false);
  CbBandasPrediccion = Casilla("CbBandasPrediccion", Texto::RegDlgBandasPrediccion, false);
  auto* graficos = new QGridLayout(gbGraficos);
  QCheckBox* const graficables[] = {cbGraficarResidualesParciales,
                                    cbResiduosvsPredichos,
                                    cbMostrarREstudVsRExtEstud,
                                    cbMostrarLeverage,
                                    cbMostrarDcook,
                                    cbqqplot,
                                    cbMostrarAjuste,
                                    cbBandasConfianza,
                                    CbBandasPrediccion};
  fila = 0;
  for (QCheckBox* c : graficables) {
    // Fills the grid by columns of five. Index 4 goes to row 4 of column 0, index 5 starts column
    // 1, and index 6, cbMostrarAjuste, goes to row 1 of column 1.
    graficos->addWidget(c, fila % 5, fila / 5);
    ++fila;
  }

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(gbIntervalos);
  derecha->addWidget(cbSobreEscribir);
  derecha->addWidget(gbGraficos);
  derecha->addStretch();
  auto* l = new QHBoxLayout(pagina);
  l->addWidget(GroupBox3);
  l->addLayout(derecha);
  connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
  return pagina;
}

QWidget* TRegresionDialog::PaginaPolinomios() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabSheet3"));
  // Not sorted, so the regressors appear in the order of the operator's list. An entry that comes
  // back from another list is added at the end.
  ListBoxZ = Lista("ListBoxZ", Texto::RegDlgHintListBoxZ, false, pagina);
  ListBox2 = Lista("ListBox2", Texto::RegDlgHintRemover, true, pagina);
  ListBox3 = Lista("ListBox3", Texto::RegDlgHintRemover, true, pagina);
  ListBox4 = Lista("ListBox4", Texto::RegDlgHintRemover, true, pagina);
  ListBox5 = Lista("ListBox5", Texto::RegDlgHintRemover, true, pagina);
  // The classification variables wait in this hidden list. The user does not move them, but
  // LlenarListaAmpliada adds them to the design after the numeric entries.
  ListBoxDummy = new QListWidget(pagina);
  ListBoxDummy->setObjectName(QStringLiteral("ListBoxDummy"));
  // Extended selection matters even though the list is hidden: SeleccionarBox selects its items
  // one by one, and in single selection mode the last one would be left alone.
  ListBoxDummy->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBoxDummy->setSortingEnabled(true);
  ListBoxDummy->setVisible(false);
  // A hidden working list, rebuilt by LlenarListaAmpliada. It is left unsorted because its order
  // is the order in which the entries are handed to Regresion.
  ListBoxZAmpliada = new QListWidget(pagina);
  ListBoxZAmpliada->setObjectName(QStringLiteral("ListBoxZAmpliada"));
  ListBoxZAmpliada->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBoxZAmpliada->setVisible(false);
  // ListBoxZ gets order 1 and ListBox2 to ListBox5 get 2 to 5. The 5 matches the starting value of
  // SpinEdit1, which later changes the order of ListBox5.
  int orden = 1;
  for (QListWidget* l : {ListBoxZ, ListBox2, ListBox3, ListBox4, ListBox5})
    l->setProperty(kTag, orden++);

  Button1 = Boton("Button1", Texto::RegDlgSegundo, Texto::RegDlgHintSegundo, pagina);
  Button2 = Boton("Button2", Texto::RegDlgTercero, Texto::RegDlgHintTercero, pagina);
  Button3 = Boton("Button3", Texto::RegDlgCuarto, Texto::RegDlgHintCuarto, pagina);
  Button4 = Boton("Button4", Texto::RegDlgEnesimo, Texto::RegDlgHintEnesimo, pagina);
  Button5 = Boton("Button5", Texto::BotonLimpiar, Texto::RegDlgHintLimpiar, pagina);
  SpinEdit1 = Giro("SpinEdit1", 5, 15, 5, pagina);
  SpinEdit1->setToolTip(QTexto(Texto::RegDlgHintOrden));

  auto* l = new QGridLayout(pagina);
  l->addWidget(ListBoxZ, 0, 0, 4, 1);
  l->addWidget(Button1, 0, 1);
  l->addWidget(ListBox2, 0, 2, 1, 2);
  l->addWidget(Button2, 1, 1);
  l->addWidget(ListBox3, 1, 2, 1, 2);
  l->addWidget(Button3, 2, 1);
  l->addWidget(ListBox4, 2, 2, 1, 2);
  l->addWidget(Button4, 3, 1);
  l->addWidget(ListBox5, 3, 2);
  l->addWidget(SpinEdit1, 3, 3, Qt::AlignTop);
  l->addWidget(Button5, 4, 0);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  // Clearing is the same as showing the form again: the lists are emptied and every regressor is
  // read afresh from the operator, back at order 1.
  connect(Button5, &QPushButton::clicked, this, [this] { FormShow(); });
  // The handlers ignore the item that the signal brings and move the whole selection back, so
  // several marked entries return together.
  connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { ListBox2DblClick(); });
  connect(ListBox3, &QListWidget::itemClicked, this, [this] { ListBox3Click(); });
  connect(ListBox4, &QListWidget::itemClicked, this, [this] { ListBox4Click(); });
  connect(ListBox5, &QListWidget::itemClicked, this, [this] { ListBox5Click(); });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
  return pagina;
}

QWidget* TRegresionDialog::PaginaHipotesis() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabSheet4"));
  lbBetas = new QListWidget(pagina);
  lbBetas->setObjectName(QStringLiteral("lbBetas"));
  lbBetas->setToolTip(QTexto(Texto::RegDlgHintBetas));
  lbBetas->setSelectionMode(QAbstractItemView::MultiSelection);
  Label4 = Rotulo("Label4", QTexto(Texto::RegDlgVectorB), pagina);
  Label5 = Rotulo("Label5", QString(), pagina);
  Label2 = Rotulo("Label2", QTexto(Texto::RegDlgMatrizH), pagina);
  MemoHipotesis = new QPlainTextEdit(pagina);
  MemoHipotesis->setObjectName(QStringLiteral("MemoHipotesis"));
  MemoHipotesis->setToolTip(QTexto(Texto::RegDlgHintMatrizH));
  // The filter lets the dialog see a key before the memo handles it, while the caret's line still
  // has its old text.
  MemoHipotesis->installEventFilter(this);
  Label3 = Rotulo("Label3", QTexto(Texto::RegDlgVectorH), pagina);
  MemoVectorH = new QPlainTextEdit(pagina);
  MemoVectorH->setObjectName(QStringLiteral("MemoVectorH"));
  MemoVectorH->setToolTip(QTexto(Texto::RegDlgHintVectorH));
  Label1 = Rotulo("Label1", QTexto(Texto::RegDlgEspecificacion), pagina);
  Label1->setWordWrap(true);
  cbhipotesis = Casilla("cbhipotesis", Texto::RegLinMatrizHipotesis, false);
  // This box is a flag and not a control: TrasferirAListBoxZAmpliada sets it and Opciones reads
  // it. It belongs to no layout, so if visible it would float over the dialog's corner.
  cbhipotesis->setVisible(false);

  auto* vector = new QHBoxLayout;
  vector->addWidget(Label4);
  vector->addWidget(Label5);
  vector->addStretch();
  auto* l = new QGridLayout(pagina);
  l->addWidget(Label1, 0, 0, 1, 3);
  l->addLayout(vector, 1, 0);
  l->addWidget(Label2, 1, 1);
  l->addWidget(Label3, 1, 2);
  l->addWidget(lbBetas, 2, 0);
  l->addWidget(MemoHipotesis, 2, 1);
  l->addWidget(MemoVectorH, 2, 2);
  l->setColumnStretch(1, 3);
  l->setColumnStretch(2, 1);
  connect(MemoHipotesis, &QPlainTextEdit::textChanged, this, [this] { MemoHipotesisChange(); });
  return pagina;
}

QWidget* TRegresionDialog::PaginaSeleccion() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("tsSeleccion"));
  // The position of the chosen item is cast straight to TMetodoDeSeleccion, so the items must stay
  // in the order of the enumerators.
  rgMetodoDeSeleccion = Radio("rgMetodoDeSeleccion", QTexto(Texto::RegDlgMetodoDeSeleccion),
                              {Texto::RegDlgNinguno, Texto::RegDlgBackward, Texto::RegDlgForward,
                               Texto::RegDlgStepwise, Texto::RegDlgTodosLosModelos},
                              1, pagina);
  gbOpciones = Grupo("gbOpciones", Texto::MenuOpciones, pagina);
  // Both limits start at 0.15 written with the current decimal separator, for instance "0,15"
  // where that is a comma. They stay text here and go to Opciones unparsed.
  const QString limite = QDesdeUtf8(RtlFormat::EscribirGeneral(0.15, currentdecimalseparator));
  LbMaxPParaEntrar = Rotulo("LbMaxPParaEntrar", QTexto(Texto::RegDlgMaxEntrar), gbOpciones);
  edPParaEntrar = new QLineEdit(limite, gbOpciones);
  edPParaEntrar->setObjectName(QStringLiteral("edPParaEntrar"));
  LbMaxPParaRetener = Rotulo("LbMaxPParaRetener", QTexto(Texto::RegDlgMaxRetener), gbOpciones);
  edPParaRetener = new QLineEdit(limite, gbOpciones);
  edPParaRetener->setObjectName(QStringLiteral("edPParaRetener"));
  lbNMMejoresModelos =
      Rotulo("lbNMMejoresModelos", QTexto(Texto::RegDlgMejoresModelos), gbOpciones);
  seNMModelos = Giro("seNMModelos", 1, 1000, 10, gbOpciones);
  rgCriterioSeleccionTodosModelosPosibles =
      Radio("rgCriterioSeleccionTodosModelosPosibles", QString(),
            {Texto::RegDlgMinimizarECM, Texto::RegDlgMaximizarR2Aj, Texto::RegDlgMinimizarECMP,
             Texto::RegDlgMinimizarAIC, Texto::RegDlgMinimizarBIC},
            2, gbOpciones);
  // The number of models sits in the column of the entry limit, which it replaces.
  auto* g = new QGridLayout(gbOpciones);
  g->addWidget(LbMaxPParaEntrar, 0, 0);
  g->addWidget(edPParaEntrar, 0, 1);
  g->addWidget(LbMaxPParaRetener, 1, 0);
  g->addWidget(edPParaRetener, 1, 1);
  g->addWidget(lbNMMejoresModelos, 2, 0);
  g->addWidget(seNMModelos, 2, 1);
  g->addWidget(rgCriterioSeleccionTodosModelosPosibles, 3, 0, 1, 2);
  g->setRowStretch(4, 1);
  gbOpciones->setVisible(false);
  auto* l = new QHBoxLayout(pagina);
  l->addWidget(rgMetodoDeSeleccion);
  l->addWidget(gbOpciones);
  connect(rgMetodoDeSeleccion, &GrupoDeRadio::itemClicked, this,
          [this] { rgMetodoDeSeleccionClick(); });
  return pagina;
}

int TRegresionDialog::Tag(const QListWidget& lista) const { return lista.property(kTag).toInt(); }

// The lists are filled before the base class handles the event, so the form appears with the
// operator's present regressors and not with those of an earlier run.
void TRegresionDialog::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

// Rebuilds the form from the operator's regressor list: numeric columns go to ListBoxZ,
// categorical ones to the hidden ListBoxDummy. Both showEvent and the clear button call it, so
// moves made between the lists are lost here.
void TRegresionDialog::FormShow() {
  for (QListWidget* l :
       {ListBoxZAmpliada, ListBoxZ, ListBox2, ListBox3, ListBox4, ListBox5, ListBoxDummy})
    l->clear();
  // The columns shown on "Hipótesis" belonged to the lists just emptied.
  lbBetas->clear();
  TOperGen& op = *Metodo;
  const int r = op.ListaX.Count();
  // The fitted line and its bands need a single regressor to draw against. With r = 1 those boxes
  // are shown and the fit is ticked; with r = 3 they are hidden and the partial residuals are
  // offered instead. The count takes in categorical regressors too.
  cbGraficarResidualesParciales->setVisible(r != 1);
  cbMostrarAjuste->setVisible(r == 1);
  cbMostrarAjuste->setChecked(r == 1);
  cbBandasConfianza->setVisible(r == 1);
  CbBandasPrediccion->setVisible(r == 1);

  const TGrilla* tabla = op.FuenteDatos();
  for (int i = 0; i < r; ++i) {
    const std::string etiqueta = op.LeerListaXEtiqueta(i);
    // Starts with no column (LookUp -1), an undefined type and order 1. The second value is the
    // regressor's place in the operator's list, counted from 1.
    TIndice e{-1, i + 1, tdIndefinido, 1};
    if (tabla != nullptr) {
      // Labels are compared in upper case, so a difference in case still finds the column. Columns
      // count from 1, and the loop stops at the first match because LookUp is then no longer
      // negative.
      const std::string buscada = MayusculasLatinas(etiqueta);
      for (int j = 1; j <= tabla->LeerNroCampos() && e.LookUp < 0; ++j)
        if (MayusculasLatinas(tabla->LeerEtiqueta(j)) == buscada) {
          e.LookUp = j;
          e.tipo = tabla->LeerTipoDato(j);
        }
    }
    if (e.EsNumerica())
      Agregar(*ListBoxZ, QDesdeUtf8(etiqueta), e);
    else if (e.EsCategorica())
      Agregar(*ListBoxDummy, QDesdeUtf8(etiqueta), e);
  }

  // Must follow the block above that ticks cbMostrarAjuste for a single regressor, or the fit
  // chart would come back on for a large table. Exactly 50000 cases still keep the charts. The
  // user can tick the boxes again afterwards.
  if (op.RegistrosDe.Count() > kCasosParaGraficar)
    for (QCheckBox* c : {cbMostrarAjuste, cbResiduosvsPredichos, cbGraficarResidualesParciales,
                         cbMostrarREstudVsRExtEstud, cbMostrarLeverage, cbMostrarDcook,
                         cbBandasConfianza, CbBandasPrediccion, cbqqplot})
      c->setChecked(false);
}

// Copies the selected entries of the chosen kind and leaves the source as it is. The copy gets a
// new order that depends on its kind and its destination, while the text shown stays the same.
void TRegresionDialog::TransferirSeleccion(QListWidget& origen, QListWidget& destino,
                                           bool categoricas) {
  const TGrilla* tabla = Metodo->FuenteDatos();
  for (int i = 0; i < origen.count(); ++i) {
    QListWidgetItem* item = origen.item(i);
    if (!item->isSelected()) continue;
    TIndice e = EntradaDe(*item);
    if (!EnLaMascara(e, categoricas)) continue;
    if (e.EsCategorica()) {
      // For a classification variable the order holds its number of categories less one: 4
      // categories give 3. Without a table or a column the count is 0, and the maximum keeps the
      // order at 0 instead of -1.
      const int categorias =
          tabla != nullptr && e.LookUp >= 1 ? tabla->LeerCategorias(e.LookUp).Count() : 0;
      e.Orden = std::max(categorias - 1, 0);
    } else if (&destino != ListBoxZAmpliada) {
      // The expanded list keeps the order each entry was given in its list.
      e.Orden = Tag(destino);
    }
    Agregar(destino, item->text(), e);
  }
}

// Removes what TransferirSeleccion has just copied, using the same selection and the same mask. It
// walks from the end because deleting an item takes it out of the list and shifts the later rows
// down by one.
void TRegresionDialog::BorrarSeleccion(QListWidget& origen, bool categoricas) {
  // The entry's type is that of the column it was made from when the lists were filled.
  for (int i = origen.count() - 1; i >= 0; --i) {
    QListWidgetItem* item = origen.item(i);
    if (item->isSelected() && EnLaMascara(EntradaDe(*item), categoricas)) delete item;
  }
}

// The copy must come before the deletion, since both read the same selection. The column names in
// lbBetas are cleared because the move changes the design.
void TRegresionDialog::TransferiryBorrarSeleccion(QListWidget& origen, QListWidget& destino,
                                                  bool categoricas) {
  TransferirSeleccion(origen, destino, categoricas);
  BorrarSeleccion(origen, categoricas);
  lbBetas->clear();
}

void TRegresionDialog::Button1Click() { TransferiryBorrarSeleccion(*ListBoxZ, *ListBox2, false); }
void TRegresionDialog::Button2Click() { TransferiryBorrarSeleccion(*ListBoxZ, *ListBox3, false); }
void TRegresionDialog::Button3Click() { TransferiryBorrarSeleccion(*ListBoxZ, *ListBox4, false); }
void TRegresionDialog::Button4Click() { TransferiryBorrarSeleccion(*ListBoxZ, *ListBox5, false); }
void TRegresionDialog::ListBox2DblClick() {
  TransferiryBorrarSeleccion(*ListBox2, *ListBoxZ, false);
}
void TRegresionDialog::ListBox3Click() { TransferiryBorrarSeleccion(*ListBox3, *ListBoxZ, false); }
void TRegresionDialog::ListBox4Click() { TransferiryBorrarSeleccion(*ListBox4, *ListBoxZ, false); }
void TRegresionDialog::ListBox5Click() { TransferiryBorrarSeleccion(*ListBox5, *ListBoxZ, false); }

// Changes the order given to entries that arrive in ListBox5 from now on. Those already there keep
// the order they came with, so one moved at 5 stays at 5 when the spin box goes to 7.
void TRegresionDialog::SpinEdit1Change() { ListBox5->setProperty(kTag, SpinEdit1->value()); }

// Flattens the lists into ListBoxZAmpliada: numeric entries by list from ListBoxZ to ListBox5,
// then the classification variables. With mover false the source lists keep their entries, as the
// "Hipótesis" page needs; with mover true they end up empty and lbBetas is cleared too.
void TRegresionDialog::LlenarListaAmpliada(bool mover) {
  ListBoxZAmpliada->clear();
  const std::pair<QListWidget*, bool> fuentes[] = {{ListBoxZ, false}, {ListBox2, false},
                                                   {ListBox3, false}, {ListBox4, false},
                                                   {ListBox5, false}, {ListBoxDummy, true}};
  for (const auto& [lista, categoricas] : fuentes) {
    SeleccionarBox(*lista);
    if (mover)
      TransferiryBorrarSeleccion(*lista, *ListBoxZAmpliada, categoricas);
    else
      TransferirSeleccion(*lista, *ListBoxZAmpliada, categoricas);
  }
}

// Reads ListBoxZAmpliada as it stands, so LlenarListaAmpliada has to run first. The entries keep
// the row order of that list.
std::vector<TEntradaRegresora> TRegresionDialog::EntradasAmpliadas() const {
  std::vector<TEntradaRegresora> entradas;
  for (int i = 0; i < ListBoxZAmpliada->count(); ++i) {
    const QListWidgetItem& item = *ListBoxZAmpliada->item(i);
    entradas.push_back({Utf8DesdeQ(item.text()), EntradaDe(item)});
  }
  return entradas;
}

// Prepares the page just opened. The hypothesis page gets its column names rebuilt from the
// present lists and marks; the selection page gets its controls brought into line with the chosen
// method.
void TRegresionDialog::TabbedNotebook1Click() {
  // Takes the larger of the two minimums in each dimension: 395 by 362 against a hint of 420 by
  // 300 gives 420 by 362. Changing page therefore returns the dialog to its smallest fitting size.
  resize(minimumSize().expandedTo(minimumSizeHint()));
  QWidget* pagina = PageControl1->currentWidget();
  if (pagina == TabSheet4) {
    lbBetas->clear();
    // Copies without moving, so that looking at the columns does not empty the user's lists.
    LlenarListaAmpliada(false);
    const std::vector<std::string> nombres = TRegresionLineal::NombresDeColumnas(
        *Metodo, EntradasAmpliadas(), cbConstante->isChecked(), cbAtkinsons->isChecked());
    for (const std::string& n : nombres) lbBetas->addItem(QDesdeUtf8(n));
    Label5->setText("(" + QDesdeUtf8(Formatear(Texto::RegDlgDim, std::to_string(nombres.size()))) +
                    ")");
    SetHorizontalScrollBar(*lbBetas);
  } else if (pagina == tsSeleccion) {
    rgMetodoDeSeleccionClick();
  }
}

// Notes the key and passes the event on to the base class, so the memo still receives it and edits
// its text as usual.
bool TRegresionDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == MemoHipotesis && evento->type() == QEvent::KeyPress)
    MemoHipotesisKeyPress(static_cast<QKeyEvent*>(evento)->key());
  return QDialog::eventFilter(objeto, evento);
}

// Keeps the caret's line as it was before the key, for MemoHipotesisChange to use once the text
// has changed. Enter also adds a 0 to the vector memo, the default right-hand value for a row. The
// test looks at the memo's last line, so pressing Enter again on an empty last line adds nothing.
void TRegresionDialog::MemoHipotesisKeyPress(int tecla) {
  MemoHipotesisLineaOriginal = Utf8DesdeQ(MemoHipotesis->textCursor().block().text());
  if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) &&
      !StringVacio(Utf8DesdeQ(MemoHipotesis->document()->lastBlock().text())))
    MemoVectorH->appendPlainText(QStringLiteral("0"));
}

void TRegresionDialog::MemoHipotesisChange() {
  // setPlainText emits textChanged at once. Without this guard, text written by the form itself
  // would be checked as if the user had typed it.
  if (restaurando_) return;
  RevisarLineaDeCoeficientes(*MemoHipotesis, *lbBetas, MemoHipotesisLineaOriginal, restaurando_);
}

void TRegresionDialog::cbConstanteClick() {
  // Centred regressors go together with the constant: removing the constant unticks them, and
  // ticking them brings the constant back. The two handlers call each other through the toggled
  // signal but cannot loop, because setChecked emits nothing when the state is already the one
  // asked for.
  if (!cbConstante->isChecked()) cbRegresorasCentradas->setChecked(false);
  // The constant is a design column: those shown on "Hipótesis" no longer hold.
  lbBetas->clear();
}

void TRegresionDialog::cbRegresorasCentradasClick() {
  if (cbRegresorasCentradas->isChecked()) cbConstante->setChecked(true);
}

void TRegresionDialog::cbSoloCoeficientesClick() {
  // Disabling the group leaves the marks in its boxes untouched, and Opciones still reports them.
  GroupBox1->setEnabled(!cbSoloCoeficientes->isChecked());
}

void TRegresionDialog::CbAnavaClick() { cbSCTipoI->setVisible(CbAnava->isChecked()); }

void TRegresionDialog::Button6Click() {
  for (QCheckBox* c : {cbREstudentizado, cbpredicho, cbLeverage}) c->setChecked(true);
}

// Brings the other controls into line with the selection method. It runs on a click and when the
// page opens, so it must give the same result when repeated.
void TRegresionDialog::rgMetodoDeSeleccionClick() {
  const auto metodo = static_cast<TMetodoDeSeleccion>(rgMetodoDeSeleccion->ItemIndex());
  const bool ninguno = metodo == TMetodoDeSeleccion::Ninguno;
  // A selection method works with a fixed set-up: coefficients and constant on, the other listed
  // outputs and options off. These changes run the boxes' own handlers, which can clear lbBetas.
  // Going back to no selection enables the groups again but does not restore the earlier marks.
  if (!ninguno) {
    for (QCheckBox* c : {CbAnava, CbResumen, CbCovarianzas, cbRegresorasCentradas, cbAtkinsons,
                         cbErrorPuro, cbTodasLasRegresionesSimples})
      c->setChecked(false);
    cbCoeficientes->setChecked(true);
    cbConstante->setChecked(true);
  }
  GroupBox1->setEnabled(ninguno);
  GroupBox2->setEnabled(ninguno);
  gbOpciones->setVisible(!ninguno);
  // Backward shows the retention limit, Forward the entry limit and Stepwise both. Trying all the
  // possible models shows the number of models and the criterion instead.
  const bool retener =
      metodo == TMetodoDeSeleccion::Backward || metodo == TMetodoDeSeleccion::Stepwise;
  const bool entrar =
      metodo == TMetodoDeSeleccion::Forward || metodo == TMetodoDeSeleccion::Stepwise;
  const bool todos = metodo == TMetodoDeSeleccion::TodosLosModelosPosibles;
  LbMaxPParaRetener->setVisible(retener);
  edPParaRetener->setVisible(retener);
  LbMaxPParaEntrar->setVisible(entrar);
  edPParaEntrar->setVisible(entrar);
  lbNMMejoresModelos->setVisible(todos);
  seNMModelos->setVisible(todos);
  rgCriterioSeleccionTodosModelosPosibles->setVisible(todos);
}

// The last check before the dialog closes: it tidies the hypothesis rows, has them read and then
// moves the lists into ListBoxZAmpliada. On false the user's lists are intact, so the rows can be
// corrected and accepted again.
bool TRegresionDialog::TrasferirAListBoxZAmpliada() {
  // Taken before LlenarListaAmpliada(true), which clears lbBetas. The count is 0 if the page was
  // not opened since the list was last cleared, as opening it is what fills the names.
  const int s = lbBetas->count();
  std::vector<std::string> filas;
  for (const std::string& l : PartirEnLineas(Utf8DesdeQ(MemoHipotesis->toPlainText())))
    if (!StringVacio(l)) filas.push_back(l);
  QStringList compactas;
  for (const std::string& l : filas) compactas << QDesdeUtf8(l);
  // The memo is rewritten without its blank lines, so that two rows with an empty line between
  // them become adjacent. Text that is already compact is left alone, because setPlainText would
  // reset the caret and the undo history.
  if (compactas.join(u'\n') != MemoHipotesis->toPlainText()) {
    restaurando_ = true;
    MemoHipotesis->setPlainText(compactas.join(u'\n'));
    restaurando_ = false;
  }
  const bool hipotesis = !filas.empty();
  if (hipotesis) {
    // The rows are read against the number of design columns, s, with Regresion's own MHHipotesis
    // and VHHipotesis handed over for the result. With no rows this is skipped, and the unticked
    // cbhipotesis below says that there is no hypothesis.
    const TLecturaDeHipotesis lectura =
        LeerHipotesisGeneral(filas, PartirEnLineas(Utf8DesdeQ(MemoVectorH->toPlainText())), s,
                             Regresion.MHHipotesis, Regresion.VHHipotesis);
    if (lectura != TLecturaDeHipotesis::Valida) {
      const std::string mensaje(TextoDe(lectura == TLecturaDeHipotesis::FilaMalEspecificada
                                            ? Texto::RegDlgFilaMal
                                            : Texto::RegDlgValorMal));
      // The message goes to the operator as well as to the screen. Returning here comes before the
      // lists are moved.
      Metodo->ErrorMessage = mensaje;
      Ui().Error(mensaje);
      return false;
    }
  }
  cbhipotesis->setChecked(hipotesis);
  LlenarListaAmpliada(true);
  return true;
}

void TRegresionDialog::accept() {
  // When the check fails, the base accept is not called, so exec does not return and the dialog
  // stays open.
  if (TrasferirAListBoxZAmpliada()) QDialog::accept();
}

// Copies the state of the controls as it stands, including boxes that are disabled or hidden.
// cbhipotesis is brought up to date on acceptance, so the result is complete for a run only after
// accept has succeeded.
TOpcionesRegresion TRegresionDialog::Opciones() const {
  TOpcionesRegresion o;
  o.cbCoeficientes = cbCoeficientes->isChecked();
  o.CbAnava = CbAnava->isChecked();
  o.cbSCTipoI = cbSCTipoI->isChecked();
  o.CbResumen = CbResumen->isChecked();
  o.CbCovarianzas = CbCovarianzas->isChecked();
  o.cbSoloCoeficientes = cbSoloCoeficientes->isChecked();
  o.cbConstante = cbConstante->isChecked();
  o.cbRegresorasCentradas = cbRegresorasCentradas->isChecked();
  o.cbAtkinsons = cbAtkinsons->isChecked();
  o.cbErrorPuro = cbErrorPuro->isChecked();
  o.cbTodasLasRegresionesSimples = cbTodasLasRegresionesSimples->isChecked();
  o.rgMetodoDeSeleccion = static_cast<TMetodoDeSeleccion>(rgMetodoDeSeleccion->ItemIndex());
  o.edPParaEntrar = Utf8DesdeQ(edPParaEntrar->text());
  o.edPParaRetener = Utf8DesdeQ(edPParaRetener->text());
  o.seNMModelos = seNMModelos->value();
  o.rgCriterioSeleccionTodosModelosPosibles = rgCriterioSeleccionTodosModelosPosibles->ItemIndex();
  o.cbhipotesis = cbhipotesis->isChecked();
  o.cbResiduos = cbResiduos->isChecked();
  o.cbResiduosJackknife = cbResiduosJackknife->isChecked();
  o.cbREstudentizado = cbREstudentizado->isChecked();
  o.cbREXS = cbREXS->isChecked();
  o.cbpredicho = cbpredicho->isChecked();
  o.cbLeverage = cbLeverage->isChecked();
  o.cbDCook = cbDCook->isChecked();
  o.cbIConfianza = cbIConfianza->isChecked();
  o.CbIPrediccion = CbIPrediccion->isChecked();
  o.seConfianza = seConfianza->value();
  o.cbRParcial = cbRParcial->isChecked();
  o.cbSobreEscribir = cbSobreEscribir->isChecked();
  o.cbGraficarResidualesParciales = cbGraficarResidualesParciales->isChecked();
  o.cbResiduosvsPredichos = cbResiduosvsPredichos->isChecked();
  o.cbMostrarREstudVsRExtEstud = cbMostrarREstudVsRExtEstud->isChecked();
  o.cbMostrarLeverage = cbMostrarLeverage->isChecked();
  o.cbMostrarDcook = cbMostrarDcook->isChecked();
  o.cbqqplot = cbqqplot->isChecked();
  o.cbMostrarAjuste = cbMostrarAjuste->isChecked();
  o.cbBandasConfianza = cbBandasConfianza->isChecked();
  o.CbBandasPrediccion = CbBandasPrediccion->isChecked();
  return o;
}

}  // namespace corvana
