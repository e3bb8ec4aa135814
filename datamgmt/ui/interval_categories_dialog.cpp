/*
 * Turns the values of a numeric column into named categories and hands the user's choice back to
 * the caller. Ejecutar fills the widgets through Preparar, runs the dialog modally and packs the
 * answer with Eleccion. Widget signals lead to handlers that rebuild categorias_ and finish in
 * Construido, which redraws both lists and enables OKBtn. Names are changed in place by one
 * floating editor whose tag is the index of the category being renamed. Accepting writes the
 * categories into the preview grid held in pedido_ before the dialog closes.
 */
#include "datamgmt/ui/interval_categories_dialog.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// These indexes must follow the order of the addTab calls in the constructor, since PaginaCambiada
// compares them with the tab number Qt reports.
constexpr int kPaginaFijo = 0;
constexpr int kPaginaProbabilistico = 1;
constexpr int kPaginaPersonalizado = 2;
// SpinEdit1Change writes to rows filas - 1 and filas - 2, so a minimum below two would make it
// reach for a row that does not exist.
constexpr int kMinimoDeClases = 2;
constexpr int kMaximoDeClasesPersonalizadas = 100;
constexpr int kDecimalesDelIntervalo = 3;

char SeparadorDelDialogo() { return ConfiguracionRegional.DecimalSeparator; }

// Writes with the same decimal separator that NumeroDeCampo reads with, so a bound put back into a
// field can be parsed again.
QString TextoDeCota(double x) {
  return QDesdeUtf8(RtlFormat::EscribirGeneral(x, SeparadorDelDialogo()));
}

std::optional<double> NumeroDeCampo(const QLineEdit* campo) {
  return RtlFormat::TextoAReal(Utf8DesdeQ(campo->text()), SeparadorDelDialogo());
}

QLineEdit* CampoDeCota(const char* nombre, QWidget* padre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

// The range stays at Qt's default here. SpinEdit1 gets a fixed one in the constructor, while EFijo
// and SpinEditCatProb get theirs in Preparar because their upper end comes with the request.
QSpinBox* CampoDeClases(const char* nombre, QWidget* padre) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  // The number takes effect on Enter, on leaving the field or on a step of its arrows.
  s->setKeyboardTracking(false);
  return s;
}

QCheckBox* CasillaDeCategorias(const char* nombre, IdTexto texto, QWidget* padre) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QPushButton* BotonDeCategorias(const char* nombre, IdTexto texto, QWidget* padre) {
  auto* b = new QPushButton(QTexto(texto), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a number field
  // would then press one of them instead of just committing the number.
  b->setAutoDefault(false);
  return b;
}

void LlenarLista(QListWidget* lista, const std::vector<std::string>& textos) {
  const QSignalBlocker bloqueo(lista);
  lista->clear();
  for (const std::string& t : textos) lista->addItem(QDesdeUtf8(t));
}

}  // namespace

// The initialisers rely on the member order of the class: myEditField needs LCategorias to exist,
// and MyEdit wraps myEditField. The editor is a child of the list's viewport because
// EditarCategoria positions it with visualItemRect, whose coordinates are relative to that
// viewport.
TFormACategoria::TFormACategoria(QWidget* parent)
    : QDialog(parent),
      PageControl1(new QTabWidget(this)),
      EFijo(CampoDeClases("EFijo", this)),
      EdMin(CampoDeCota("EdMin", this)),
      EdMax(CampoDeCota("EdMax", this)),
      LIntervalo(new QLabel(this)),
      GroupBoxFijo(new QGroupBox(this)),
      cbTodosLosValores(
          CasillaDeCategorias("cbTodosLosValores", Texto::CategorizarTodosLosValores, this)),
      SpinEditCatProb(CampoDeClases("SpinEditCatProb", this)),
      SpinEdit1(CampoDeClases("SpinEdit1", this)),
      EdMin1(CampoDeCota("EdMin1", this)),
      EdMax1(CampoDeCota("EdMax1", this)),
      StringGrid1(new QTableWidget(this)),
      btAplicar(BotonDeCategorias("btAplicar", Texto::CategorizarAplicar, this)),
      LCategorias(new QListWidget(this)),
      LLimites(new QListWidget(this)),
      myEditField(new QLineEdit(LCategorias->viewport())),
      ListaCol(new QComboBox(this)),
      cbNumerica(CasillaDeCategorias("cbNumerica", Texto::CategorizarNumericas, this)),
      cbDesendente(CasillaDeCategorias("cbDesendente", Texto::CategorizarDescendente, this)),
      cbSobreescribir(CasillaDeCategorias("cbSobreescribir", Texto::CategorizarSobrescribir, this)),
      OKBtn(BotonDeCategorias("OKBtn", Texto::BotonAceptar, this)),
      CancelBtn(BotonDeCategorias("CancelBtn", Texto::BotonCancelar, this)),
      HelpBtn(BotonDeCategorias("HelpBtn", Texto::Ayuda, this)),
      MyEdit(myEditField) {
  setObjectName(QStringLiteral("FormACategoria"));
  setWindowTitle(QTexto(Texto::CategorizarCaption));
  setModal(true);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  LIntervalo->setObjectName(QStringLiteral("LIntervalo"));
  GroupBoxFijo->setObjectName(QStringLiteral("GroupBoxFijo"));
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setToolTip(QTexto(Texto::CategorizarHintLimites));
  StringGrid1->setColumnCount(2);
  StringGrid1->setHorizontalHeaderLabels({QString(), QTexto(Texto::CategorizarLimiteSuperior)});
  StringGrid1->verticalHeader()->hide();
  LCategorias->setObjectName(QStringLiteral("LCategorias"));
  LLimites->setObjectName(QStringLiteral("LLimites"));
  myEditField->setObjectName(QStringLiteral("myEditField"));
  myEditField->hide();
  myEditField->installEventFilter(this);
  ListaCol->setObjectName(QStringLiteral("ListaCol"));
  ListaCol->setEditable(true);
  cbDesendente->setVisible(false);
  cbSobreescribir->setChecked(true);
  // Checked but hidden, so the user cannot change it and Eleccion reports true as long as no code
  // unchecks it.
  cbSobreescribir->setVisible(false);
  SpinEdit1->setRange(kMinimoDeClases, kMaximoDeClasesPersonalizadas);

  // "Fijo": the fixed-width group, hidden while every distinct value is a category.
  auto* fijo = new QFormLayout(GroupBoxFijo);
  fijo->addRow(QTexto(Texto::CategorizarNumeroDeCategorias), EFijo);
  fijo->addRow(QTexto(Texto::MinimoDeIntervalos), EdMin);
  fijo->addRow(QTexto(Texto::MaximoDeIntervalos), EdMax);
  fijo->addRow(QTexto(Texto::CategorizarLongIntervalo), LIntervalo);
  auto* paginaFijo = new QWidget;
  auto* lFijo = new QVBoxLayout(paginaFijo);
  lFijo->addWidget(GroupBoxFijo);
  lFijo->addWidget(cbTodosLosValores);
  lFijo->addStretch();
  auto* paginaProbabilistica = new QWidget;
  auto* lProb = new QFormLayout(paginaProbabilistica);
  lProb->addRow(QTexto(Texto::CategorizarNumeroDeIntervalos), SpinEditCatProb);
  auto* paginaPersonalizada = new QWidget;
  auto* lPers = new QFormLayout(paginaPersonalizada);
  lPers->addRow(QTexto(Texto::CategorizarClases), SpinEdit1);
  lPers->addRow(QTexto(Texto::MinimoDeIntervalos), EdMin1);
  lPers->addRow(QTexto(Texto::MaximoDeIntervalos), EdMax1);
  lPers->addRow(StringGrid1);
  lPers->addRow(btAplicar);
  PageControl1->addTab(paginaFijo, QTexto(Texto::CategorizarFijo));
  PageControl1->addTab(paginaProbabilistica, QTexto(Texto::CategorizarProbabilistico));
  PageControl1->addTab(paginaPersonalizada, QTexto(Texto::CategorizarPersonalizado));

  auto* listas = new QHBoxLayout;
  listas->addWidget(LCategorias);
  listas->addWidget(LLimites);
  auto* guardar = new QFormLayout;
  guardar->addRow(QTexto(Texto::CategorizarGuardarEn), ListaCol);
  auto* casillas = new QHBoxLayout;
  casillas->addWidget(cbNumerica);
  casillas->addWidget(cbDesendente);
  casillas->addWidget(cbSobreescribir);
  casillas->addStretch();
  auto* pie = new QHBoxLayout;
  pie->addWidget(OKBtn);
  pie->addWidget(CancelBtn);
  pie->addWidget(HelpBtn);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(new QLabel(QTexto(Texto::Categorias), this));
  derecha->addLayout(listas, 1);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(PageControl1, 1);
  cuerpo->addLayout(derecha, 1);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo, 1);
  principal->addLayout(guardar);
  principal->addLayout(casillas);
  principal->addLayout(pie);

  connect(EFijo, &QSpinBox::valueChanged, this, [this] { EFijoChange(); });
  for (QLineEdit* campo : {EdMin, EdMax})
    connect(campo, &QLineEdit::editingFinished, this, [this] { EFijoChange(); });
  connect(cbTodosLosValores, &QCheckBox::toggled, this, &TFormACategoria::TodosLosValoresClick);
  connect(SpinEditCatProb, &QSpinBox::valueChanged, this, [this] { SpinEditCatProbClick(); });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, &TFormACategoria::SpinEdit1Change);
  connect(EdMin1, &QLineEdit::textEdited, this,
          [this] { CampoDeCotaEditado(EdMin1, categorias_.minimo); });
  connect(EdMax1, &QLineEdit::textEdited, this,
          [this] { CampoDeCotaEditado(EdMax1, categorias_.maximo); });
  connect(EdMin1, &QLineEdit::editingFinished, this, [this] { EdMin1Dejado(); });
  connect(EdMax1, &QLineEdit::editingFinished, this, [this] { EdMax1Dejado(); });
  // A typed limit makes the categories on display out of date, so accepting is blocked until
  // btAplicar rebuilds them. Code that writes to the grid blocks its signals to avoid landing
  // here.
  connect(StringGrid1, &QTableWidget::itemChanged, this, [this] { OKBtn->setEnabled(false); });
  connect(btAplicar, &QPushButton::clicked, this, &TFormACategoria::btAplicarClick);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TFormACategoria::PaginaCambiada);
  connect(LCategorias, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { EditarCategoria(LCategorias->row(item)); });
  connect(LCategorias, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { EditarCategoria(LCategorias->row(item)); });
  connect(cbNumerica, &QCheckBox::toggled, this, [this](bool marcada) {
    cbDesendente->setVisible(marcada);
    // The pending name is stored before the list is refilled. Once numeric names are shown,
    // EditarCategoria refuses to open the editor.
    CerrarEditor();
    MostrarCategorias();
  });
  connect(cbDesendente, &QCheckBox::toggled, this, [this] { MostrarCategorias(); });
  connect(ListaCol, &QComboBox::currentTextChanged, this, &TFormACategoria::ListaColChange);
  connect(OKBtn, &QPushButton::clicked, this, &TFormACategoria::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { AbrirHelp("categorizo"); });
}

// Loads a request into the widgets and builds the first categories. The bounds are stored first
// because the grid and the handlers called below read them from categorias_.
void TFormACategoria::Preparar(const PedidoDeCategorizacion& p) {
  pedido_ = p;
  etiquetaNueva_ = p.TextoDeListaCol;
  categorias_.minimo = p.minimo;
  categorias_.maximo = p.maximo;
  {
    // Without the blockers each setter would run its handler halfway through, building categories
    // from a mix of old and new settings and relabelling the preview while ListaCol is being
    // filled.
    const QSignalBlocker b1(EFijo), b2(SpinEditCatProb), b3(SpinEdit1), b4(ListaCol),
        b5(PageControl1), b6(cbTodosLosValores);
    // Keeps the range from being inverted: a request allowing 1 class gives 2 to 2. The range is
    // set before the value because setValue clamps to it, so with a maximum of 8 a requested 10
    // becomes 8.
    const int maximo = std::max(p.MaximoDeClases, kMinimoDeClases);
    EFijo->setRange(kMinimoDeClases, maximo);
    EFijo->setValue(p.EFijo);
    SpinEditCatProb->setRange(kMinimoDeClases, maximo);
    SpinEditCatProb->setValue(p.SpinEditCatProb);
    EdMin->setText(QDesdeUtf8(p.EdMin));
    EdMax->setText(QDesdeUtf8(p.EdMax));
    EdMin1->setText(QDesdeUtf8(p.EdMin1));
    EdMax1->setText(QDesdeUtf8(p.EdMax1));
    ListaCol->clear();
    ListaCol->addItem(QTexto(Texto::CategorizarNuevaColumna));
    for (const std::string& n : p.ListaCol) ListaCol->addItem(QDesdeUtf8(n));
    ListaCol->setCurrentText(QDesdeUtf8(p.TextoDeListaCol));
    PageControl1->setCurrentIndex(kPaginaFijo);
    cbTodosLosValores->setChecked(false);
    GroupBoxFijo->setVisible(true);
  }
  // The class count is kept from the previous use, so no signal would fill the grid. EdMax1Dejado
  // writes to the last row and depends on these rows being there.
  SpinEdit1Change(SpinEdit1->value());
  // X, the categories of the tab shown, then the range of X.
  if (p.LaGrilla) categorias_.LeerValores(*p.LaGrilla, p.LaVariable);
  EFijoChange();
  // This must follow EFijoChange, which takes its bounds from EdMin and EdMax and would overwrite
  // these. From here on the custom tab checks its fields against the range of X.
  categorias_.minimo = categorias_.MinimoDeX();
  categorias_.maximo = categorias_.MaximoDeX();
}

std::optional<CategorizacionElegida> TFormACategoria::Ejecutar(const PedidoDeCategorizacion& p) {
  Preparar(p);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Eleccion();
}

// The names returned are the stored ones even when the list shows numeric names; cbNumerica and
// cbDesendente go along so the receiver knows which form was chosen.
CategorizacionElegida TFormACategoria::Eleccion() const {
  CategorizacionElegida e;
  e.ListaCol = Utf8DesdeQ(ListaCol->currentText());
  e.cbSobreescribir = cbSobreescribir->isChecked();
  e.cbNumerica = cbNumerica->isChecked();
  e.cbDesendente = cbDesendente->isChecked();
  e.LCategorias = categorias_.LCategorias;
  e.LLimites = categorias_.LLimites;
  // The rows' categories stay in the preview's column 2, where the command reads them.
  return e;
}

// Does nothing when the editor is hidden, so losing the focus and then pressing OKBtn stores the
// name once.
void TFormACategoria::CerrarEditor() {
  if (!MyEdit.getVisible()) return;
  GuardarNombre();
  MyEdit.hide();
}

// Common last step of the rebuilds. The editor is hidden without CerrarEditor because its text
// belongs to the list just replaced, and storing it would rename a category of the new one.
void TFormACategoria::Construido() {
  MyEdit.hide();
  MostrarCategorias();
  OKBtn->setEnabled(true);
}

// Numeric names are asked for on each redraw and are not stored, so unchecking cbNumerica brings
// the typed names back.
void TFormACategoria::MostrarCategorias() {
  LlenarLista(LCategorias, cbNumerica->isChecked()
                               ? categorias_.NombresNumericos(cbDesendente->isChecked())
                               : categorias_.LCategorias);
  LlenarLista(LLimites, categorias_.LLimites);
}

// Serves the class count and both bounds of the fixed tab. A bound that parses is taken into
// categorias_; one that does not is replaced in its field by the last value held, so with a
// minimum of 5 an emptied EdMin shows 5 again.
void TFormACategoria::EFijoChange() {
  if (const std::optional<double> v = NumeroDeCampo(EdMin))
    categorias_.minimo = *v;
  else
    EdMin->setText(TextoDeCota(categorias_.minimo));
  if (const std::optional<double> v = NumeroDeCampo(EdMax))
    categorias_.maximo = *v;
  else
    EdMax->setText(TextoDeCota(categorias_.maximo));
  categorias_.Fijo(EFijo->value());
  LIntervalo->setText(QDesdeUtf8(RtlFormat::EscribirFijo(
      categorias_.Intervalo, kDecimalesDelIntervalo, SeparadorDelDialogo())));
  Construido();
}

// Unchecking returns to equal widths using whatever the hidden fields still hold. When checked
// without a preview grid, the current categories stay and are just shown again.
void TFormACategoria::TodosLosValoresClick(bool marcado) {
  GroupBoxFijo->setVisible(!marcado);
  if (!marcado) {
    EFijoChange();
    return;
  }
  if (pedido_.GrillaCate) categorias_.ValoresDiferentes(*pedido_.GrillaCate);
  Construido();
}

void TFormACategoria::SpinEditCatProbClick() {
  categorias_.Probabilistico(SpinEditCatProb->value());
  Construido();
}

// The first two tabs rebuild as soon as they are opened, so the lists match the tab in view. The
// custom tab keeps the previous categories on display and waits for btAplicar, as its limits have
// still to be typed.
void TFormACategoria::PaginaCambiada(int pagina) {
  if (pagina == kPaginaFijo) {
    if (cbTodosLosValores->isChecked())
      TodosLosValoresClick(true);
    else
      EFijoChange();
  } else if (pagina == kPaginaProbabilistico) {
    SpinEditCatProbClick();
  } else if (pagina == kPaginaPersonalizado) {
    OKBtn->setEnabled(false);
  }
}

// Resizes the limit grid, replacing the labels but creating limit cells just where they are
// missing, so limits typed in other rows survive. The last row takes the maximum and the one
// before it is blanked: going from 3 rows to 4 puts the maximum at index 3 and clears it from
// index 2, where it stood.
void TFormACategoria::SpinEdit1Change(int filas) {
  const QSignalBlocker bloqueo(StringGrid1);
  StringGrid1->setRowCount(filas);
  for (int r = 0; r < filas; ++r) {
    auto* rotulo =
        new QTableWidgetItem(QTexto(Texto::CategorizarLimiteSuperior) + QString::number(r + 1));
    // Leaving out the editable flag makes the label column read-only.
    rotulo->setFlags(Qt::ItemIsEnabled);
    StringGrid1->setItem(r, 0, rotulo);
    if (!StringGrid1->item(r, 1)) StringGrid1->setItem(r, 1, new QTableWidgetItem);
  }
  StringGrid1->item(filas - 1, 1)->setText(TextoDeCota(categorias_.maximo));
  StringGrid1->item(filas - 2, 1)->setText(QString());
}

// Connected to textEdited, which setText does not emit, so putting the value back does not call
// this again.
void TFormACategoria::CampoDeCotaEditado(QLineEdit* campo, double actual) {
  if (!NumeroDeCampo(campo)) campo->setText(TextoDeCota(actual));
}

// The comparison is strict, so the range cannot be empty: with a maximum of 10, typing 10 is
// refused and the former minimum returns to the field.
bool TFormACategoria::EdMin1Dejado() {
  const std::optional<double> v = NumeroDeCampo(EdMin1);
  if (v && *v < categorias_.maximo) {
    categorias_.minimo = *v;
    return true;
  }
  EdMin1->setText(TextoDeCota(categorias_.minimo));
  return false;
}

bool TFormACategoria::EdMax1Dejado() {
  const std::optional<double> v = NumeroDeCampo(EdMax1);
  if (v && *v > categorias_.minimo) {
    categorias_.maximo = *v;
    // The last limit mirrors the maximum. Blocking the grid keeps this copy from counting as a
    // user edit that disables OKBtn.
    const QSignalBlocker bloqueo(StringGrid1);
    StringGrid1->item(StringGrid1->rowCount() - 1, 1)->setText(EdMax1->text());
    return true;
  }
  EdMax1->setText(TextoDeCota(categorias_.maximo));
  return false;
}

// Takes both bounds again before collecting the limits, because accepting a maximum also rewrites
// the last row. The list has one text per row, from top to bottom, with an empty text for a blank
// limit.
void TFormACategoria::btAplicarClick() {
  EdMin1Dejado();
  EdMax1Dejado();
  std::vector<std::string> limites;
  for (int r = 0; r < StringGrid1->rowCount(); ++r) {
    const QTableWidgetItem* item = StringGrid1->item(r, 1);
    limites.push_back(item ? Utf8DesdeQ(item->text()) : std::string());
  }
  categorias_.Personalizado(limites);
  Construido();
}

// Labels column 2 of the preview each time the combo text changes, typed letters included. The
// entry for a new column is a caption and not a name, so the label received with the request is
// used in its place.
void TFormACategoria::ListaColChange(const QString& texto) {
  if (!pedido_.GrillaCate) return;
  pedido_.GrillaCate->GrabarEtiqueta(
      2, texto == QTexto(Texto::CategorizarNuevaColumna) ? etiquetaNueva_ : Utf8DesdeQ(texto));
}

// The range check also covers an empty list, for which TeclaDelEditor passes -1. The height is at
// least the field's own size hint, since a list row can be too low to show the text being edited.
void TFormACategoria::EditarCategoria(int k) {
  if (cbNumerica->isChecked() || k < 0 || k >= LCategorias->count()) return;
  const QRect r = LCategorias->visualItemRect(LCategorias->item(k));
  LCategorias->setCurrentRow(k);
  MyEdit.setTag(k);
  MyEdit.setLeft(r.left());
  MyEdit.setTop(r.top());
  MyEdit.setWidth(r.width());
  MyEdit.setHeight(std::max(r.height(), myEditField->sizeHint().height()));
  MyEdit.setText(categorias_.LCategorias[static_cast<std::size_t>(k)]);
  MyEdit.show();
  MyEdit.selectall();
  MyEdit.setfocus();
}

void TFormACategoria::GuardarNombre() {
  const int k = MyEdit.getTag();
  // The tag is checked against the stored names, not the list widget: with 3 categories left, a
  // tag of 5 is ignored.
  if (k < 0 || k >= static_cast<int>(categorias_.LCategorias.size())) return;
  const std::string nombre = MyEdit.getText();
  if (EsUnNumero(nombre)) {
    Ui().Error(std::string(TextoDe(Texto::CategorizarNombreNoAlfabetico)));
    MyEdit.setText(categorias_.LCategorias[static_cast<std::size_t>(k)]);
    return;
  }
  categorias_.Renombrar(k, nombre);
  // Updating this one item keeps the current row, which a full refill through MostrarCategorias
  // would lose.
  LCategorias->item(k)->setText(QDesdeUtf8(nombre));
}

// Enter and the arrows store the name and move the editor, stopping at the ends: with 5
// categories, Down on index 4 reopens 4 and Up on index 0 stays there. Returning true consumes the
// key, so Enter does not reach the dialog.
bool TFormACategoria::TeclaDelEditor(QKeyEvent* tecla) {
  const int k = MyEdit.getTag();
  switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      GuardarNombre();
      EditarCategoria(std::min(k + 1, LCategorias->count() - 1));
      return true;
    case Qt::Key_Up:
      GuardarNombre();
      EditarCategoria(std::max(k - 1, 0));
      return true;
    default:
      // Set on the key press itself, before the field handles it, so cursor keys mark the
      // categories as edited too.
      categorias_.editado = true;
      return false;
  }
}

bool TFormACategoria::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == myEditField && myEditField->isVisible()) {
    if (evento->type() == QEvent::KeyPress) return TeclaDelEditor(static_cast<QKeyEvent*>(evento));
    // The event still goes on to the base class and the field, which needs it for its own focus
    // handling.
    if (evento->type() == QEvent::FocusOut) CerrarEditor();
  }
  return QDialog::eventFilter(objeto, evento);
}

// A name still in the editor is stored first, so that ActualizarGrilla works with the final names.
void TFormACategoria::OKBtnClick() {
  CerrarEditor();
  if (pedido_.GrillaCate) {
    // Preparar sets the combo text with signals blocked, so this call is what writes a name the
    // user never touched into the preview.
    ListaColChange(ListaCol->currentText());
    categorias_.ActualizarGrilla(*pedido_.GrillaCate);
  }
  accept();
}

}  // namespace corvana
