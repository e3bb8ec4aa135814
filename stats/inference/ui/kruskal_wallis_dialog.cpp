/*
 * Gathers the options of the Kruskal-Wallis test, including pairwise comparisons and user-written
 * contrasts, and starts the computation. The comparison chosen on the general page decides which
 * of the other two pages is visible. Contrasts are typed one per line and validated against the
 * operator's treatment list before the dialog may close. Each showing resets the comparison to
 * none, while the run reads all settings straight from the widgets.
 */
#include "stats/inference/ui/kruskal_wallis_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "core/services/date_helpers.h"
#include "core/services/text_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "stats/inference/kruskal_wallis_run.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The levels of rgplnivel's items, in their order.
constexpr double kNivelesKruskalWallis[] = {0.10, 0.05, 0.01};

// The layout is installed on the box before the child is added, so the child is reparented to the
// box, which then owns it. The box itself has no parent until the caller adds it to a page's
// layout.
QGroupBox* Grupo(IdTexto titulo, QWidget* hijo) {
  auto* g = new QGroupBox(QTexto(titulo));
  auto* l = new QVBoxLayout(g);
  l->addWidget(hijo);
  return g;
}

// The lines of the memo that hold more than blanks.
std::vector<std::string> LineasConTexto(const QPlainTextEdit& memo) {
  // Order is kept and blank lines are dropped: a memo with "1 -1 0", an empty line and "0 1 -1"
  // gives two entries. A blank memo gives an empty vector.
  std::vector<std::string> lineas;
  for (const std::string& l : PartirEnLineas(Utf8DesdeQ(memo.toPlainText())))
    if (!StringVacio(l)) lineas.push_back(l);
  return lineas;
}

}  // namespace

// The three page builders run before the tabs are added and before the signals are connected,
// since both use the widgets those builders create.
TKruskalWallisDialog::TKruskalWallisDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "KruskalWallisDialog"), PageControl1(new QTabWidget(Bevel1)) {
  setWindowTitle(QTexto(Texto::KWTitulo));
  setToolTip(QTexto(Texto::KWHint));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabGeneral = PaginaGeneral();
  TabCompMultiples = PaginaCompMultiples();
  TabContrastes = PaginaContrastes();
  PageControl1->addTab(TabGeneral, QTexto(Texto::KWPaginaGeneral));
  PageControl1->addTab(TabCompMultiples, QTexto(Texto::KWPaginaCompMultiples));
  PageControl1->addTab(TabContrastes, QTexto(Texto::KWContrastes));
  // Both comparison pages start hidden; RbComparacionesClick reveals the one that matches the
  // choice.
  MostrarPagina(TabCompMultiples, false);
  MostrarPagina(TabContrastes, false);

  cbNivelParaMostrarComparaciones =
      Casilla("cbNivelParaMostrarComparaciones", Texto::KWMostrarSiSignificativa, true);
  seNivelParaMostrarComparaciones = CajaNumerica("seNivelParaMostrarComparaciones", 1, 50, 5);
  Label3 = new QLabel(QTexto(Texto::KWParticionActiva), Bevel1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label4 = new QLabel(Bevel1);
  Label4->setObjectName(QStringLiteral("Label4"));
  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(PageControl1, 0, 0, 1, 3);
  cuerpo->addWidget(cbNivelParaMostrarComparaciones, 1, 0);
  cuerpo->addWidget(seNivelParaMostrarComparaciones, 1, 1);
  cuerpo->addWidget(Label3, 2, 0);
  cuerpo->addWidget(Label4, 2, 1, 1, 2);
  Armar(cuerpo, Texto::KWTitulo, "KruskalWallis", "kruskal");
  Metodo->SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };

  connect(RbComparaciones, &GrupoDeRadio::itemClicked, this, [this] { RbComparacionesClick(); });
  connect(rgParesPresentacion, &GrupoDeRadio::itemClicked, this,
          [this] { rgParesPresentacionClick(); });
}

// Builds the page with the table columns and the choice of comparison. The boxes become children
// of the page when its layout takes them in.
QWidget* TKruskalWallisDialog::PaginaGeneral() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabGeneral"));
  cbDE = Casilla("cbDE", Texto::DesvioEstandarAbreviado, true);
  cbU = Casilla("cbU", Texto::KWH, true, Texto::KWHintH);
  cbp = Casilla("cbp", Texto::ParametroP, true, Texto::KWHintP);
  cbC = Casilla("cbC", Texto::KWC, false, Texto::KWHintC);
  cbgl = Casilla("cbgl", Texto::PruebaTGl, false);
  cbMediana = Casilla("cbMediana", Texto::KWMedianas, true);
  cbN = Casilla("cbN", Texto::ParametroNMayuscula, true);
  cbMedia = Casilla("cbMedia", Texto::PruebaTMedias, true);
  cbranks = Casilla("cbranks", Texto::KWPromedioRangos, false);
  cbnt = Casilla("cbnt", Texto::KWNTrat, false);
  // The user never sees this box. rgParesPresentacionClick ticks it for the matrix presentation
  // and clears it for the list, and Opciones reads it like the others.
  cbnt->setVisible(false);
  // The order none, pairs, contrasts must match ComparacionesKW, because the item index is cast to
  // that enum.
  RbComparaciones = new GrupoDeRadio(
      QTexto(Texto::CompComparaciones),
      {QTexto(Texto::KWNinguna), QTexto(Texto::KWDeAPares), QTexto(Texto::KWContrastes)}, 1,
      pagina);
  RbComparaciones->setObjectName(QStringLiteral("RbComparaciones"));
  auto* l = new QGridLayout(pagina);
  QCheckBox* const izquierda[] = {cbN, cbMedia, cbDE, cbMediana, cbranks};
  QCheckBox* const derecha[] = {cbgl, cbC, cbU, cbp};
  // The row counter restarts for the second column. The left column fills rows 0 to 4 and the
  // right one rows 0 to 3, which leaves row 4 of column 1 for cbnt.
  int fila = 0;
  for (QCheckBox* c : izquierda) l->addWidget(c, fila++, 0);
  fila = 0;
  for (QCheckBox* c : derecha) l->addWidget(c, fila++, 1);
  l->addWidget(cbnt, 4, 1);
  l->addWidget(RbComparaciones, 0, 2, 5, 1);
  return pagina;
}

// Builds the page for pairwise comparisons, with one group of controls for the matrix and one for
// the list. Which group is enabled gets settled by rgParesPresentacionClick when pairs are chosen,
// whatever is set here.
QWidget* TKruskalWallisDialog::PaginaCompMultiples() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabCompMultiples"));
  rgParesPresentacion = new GrupoDeRadio(
      QTexto(Texto::MedResPresentacion),
      {QTexto(Texto::KWEnFormaMatricial), QTexto(Texto::KWEnListaAscendente)}, 1, pagina);
  rgParesPresentacion->setObjectName(QStringLiteral("rgParesPresentacion"));
  rgParesPresentacion->SetItemIndex(1);
  rgparesDiagonalinferior =
      new GrupoDeRadio(QTexto(Texto::KWDiagonalInferior),
                       {QTexto(Texto::KWSinDatos), QTexto(Texto::KWEstadisticosPruebas),
                        QTexto(Texto::KWDifMediasDeRangos), QTexto(Texto::KWDifMedianas),
                        QTexto(Texto::KWDifMedias)},
                       1, pagina);
  rgparesDiagonalinferior->setObjectName(QStringLiteral("rgparesDiagonalinferior"));
  rgParesDiagonalSuperior =
      new GrupoDeRadio(QTexto(Texto::KWDiagonalSuperior),
                       {QTexto(Texto::TextoPValor), QTexto(Texto::KWSignificativo)}, 1, pagina);
  rgParesDiagonalSuperior->setObjectName(QStringLiteral("rgParesDiagonalSuperior"));
  rgPLMostrar = new GrupoDeRadio(
      QTexto(Texto::KWMostrarEnLaLista),
      {QTexto(Texto::KWNadaAdicional), QTexto(Texto::PruebaTMedias), QTexto(Texto::KWMedianas)}, 1,
      pagina);
  rgPLMostrar->setObjectName(QStringLiteral("rgPLMostrar"));
  rgPLMostrar->setEnabled(false);
  rgplnivel = new GrupoDeRadio(QTexto(Texto::KWNivelSignificacion),
                               {QTexto(Texto::FriedmanNivel010), QTexto(Texto::FriedmanNivel005),
                                QTexto(Texto::FriedmanNivel001)},
                               1, pagina);
  rgplnivel->setObjectName(QStringLiteral("rgplnivel"));
  // Index 1 is the 0.05 entry of kNivelesKruskalWallis, so the items and that array must be
  // reordered together.
  rgplnivel->SetItemIndex(1);
  rgplnivel->setEnabled(false);

  auto* matricial = new QGroupBox(QTexto(Texto::KWPresentacionMatricial), pagina);
  auto* m = new QHBoxLayout(matricial);
  m->addWidget(rgparesDiagonalinferior);
  m->addWidget(rgParesDiagonalSuperior);
  auto* lista = new QGroupBox(QTexto(Texto::KWPresentacionEnLista), pagina);
  auto* li = new QHBoxLayout(lista);
  li->addWidget(rgPLMostrar);
  li->addWidget(rgplnivel);
  auto* l = new QVBoxLayout(pagina);
  l->addWidget(rgParesPresentacion);
  l->addWidget(matricial);
  l->addWidget(lista);
  return pagina;
}

// Builds the page where contrasts are written: the treatments on the left for reference, the
// coefficients in the middle and the output columns on the right.
QWidget* TKruskalWallisDialog::PaginaContrastes() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabContrastes"));
  lbTratamientos = new QListWidget;
  lbTratamientos->setObjectName(QStringLiteral("lbTratamientos"));
  Mcoeficientes = new QPlainTextEdit;
  Mcoeficientes->setObjectName(QStringLiteral("Mcoeficientes"));
  cbortogonalidad = Casilla("cbortogonalidad", Texto::KWProbarOrtogonalidad, false);
  gbcontrastes = new QGroupBox(QTexto(Texto::KWMostrar), pagina);
  gbcontrastes->setObjectName(QStringLiteral("gbcontrastes"));
  cbContraste = Casilla("cbContraste", Texto::KWH, false, Texto::KWHintHContraste);
  cbVarContraste =
      Casilla("cbVarContraste", Texto::KWVarContraste, false, Texto::KWHintVarContraste);
  cbcoeficientes = Casilla("cbcoeficientes", Texto::KWCoeficientes, false);
  cbpcontraste = Casilla("cbpcontraste", Texto::ParametroP, false);
  auto* g = new QVBoxLayout(gbcontrastes);
  for (QCheckBox* c : {cbContraste, cbVarContraste, cbcoeficientes, cbpcontraste}) g->addWidget(c);
  gbcontrastes->setVisible(false);
  auto* l = new QGridLayout(pagina);
  l->addWidget(Grupo(Texto::KWListaDeTratamientos, lbTratamientos), 0, 0, 2, 1);
  l->addWidget(Grupo(Texto::KWListaDeContrastes, Mcoeficientes), 0, 1);
  l->addWidget(cbortogonalidad, 1, 1);
  l->addWidget(gbcontrastes, 0, 2, 2, 1);
  return pagina;
}

// The tab is looked up by its page, so the order of the tabs can change freely. A hidden page
// stays in the tab widget and its controls keep their values.
void TKruskalWallisDialog::MostrarPagina(QWidget* pagina, bool visible) {
  PageControl1->setTabVisible(PageControl1->indexOf(pagina), visible);
}

// Overwrites all four contrast columns at once, so earlier individual choices are lost.
void TKruskalWallisDialog::MarcarContrastes(bool marcadas) {
  for (QCheckBox* c : {cbContraste, cbVarContraste, cbcoeficientes, cbpcontraste})
    c->setChecked(marcadas);
}

// Applies the chosen comparison. Page visibility and the contrast ticks are set in every case,
// which also undoes a previous choice; then the page in question is prepared and brought to the
// front. With no comparison, both pages end up hidden.
void TKruskalWallisDialog::RbComparacionesClick() {
  const auto eleccion = static_cast<ComparacionesKW>(RbComparaciones->ItemIndex());
  const bool pares = eleccion == ComparacionesKW::DeAPares;
  const bool contrastes = eleccion == ComparacionesKW::Contrastes;
  MostrarPagina(TabCompMultiples, pares);
  MostrarPagina(TabContrastes, contrastes);
  gbcontrastes->setVisible(contrastes);
  MarcarContrastes(contrastes);
  if (pares) {
    PageControl1->setCurrentWidget(TabCompMultiples);
    rgParesPresentacionClick();
  } else if (contrastes) {
    // Has to precede the loop, which shows the ListaTratamientos that this call identifies.
    Metodo->IdentificarTratamientos();
    // Cleared first, or choosing contrasts again would list each treatment twice.
    lbTratamientos->clear();
    for (int t = 0; t < Metodo->ListaTratamientos.Count(); ++t)
      lbTratamientos->addItem(
          QDesdeUtf8(Compactar(FechaEmpaquetada2Fecha(Metodo->ListaTratamientos.Strings(t)))));
    PageControl1->setCurrentWidget(TabContrastes);
  }
}

// Enables the controls of the chosen presentation and disables the others. Item 0 is the matrix,
// with its two diagonals; item 1 is the list, with its extra column and significance level.
void TKruskalWallisDialog::rgParesPresentacionClick() {
  const bool matricial = rgParesPresentacion->ItemIndex() == 0;
  rgPLMostrar->setEnabled(!matricial);
  rgplnivel->setEnabled(!matricial);
  rgparesDiagonalinferior->setEnabled(matricial);
  rgParesDiagonalSuperior->setEnabled(matricial);
  cbnt->setChecked(matricial);
}

// Decides whether the dialog may close. Only contrasts need checking; any other comparison closes
// it at once. The calls go to QDialog::accept by name because the overridden accept() leads back
// here and would recurse without end.
void TKruskalWallisDialog::OKBtnClick() {
  if (static_cast<ComparacionesKW>(RbComparaciones->ItemIndex()) != ComparacionesKW::Contrastes) {
    QDialog::accept();
    return;
  }
  // The treatments are identified again so that the contrasts are checked against the current
  // count.
  Metodo->IdentificarTratamientos();
  const std::vector<std::string> lineas = LineasConTexto(*Mcoeficientes);
  QStringList texto;
  for (const std::string& l : lineas) texto << QDesdeUtf8(l);
  // The memo is rewritten without its blank lines, so the contrasts Opciones later splits from it
  // are the same lines that were validated here.
  Mcoeficientes->setPlainText(texto.join(u'\n'));
  switch (
      ValidarContrastes(lineas, Metodo->ListaTratamientos.Count(), cbortogonalidad->isChecked())) {
    case ValidacionDeContrastes::Valida:
      QDialog::accept();
      break;
    // Both failures report an error and return without accepting, so the dialog stays open with
    // the text ready to be corrected.
    case ValidacionDeContrastes::MalEspecificado:
      Ui().Error(std::string(TextoDe(Texto::KWContrastesMalEspecificados)));
      break;
    case ValidacionDeContrastes::NoOrtogonales:
      Ui().Error(std::string(TextoDe(Texto::KWContrastesNoOrtogonales)));
      break;
  }
}

void TKruskalWallisDialog::accept() { OKBtnClick(); }

// Starts each showing from the general page with no comparison. The click handler is called
// directly so that the pages and contrast ticks follow the reset index; the remaining boxes and
// the contrast text are left as they were.
void TKruskalWallisDialog::showEvent(QShowEvent* evento) {
  PageControl1->setCurrentWidget(TabGeneral);
  RbComparaciones->SetItemIndex(0);
  RbComparacionesClick();
  // An empty ListaB means there is no partition to name, so the "none" text is shown and
  // ClaveActiva is not asked.
  Label4->setText(Metodo->ListaB.Count() == 0
                      ? QTexto(Texto::KWNinguna)
                      : QDesdeUtf8(Compactar(FechaEmpaquetada2Fecha(Metodo->ClaveActiva()))));
  TDialogoDePrueba::showEvent(evento);
}

// Copies the widgets into an options value, whatever comparison is chosen. The casts hold only
// while each radio group lists its items in the order of its enum.
TOpcionesKruskalWallis TKruskalWallisDialog::Opciones() const {
  TOpcionesKruskalWallis o;
  o.cbnt = cbnt->isChecked();
  o.cbN = cbN->isChecked();
  o.cbMedia = cbMedia->isChecked();
  o.cbDE = cbDE->isChecked();
  o.cbMediana = cbMediana->isChecked();
  o.cbranks = cbranks->isChecked();
  o.cbgl = cbgl->isChecked();
  o.cbC = cbC->isChecked();
  o.cbU = cbU->isChecked();
  o.cbp = cbp->isChecked();
  o.comparaciones = static_cast<ComparacionesKW>(RbComparaciones->ItemIndex());
  o.soloSiSignificativa = cbNivelParaMostrarComparaciones->isChecked();
  o.nivelParaMostrar = seNivelParaMostrarComparaciones->value();
  o.presentacion = static_cast<PresentacionParesKW>(rgParesPresentacion->ItemIndex());
  o.inferior = static_cast<DiagonalInferiorKW>(rgparesDiagonalinferior->ItemIndex());
  o.superior = static_cast<DiagonalSuperiorKW>(rgParesDiagonalSuperior->ItemIndex());
  o.mostrarEnLista = static_cast<MostrarEnListaKW>(rgPLMostrar->ItemIndex());
  // Needs an index from 0 to 2: item 0 gives 0.10, item 1 gives 0.05 and item 2 gives 0.01.
  o.nivel = kNivelesKruskalWallis[rgplnivel->ItemIndex()];
  // Splits the text without filtering blanks, relying on the cleanup OKBtnClick makes when
  // contrasts are chosen.
  o.contrastes = PartirEnLineas(Utf8DesdeQ(Mcoeficientes->toPlainText()));
  o.cbcoeficientes = cbcoeficientes->isChecked();
  o.cbContraste = cbContraste->isChecked();
  o.cbVarContraste = cbVarContraste->isChecked();
  o.cbpcontraste = cbpcontraste->isChecked();
  return o;
}

void TKruskalWallisDialog::MetodoAlgoritmo(TOperGen& op) {
  // The options are read after this check, so they reflect what the user accepted.
  if (!Aceptado(op)) return;
  PruebaDeKruskalWallis(op, Opciones());
}

}  // namespace corvana
