/*
 * Gathers the row and column variables and the output choices of contingency tables, then hands
 * them to TablasDeContingencia. The variables come from the operator's Y list: showEvent puts them
 * in ListBox1, and Mover carries entries between that list and ListBoxFilas or ListBoxColumnas, so
 * an entry sits in one list at a time. BitBtn1Click accepts the dialog only when rows or columns
 * hold something, and MetodoAlgoritmo later collects the state with Opciones. The assignment
 * outlives a closing; the next showing rebuilds it only if the selector was modified or both
 * target lists are empty.
 */
#include "stats/inference/ui/contingency_tables_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/platform/file_system.h"
#include "core/services/help_documents.h"
#include "core/services/text_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/inference/contingency_tables_run.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr const char* kDocumentoDeAyuda = "Tablasdecontingencia.pdf";

QListWidget* Lista(const char* nombre) {
  auto* l = new QListWidget;
  l->setObjectName(QString::fromLatin1(nombre));
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return l;
}

QToolButton* Flecha(const char* nombre) {
  auto* b = new QToolButton;
  b->setObjectName(QString::fromLatin1(nombre));
  b->setArrowType(Qt::RightArrow);
  return b;
}

// Appends the selected entries of `de` to `a`, unselected, and removes them from `de`.
void Mover(QListWidget& de, QListWidget& a) {
  // The index advances only past entries that stay, because takeItem shifts the later ones down:
  // with entries A, B, C and the last two selected, i stops at 1 and removes twice there, leaving
  // A.
  for (int i = 0; i < de.count();) {
    if (!de.item(i)->isSelected()) {
      ++i;
      continue;
    }
    a.addItem(de.item(i)->text());
    // takeItem gives up the list's ownership, so the item must be deleted here, after its text has
    // been copied.
    delete de.takeItem(i);
  }
}

std::vector<std::string> Textos(const QListWidget& l) {
  std::vector<std::string> t;
  for (int i = 0; i < l.count(); ++i) t.push_back(Utf8DesdeQ(l.item(i)->text()));
  return t;
}

// The entry of the folder whose name equals `nombre` in any letter case; the name itself
// when there is none, so the opener reports it as missing.
std::string NombreEnCarpeta(const std::string& carpeta, const std::string& nombre) {
  // Both names are brought to upper case for the comparison, the first match wins, and entries
  // without leeComoArchivo are passed over.
  const std::string buscado = MayusculasLatinas(nombre);
  for (const fs::Entrada& e : fs::Listar(carpeta))
    if (e.leeComoArchivo && MayusculasLatinas(e.nombre) == buscado) return e.nombre;
  return nombre;
}

QLabel* Rotulo(IdTexto texto, QWidget* companero) {
  auto* l = new QLabel(QTexto(texto));
  l->setBuddy(companero);
  return l;
}

}  // namespace

TFTablasDialog::TFTablasDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "FTablasDialog"), PageControl1(new QTabWidget(Bevel1)) {
  setWindowTitle(QTexto(Texto::CmdTablasDeContingencia));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSeleccion = PaginaSeleccion();
  TabOpciones = PaginaOpciones();
  PageControl1->addTab(TabSeleccion, QTexto(Texto::TablasPaginaSeleccion));
  PageControl1->addTab(TabOpciones, QTexto(Texto::MenuOpciones));
  auto* cuerpo = new QVBoxLayout;
  cuerpo->addWidget(PageControl1);
  Armar(cuerpo, Texto::CmdTablasDeContingencia, "Tablas", "contingencia");
  TOperGen& m = *Metodo;
  // The classification variables travel in the operator's Y list, which showEvent reads; X holds
  // the strata and may stay empty, as may F.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias,
                                         TOpSel::YAceptaFechas, TOpSel::Foptativas};
  m.SetYlabel(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
  m.SetXlabel(std::string(TextoDe(Texto::TablasEstratosOpcional)));
  m.SetFLabel(std::string(TextoDe(Texto::CajaFrecuenciasSoloUna)));
  m.Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };

  // "Ayuda" opens this dialog's own document rather than the operator's help topic.
  auto* ayuda = findChild<QPushButton*>(QStringLiteral("BitBtn3"));
  // Drops whatever was connected to the button's clicked signal; otherwise one click would also
  // run any earlier handler.
  disconnect(ayuda, &QPushButton::clicked, nullptr, nullptr);
  connect(ayuda, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  // A click on an arrow works in two halves. Pressing sends the selection of ListBox1 to the rows,
  // and releasing sends back what is selected in the rows. Entries just moved arrive unselected,
  // so the release leaves them there: with A selected on the left and B on the right, one click
  // swaps them.
  connect(UpDown1, &QToolButton::pressed, this, [this] { UpDown1MouseDown(); });
  connect(UpDown1, &QToolButton::released, this, [this] { ListBoxFilasDblClick(); });
  connect(UpDown2, &QToolButton::pressed, this, [this] { UpDown2MouseDown(); });
  connect(UpDown2, &QToolButton::released, this, [this] { ListBoxColumnasDblClick(); });
  connect(ListBoxFilas, &QListWidget::itemDoubleClicked, this, [this] { ListBoxFilasDblClick(); });
  connect(ListBoxColumnas, &QListWidget::itemDoubleClicked, this,
          [this] { ListBoxColumnasDblClick(); });
  // setChecked does not emit clicked, so code that changes cbMcNemar has to call cbMcNemarClick
  // itself.
  connect(cbMcNemar, &QCheckBox::clicked, this, [this] { cbMcNemarClick(); });
}

QWidget* TFTablasDialog::PaginaSeleccion() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabSeleccion"));
  ListBox1 = Lista("ListBox1");
  ListBoxFilas = Lista("ListBoxFilas");
  ListBoxColumnas = Lista("ListBoxColumnas");
  UpDown1 = Flecha("UpDown1");
  UpDown2 = Flecha("UpDown2");
  cbTodosLosPares = Casilla("cbTodosLosPares", Texto::TablasTodosLosPares, false);
  cbOrdenalfabetico = Casilla("cbOrdenalfabetico", Texto::TablasOrdenAlfabetico, true,
                              Texto::TablasHintOrdenAlfabetico);
  auto* l = new QGridLayout(pagina);
  l->addWidget(Rotulo(Texto::VariablesDeClasificacion, ListBox1), 0, 0);
  l->addWidget(ListBox1, 1, 0, 4, 1);
  l->addWidget(Rotulo(Texto::TablasFilas, ListBoxFilas), 0, 2);
  l->addWidget(UpDown1, 1, 1);
  l->addWidget(ListBoxFilas, 1, 2);
  l->addWidget(Rotulo(Texto::TablasColumnas, ListBoxColumnas), 2, 2);
  l->addWidget(UpDown2, 3, 1);
  l->addWidget(ListBoxColumnas, 3, 2);
  l->addWidget(cbTodosLosPares, 5, 0, 1, 3);
  l->addWidget(cbOrdenalfabetico, 6, 0, 1, 3);
  return pagina;
}

QWidget* TFTablasDialog::PaginaOpciones() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabOpciones"));
  cbFrecuenciasAbsolutas =
      Casilla("cbFrecuenciasAbsolutas", Texto::TablasFrecuenciasAbsolutas, true);
  cbFrecuenciasRelativasPorFila =
      Casilla("cbFrecuenciasRelativasPorFila", Texto::TablasRelativasPorFilas, false);
  CbFrecuenciasRelativasPorColumnas =
      Casilla("CbFrecuenciasRelativasPorColumnas", Texto::TablasRelativasPorColumnas, false);
  cbFrecuenciasRelativasAlTotal =
      Casilla("cbFrecuenciasRelativasAlTotal", Texto::TablasRelativasAlTotal, false);
  cbFrecuenciasEsperadas = Casilla("cbFrecuenciasEsperadas", Texto::TablasEsperadas, false);
  CbDesviosdeloEsperado = Casilla("CbDesviosdeloEsperado", Texto::TablasDesvios, false);
  cbDesviosEstandarizados =
      Casilla("cbDesviosEstandarizados", Texto::TablasDesviosEstandarizados, false);
  cbResiduosAjustados = Casilla("cbResiduosAjustados", Texto::TablasResiduosAjustados, false);
  cbFRcomoPorcentajes = Casilla("cbFRcomoPorcentajes", Texto::TablasComoPorcentajes, false);

  gbStatistics = new QGroupBox(pagina);
  gbStatistics->setObjectName(QStringLiteral("gbStatistics"));
  cbChi_Cuadrado = Casilla("cbChi_Cuadrado", Texto::TablasChiCuadrado, true);
  gb2x2 = new QGroupBox(QTexto(Texto::TablasAplicable2x2), gbStatistics);
  gb2x2->setObjectName(QStringLiteral("gb2x2"));
  cbOddsRatio = Casilla("cbOddsRatio", Texto::TablasOddsRatios, true);
  cbMcNemar = Casilla("cbMcNemar", Texto::TablasMcNemar, false);
  cbPhi = Casilla("cbPhi", Texto::DistCoeficientePhi, true);
  cbIrwinFisher = Casilla("cbIrwinFisher", Texto::TablasIrwinFisher, true);
  cbRiesgoRelativo = Casilla("cbRiesgoRelativo", Texto::TablasRiesgoRelativo, false);
  cbMostrarTablasParciales =
      Casilla("cbMostrarTablasParciales", Texto::TablasMostrarTablasParciales, false);
  cbMostrarPruebasParciales =
      Casilla("cbMostrarPruebasParciales", Texto::TablasMostrarPruebasParciales, false);
  auto* dosPorDos = new QVBoxLayout(gb2x2);
  // cbMcNemarClick ties the other four boxes to cbMcNemar; a new 2x2 statistic has to be added
  // there too if McNemar is to exclude it.
  for (QCheckBox* c : {cbOddsRatio, cbMcNemar, cbPhi, cbIrwinFisher, cbRiesgoRelativo})
    dosPorDos->addWidget(c);
  auto* estadisticos = new QVBoxLayout(gbStatistics);
  estadisticos->addWidget(cbChi_Cuadrado);
  estadisticos->addWidget(gb2x2);
  estadisticos->addWidget(cbMostrarTablasParciales);
  estadisticos->addWidget(cbMostrarPruebasParciales);

  auto* tablas = new QVBoxLayout;
  for (QCheckBox* c :
       {cbFrecuenciasAbsolutas, cbFrecuenciasRelativasPorFila, CbFrecuenciasRelativasPorColumnas,
        cbFrecuenciasRelativasAlTotal, cbFrecuenciasEsperadas, CbDesviosdeloEsperado,
        cbDesviosEstandarizados, cbResiduosAjustados, cbFRcomoPorcentajes})
    tablas->addWidget(c);
  tablas->addStretch();
  auto* l = new QGridLayout(pagina);
  l->addLayout(tablas, 0, 0);
  l->addWidget(gbStatistics, 0, 1);
  return pagina;
}

void TFTablasDialog::UpDown1MouseDown() { Mover(*ListBox1, *ListBoxFilas); }
void TFTablasDialog::UpDown2MouseDown() { Mover(*ListBox1, *ListBoxColumnas); }
void TFTablasDialog::ListBoxFilasDblClick() { Mover(*ListBoxFilas, *ListBox1); }
void TFTablasDialog::ListBoxColumnasDblClick() { Mover(*ListBoxColumnas, *ListBox1); }

void TFTablasDialog::cbMcNemarClick() {
  // McNemar excludes the other 2x2 statistics: checking it clears and disables them, so Opciones
  // reads them as false. Unchecking it enables and checks the four, whatever their state was
  // before.
  const bool otras = !cbMcNemar->isChecked();
  for (QCheckBox* c : {cbOddsRatio, cbPhi, cbIrwinFisher, cbRiesgoRelativo}) {
    c->setChecked(otras);
    c->setEnabled(otras);
  }
}

void TFTablasDialog::BitBtn1Click() {
  // One of the lists is enough; only two empty ones are refused, and the dialog then stays open.
  if (ListBoxFilas->count() == 0 && ListBoxColumnas->count() == 0) {
    Ui().Error(std::string(TextoDe(Texto::TablasFaltanFilasYColumnas)));
    return;
  }
  // The base version is called by name, because accept() is overridden to call this method and
  // would recurse without end.
  QDialog::accept();
}

// Routes the virtual accept through the same check, so a caller of accept cannot close the dialog
// past it.
void TFTablasDialog::accept() { BitBtn1Click(); }

void TFTablasDialog::BitBtn3Click() {
  const std::string carpeta = CarpetaDeAyuda();
  AbrirDocumento(NombreEnCarpeta(carpeta, kDocumentoDeAyuda), carpeta);
}

void TFTablasDialog::showEvent(QShowEvent* evento) {
  PageControl1->setCurrentWidget(TabSeleccion);
  const TSelvar* selector = Metodo->Selector();
  // The selector may be null, hence the first test. When it was not modified and some row or
  // column is assigned, the lists stay as the user left them. A refill clears all three first, or
  // a variable could appear twice.
  if ((selector && selector->modificado()) ||
      (ListBoxFilas->count() == 0 && ListBoxColumnas->count() == 0)) {
    ListBox1->clear();
    ListBoxFilas->clear();
    ListBoxColumnas->clear();
    for (int i = 0; i < Metodo->ListaY.Count(); ++i)
      ListBox1->addItem(QDesdeUtf8(Metodo->LeerListaYEtiqueta(i)));
  }
  if (ListBox1->count() == 1) {
    // A lone entry goes to the rows without being asked. It has to be selected first, since Mover
    // takes only selected entries.
    ListBox1->item(0)->setSelected(true);
    UpDown1MouseDown();
  }
  TDialogoDePrueba::showEvent(evento);
}

TOpcionesTablas TFTablasDialog::Opciones() const {
  TOpcionesTablas o;
  o.filas = Textos(*ListBoxFilas);
  o.columnas = Textos(*ListBoxColumnas);
  o.todosLosPares = cbTodosLosPares->isChecked();
  o.ordenAlfabetico = cbOrdenalfabetico->isChecked();
  // Position links the boxes to o.tablas: entry i of this array fills o.tablas[i], so a box moved
  // here changes which table is asked for. The loop runs to the size of o.tablas, which must not
  // pass the eight boxes listed; cbFRcomoPorcentajes has its own field.
  const QCheckBox* const tablas[] = {cbFrecuenciasAbsolutas,
                                     cbFrecuenciasRelativasPorFila,
                                     CbFrecuenciasRelativasPorColumnas,
                                     cbFrecuenciasRelativasAlTotal,
                                     cbFrecuenciasEsperadas,
                                     CbDesviosdeloEsperado,
                                     cbDesviosEstandarizados,
                                     cbResiduosAjustados};
  for (std::size_t i = 0; i < o.tablas.size(); ++i) o.tablas[i] = tablas[i]->isChecked();
  o.comoPorcentajes = cbFRcomoPorcentajes->isChecked();
  o.chiCuadrado = cbChi_Cuadrado->isChecked();
  o.oddsRatio = cbOddsRatio->isChecked();
  o.mcNemar = cbMcNemar->isChecked();
  o.phi = cbPhi->isChecked();
  o.irwinFisher = cbIrwinFisher->isChecked();
  o.riesgoRelativo = cbRiesgoRelativo->isChecked();
  o.tablasParciales = cbMostrarTablasParciales->isChecked();
  o.pruebasParciales = cbMostrarPruebasParciales->isChecked();
  return o;
}

// Nothing is computed unless Aceptado holds, and the options are read anew at each accepted call.
void TFTablasDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  TablasDeContingencia(op, Opciones());
}

}  // namespace corvana
