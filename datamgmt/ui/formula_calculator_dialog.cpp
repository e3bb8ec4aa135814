/*
 * Lets the user write formula commands, or pick columns to insert into them, and runs them on the
 * current table, lastdata. Both run buttons go through Correr, which gives Calculadora the
 * command, the user functions from the second tab and the column labels shown in the list, and
 * then Terminar refreshes the table. The column list thus feeds the calculation as well as the
 * display, and must be refilled when a command changes the columns. The function editor is loaded
 * on construction and saved on destruction, while the command list is read and written on request.
 */
#include "datamgmt/ui/formula_calculator_dialog.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "core/platform/text_file.h"
#include "core/resource_strings.h"
#include "core/services/color_blend.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/text_helpers.h"
#include "core/ui/colour_list_delegate.h"
#include "core/ui/font_growth.h"
#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "r/ui/r_syntax_highlighter.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// These paths are appended to DefaultPath as they are, so that folder must already end in a
// separator.
constexpr const char* kPalabrasClaveDeFormulas = "recursos/syncCorvaFormulasKEYWORDS.txt";
constexpr const char* kPalabrasNoClaveDeFormulas = "recursos/syncCorvaFormulasNONKEYWORDS.txt";
constexpr const char* kPalabrasModificadorasDeFormulas =
    "recursos/syncCorvaFormulasMODIFIERWORDS.txt";
constexpr const char* kArchivoDeFunciones = "formulas";
// The characters that the ten insert buttons type.
constexpr const char* kCaracteresInsertables[] = {"=", "+", "-", "*", "/", "^", "<", ">", "(", ")"};

// An empty result tells CargarFunciones and GuardarFunciones to do nothing. Without the test, the
// bare file name would be read from and written to the working directory.
std::string RutaDeFunciones() {
  return RutaMisPreferencias.empty() ? std::string() : RutaMisPreferencias + kArchivoDeFunciones;
}

QString Corchetes(const QString& etiqueta) { return QStringLiteral("[%1]").arg(etiqueta); }

}  // namespace

// The two tab pages are parents of the tool bar and the editors, so the class must declare them
// before those members: initialisation follows declaration order, not the order of this list.
TCalcularDialog::TCalcularDialog(QWidget* parent)
    : QDialog(parent),
      PageControl1(new QTabWidget(this)),
      TabMacros(new QWidget),
      TabFunciones(new QWidget),
      ToolBar1(new QToolBar(TabMacros)),
      Memo1(new QsciScintilla(TabMacros)),
      MemoFormula(new QPlainTextEdit(TabFunciones)),
      ListBox1(new QListWidget(this)),
      EdFormula(new QLineEdit(this)),
      btCalcular(new QPushButton(QTexto(Texto::CalcCalcular), this)),
      OKBtn(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      CancelBtn(new QPushButton(QTexto(Texto::BotonCancelar), this)),
      HelpBtn(new QPushButton(QTexto(Texto::Ayuda), this)),
      cbMantenerAbierta(new QCheckBox(QTexto(Texto::CalcNoCerrar), this)),
      pb(new QProgressBar(this)),
      SynRSyn1(new TSynRSyn(this)) {
  setObjectName(QStringLiteral("TCalcularDialog"));
  setWindowTitle(QTexto(Texto::CalcCaption));
  // As soon as title bar hints are given, the close button has to be asked for as well.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(746, 373);

  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabMacros->setObjectName(QStringLiteral("TabMacros"));
  TabFunciones->setObjectName(QStringLiteral("TabFunciones"));
  PageControl1->addTab(TabMacros, QTexto(Texto::CalcMacros));
  PageControl1->addTab(TabFunciones, QTexto(Texto::CalcFuncionesDeUsuario));

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setUtf8(true);
  Memo1->setMarginType(0, QsciScintilla::NumberMargin);
  Memo1->setMarginLineNumbers(0, true);
  Memo1->setMarginWidth(0, QStringLiteral("00000"));
  SynRSyn1->SetEnabled(true);
  SynRSyn1->AdjuntarA(*Memo1);
  CargarPalabras();
  FBracketFG = TColorDe(SynRSyn1->Foreground(tkSymbol));
  FBracketBG = TColorDe(palette().color(QPalette::Light));
  Memo1->setBraceMatching(QsciScintilla::SloppyBraceMatch);
  Memo1->setMatchedBraceForegroundColor(QColorDe(FBracketFG));
  Memo1->setMatchedBraceBackgroundColor(QColorDe(FBracketBG));
  Memo1->installEventFilter(this);
  // The editor's own bindings of these keys would take them before the tool bar's actions.
  for (const int tecla : {Qt::Key_Up, Qt::Key_Down})
    if (QsciCommand* orden = Memo1->standardCommands()->boundTo(tecla | Qt::CTRL)) orden->setKey(0);
  // Wheel events over a scrolling editor arrive at its viewport, so a filter on the editor alone
  // would miss them.
  Memo1->viewport()->installEventFilter(this);
  // A font sized in pixels reports a point size of -1; the current tamanioDeLetra_ is used then.
  FijarTamanioDeLetra(SynRSyn1->defaultFont(0).pointSize() > 0
                          ? SynRSyn1->defaultFont(0).pointSize()
                          : tamanioDeLetra_);

  MemoFormula->setObjectName(QStringLiteral("MemoFormula"));
  MemoFormula->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoFormula->installEventFilter(this);
  MemoFormula->viewport()->installEventFilter(this);

  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The delegate asks for the colour by row whenever it paints, so a refilled list needs no colour
  // update. The list is its parent and deletes it.
  ListBox1->setItemDelegate(new DelegadoDeColorDeFondo(
      [this](const QModelIndex& indice) { return ColorDeItem(indice.row()); }, ListBox1));
  ListBox1->viewport()->installEventFilter(this);
  ListBox1->setMaximumWidth(200);

  EdFormula->setObjectName(QStringLiteral("EdFormula"));
  EdFormula->setText(QTexto(Texto::CalcIngreseFormula));
  // Hidden but in use: Correr leaves the latest command here, and OKBtnClick runs whatever it
  // holds.
  EdFormula->setVisible(false);
  btCalcular->setObjectName(QStringLiteral("btCalcular"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  cbMantenerAbierta->setObjectName(QStringLiteral("cbMantenerAbierta"));
  pb->setObjectName(QStringLiteral("pb"));
  pb->setTextVisible(false);
  // A range of 0 to 0 would turn the bar into Qt's moving busy indicator, hence the upper end of 1
  // here and in the progress callback.
  pb->setRange(0, 1);
  pb->setValue(0);

  // Has to come before ActualizarHabilitados and PageControl1Change, which use the actions and the
  // shortcut list made here.
  CrearBarraDeHerramientas();

  auto* macros = new QVBoxLayout(TabMacros);
  macros->setContentsMargins(0, 0, 0, 0);
  macros->addWidget(ToolBar1);
  macros->addWidget(Memo1, 1);
  auto* funciones = new QVBoxLayout(TabFunciones);
  funciones->setContentsMargins(0, 0, 0, 0);
  funciones->addWidget(MemoFormula);

  auto* centro = new QHBoxLayout;
  centro->addWidget(PageControl1, 1);
  centro->addWidget(ListBox1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(cbMantenerAbierta);
  botones->addStretch(1);
  for (QPushButton* b : {btCalcular, OKBtn, CancelBtn, HelpBtn}) {
    // Buttons in a QDialog are auto-default, so the focused one would take Enter; with that off,
    // the default chosen in PageControl1Change holds.
    b->setAutoDefault(false);
    botones->addWidget(b);
  }
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(centro, 1);
  todo->addWidget(EdFormula);
  todo->addLayout(botones);
  todo->addWidget(pb);

  connect(btCalcular, &QPushButton::clicked, this, [this] { btCalcularClick(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { AbrirHelp("Formulas"); });
  connect(Memo1, &QsciScintilla::textChanged, this, [this] { ActualizarHabilitados(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

  Calculadora.Progreso = [this](int posicion, int maximo) {
    pb->setRange(0, std::max(1, maximo));
    pb->setValue(posicion);
    // Paints at once, whereas update() would wait until control returns to the event loop.
    pb->repaint();
  };
  CargarFunciones();
  // The connections above report later changes only, so the starting state of the buttons, the
  // shortcuts and the default button is set by hand.
  ActualizarHabilitados();
  PageControl1Change();
}

// The function editor is a child widget that the base class deletes later, so its text can still
// be read here. Closing the dialog does not save; destroying it does.
TCalcularDialog::~TCalcularDialog() { GuardarFunciones(); }

void TCalcularDialog::CrearBarraDeHerramientas() {
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  // Builds a tool bar action and, if it has a shortcut, also adds it to the dialog and notes the
  // pair in atajos_. The key itself is not set here; PageControl1Change does that.
  const auto accion = [this](const char* nombre, IdTexto texto, QKeySequence atajo, auto&& hacer) {
    QAction* a = ToolBar1->addAction(QTexto(texto));
    a->setObjectName(QString::fromLatin1(nombre));
    if (!atajo.isEmpty()) {
      // Anywhere in the window, while the "Macros" tab is shown (PageControl1Change).
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
      atajos_.emplace_back(a, atajo);
    }
    connect(a, &QAction::triggered, this, hacer);
    return a;
  };
  ActionAbrir = accion("ActionAbrir", Texto::CalcAbrir, QKeySequence(Qt::CTRL | Qt::Key_O),
                       [this] { AbrirLista(); });
  ActionGuardar =
      accion("ActionGuardar", Texto::CalcGuardarComo, QKeySequence(), [this] { GuardarLista(); });
  ActionEjecutar = accion("ActionEjecutar", Texto::CalcEjecutar, QKeySequence(Qt::CTRL | Qt::Key_R),
                          [this] { btCalcularClick(); });
  ActionLimpiar =
      accion("ActionLimpiar", Texto::CalcLimpiar, QKeySequence(), [this] { Memo1->clear(); });
  ActionFuente =
      accion("ActionFuente", Texto::CalcFuente, QKeySequence(), [this] { ElegirFuente(); });
  ActionAgrandar = accion("ActionAgrandar", Texto::CalcAgrandarLetras,
                          QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { AgrandarLetra(); });
  ActionAchicar = accion("ActionAchicar", Texto::CalcAchicarLetras,
                         QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { AchicarLetra(); });
  ActionCortar =
      accion("ActionCortar", Texto::CalcCortar, QKeySequence(), [this] { Memo1->cut(); });
  ActionCopiar =
      accion("ActionCopiar", Texto::CalcCopiar, QKeySequence(), [this] { Memo1->copy(); });
  ActionPegar = accion("ActionPegar", Texto::CalcPegar, QKeySequence(), [this] { Memo1->paste(); });
  ActionDeshacer =
      accion("ActionDeshacer", Texto::CalcDeshacer, QKeySequence(), [this] { Memo1->undo(); });
  ToolBar1->addSeparator();
  int tag = 0;
  for (const char* c : kCaracteresInsertables) {
    QAction* a = ToolBar1->addAction(QString::fromLatin1(c));
    a->setObjectName(QStringLiteral("ActionInsertar%1").arg(tag));
    // The number is raised after it has been used in the name, so name and data agree: "=" is
    // ActionInsertar0 with data 0, and ")" is ActionInsertar9 with data 9.
    a->setData(tag++);
    // Capturing the pointer is enough because it points to a string literal, which lives as long
    // as the program.
    connect(a, &QAction::triggered, this, [this, c] {
      InsertarEnElEditor(QString::fromLatin1(c));
      Memo1->setFocus();
    });
  }
}

void TCalcularDialog::CargarPalabras() {
  SynRSyn1->LoadExternalKeyWords(DefaultPath + kPalabrasClaveDeFormulas, tkKey, false);
  SynRSyn1->LoadExternalKeyWords(DefaultPath + kPalabrasNoClaveDeFormulas, tkNonKeyword, true);
  SynRSyn1->LoadExternalKeyWords(DefaultPath + kPalabrasModificadorasDeFormulas, tkModifier, true);
}

std::vector<std::string> TCalcularDialog::Formulas() const {
  return PartirEnLineas(Utf8DesdeQ(Memo1->text()));
}

void TCalcularDialog::FijarFormulas(const std::vector<std::string>& lineas) {
  std::string texto;
  // The break goes before each line but the first, so two lines "a" and "b" become "a\nb" with no
  // empty line at the end.
  for (std::size_t k = 0; k < lineas.size(); ++k) texto += (k ? "\n" : "") + lineas[k];
  Memo1->setText(QDesdeUtf8(texto));
}

void TCalcularDialog::MostrarPrimeraPagina() {
  PageControl1->setCurrentIndex(0);
  // setCurrentIndex signals nothing when the first page is already current, so the page state is
  // refreshed explicitly.
  PageControl1Change();
}

void TCalcularDialog::MostrarNoModal() {
  // Also serves when the window is already open: show() then changes nothing, and the next two
  // calls bring it to the front.
  show();
  raise();
  activateWindow();
}

void TCalcularDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Refilled on each showing, since the current table or its columns may have changed while the
  // dialog was hidden.
  LlenarListaDeColumnas();
  Memo1->setFocus();
}

// On the functions tab the shortcuts are taken away, so that Ctrl+R or Ctrl+O cannot act on the
// command editor behind it. The accept button becomes the default there unless the function editor
// has the focus, where Enter has to start a new line; eventFilter follows later focus changes.
void TCalcularDialog::PageControl1Change() {
  const bool macros = PageControl1->currentWidget() == TabMacros;
  btCalcular->setDefault(macros);
  OKBtn->setDefault(!macros && !MemoFormula->hasFocus());
  for (const auto& [accion, atajo] : atajos_) accion->setShortcut(macros ? atajo : QKeySequence());
}

void TCalcularDialog::ActualizarHabilitados() {
  // Any character counts, so a lone space or line break already enables the buttons.
  const bool hayLineas = !Memo1->text().isEmpty();
  for (QWidget* w : std::initializer_list<QWidget*>{btCalcular}) w->setEnabled(hayLineas);
  for (QAction* a : {ActionGuardar, ActionEjecutar, ActionLimpiar}) a->setEnabled(hayLineas);
}

void TCalcularDialog::LlenarListaDeColumnas() {
  // The list rows and columnasListadas_ are parallel and must be rebuilt together: with columns 0,
  // 2 and 5 listed, row 1 stands for column 2. Both are emptied first, so that without a table
  // nothing stale remains.
  ListBox1->clear();
  columnasListadas_.clear();
  if (!lastdata) return;
  columnasListadas_ = ColumnasDeLaCalculadora(*lastdata);
  for (const int j : columnasListadas_) ListBox1->addItem(QDesdeUtf8(lastdata->LeerEtiqueta(j)));
}

TColor TCalcularDialog::ColorDeItem(int fila) const {
  // The list may be painted when there is no table or when its rows no longer match; white is the
  // fallback, as it is for a null column.
  if (!lastdata || fila < 0 || fila >= static_cast<int>(columnasListadas_.size())) return clWhite;
  const TColumnaGrilla* c =
      lastdata->LeerColumnas(columnasListadas_[static_cast<std::size_t>(fila)]);
  return c ? Light(c->Atributos->color, 45) : clWhite;
}

void TCalcularDialog::InsertarEnElEditor(const QString& texto) {
  // Scintilla counts positions in bytes of the UTF-8 text, so the caret has to advance by the
  // encoded length: "[Año]" has 5 characters but takes 6 bytes.
  const QByteArray bytes = texto.toUtf8();
  const auto posicion =
      static_cast<unsigned long>(Memo1->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS));
  Memo1->SendScintilla(QsciScintilla::SCI_INSERTTEXT, posicion, bytes.constData());
  // Inserting at the caret leaves it in front of the new text, so it is moved past it; a second
  // insertion then follows the first.
  Memo1->SendScintilla(QsciScintilla::SCI_GOTOPOS,
                       posicion + static_cast<unsigned long>(bytes.size()));
}

void TCalcularDialog::ListBox1MouseUp() {
  std::vector<int> filas;
  for (const QListWidgetItem* item : ListBox1->selectedItems())
    filas.push_back(ListBox1->row(item));
  if (filas.empty()) return;
  // The order of selectedItems() is not guaranteed to be that of the rows, and the code below
  // needs the topmost and the lowest.
  std::sort(filas.begin(), filas.end());
  const QString primera = Corchetes(ListBox1->item(filas.front())->text());
  // A function takes a single column label here, the topmost selected one; ranges are for the
  // command editor.
  if (PageControl1->currentWidget() == TabFunciones) {
    MemoFormula->insertPlainText(primera);
    MemoFormula->setFocus();
    return;
  }
  if (filas.size() == 1) {
    InsertarEnElEditor(primera);
  } else {
    // Only the two ends matter: with A, B and D selected the text is "[A]:[D])". The closing
    // parenthesis comes with it, so "f(" typed beforehand becomes "f([A]:[D])", and the caret then
    // goes to the end of the line.
    InsertarEnElEditor(primera + QLatin1Char(':') +
                       Corchetes(ListBox1->item(filas.back())->text()) + QLatin1Char(')'));
    Memo1->SendScintilla(QsciScintilla::SCI_LINEEND);
  }
  Memo1->setFocus();
}

void TCalcularDialog::Correr(const std::string& comando) {
  EdFormula->setText(QDesdeUtf8(comando));
  // The functions are collected afresh from the editor on each run, so unsaved edits count and
  // repeated runs do not pile up copies. Blank lines are skipped.
  Calculadora.FFunctions.clear();
  for (std::string& linea : PartirEnLineas(Utf8DesdeQ(MemoFormula->toPlainText())))
    if (!StringVacio(linea)) Calculadora.FFunctions.push_back(std::move(linea));
  // The labels are those on display, not read from the table, so the list must be current before
  // this is called.
  std::vector<std::string> listadas;
  for (int k = 0; k < ListBox1->count(); ++k)
    listadas.push_back(Utf8DesdeQ(ListBox1->item(k)->text()));
  Calculadora.calcular(comando, listadas);
}

void TCalcularDialog::Terminar() {
  // Called once after a whole batch, so the table is resized and redrawn a single time; without a
  // table there is nothing to refresh.
  if (!lastdata) return;
  lastdata->AjustarAnchoVentana();
  lastdata->Repaint();
}

void TCalcularDialog::btCalcularClick() {
  // The selection is read from the editor itself: the clipboard keeps what the user copied.
  const QString texto = Memo1->hasSelectedText() ? Memo1->selectedText() : Memo1->text();
  for (const std::string& comando : ComandosDeLaLista(Utf8DesdeQ(texto))) {
    Correr(comando);
    // Correr takes the labels from the list, so refilling it after each command lets the second
    // command use a column that the first one created.
    LlenarListaDeColumnas();
  }
  Terminar();
  if (!cbMantenerAbierta->isChecked()) accept();
}

// Runs the command held in the hidden line and leaves the dialog open, whatever the keep-open box
// says.
void TCalcularDialog::OKBtnClick() {
  Correr(Utf8DesdeQ(EdFormula->text()));
  Terminar();
}

// Applies the size as given; the limits are up to the callers. The tool bar actions stay between
// the minimum and maximum constants, while the wheel stops only at 1.
void TCalcularDialog::FijarTamanioDeLetra(int puntos) {
  tamanioDeLetra_ = puntos;
  // Every style of the highlighter keeps its own weight and slant.
  for (int estilo = 0; estilo <= static_cast<int>(tkUnknown); ++estilo) {
    QFont f = SynRSyn1->font(estilo);
    f.setPointSize(puntos);
    SynRSyn1->setFont(f, estilo);
  }
  // The line number margin is not one of the highlighter's styles, so it has to be resized
  // separately.
  QFont margen = Memo1->font();
  margen.setPointSize(puntos);
  Memo1->setMarginsFont(margen);
}

void TCalcularDialog::AgrandarLetra() {
  // If the wheel has taken the size beyond the maximum, the next press brings it back to the
  // maximum.
  FijarTamanioDeLetra(std::min(tamanioDeLetra_ + 1, TamanioMaximoDeLetra));
}

void TCalcularDialog::AchicarLetra() {
  FijarTamanioDeLetra(std::max(tamanioDeLetra_ - 1, TamanioMinimoDeLetra));
}

void TCalcularDialog::ElegirFuente() {
  bool aceptado = false;
  QFont inicial = SynRSyn1->font(0);
  const QFont elegida = QFontDialog::getFont(&aceptado, inicial, this);
  if (!aceptado) return;
  for (int estilo = 0; estilo <= static_cast<int>(tkUnknown); ++estilo) {
    QFont f = SynRSyn1->font(estilo);
    // Only the family is taken from the chosen font, and the size further down; bold or italic
    // picked in the font dialog is not applied, so styles stay distinguishable.
    f.setFamily(elegida.family());
    SynRSyn1->setFont(f, estilo);
  }
  FijarTamanioDeLetra(elegida.pointSize() > 0 ? elegida.pointSize() : tamanioDeLetra_);
}

void TCalcularDialog::AbrirLista() {
  PedidoDeArchivo pedido;
  pedido.filtro = TextoDe(Texto::CalcFiltroDeComandos);
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return;
  const std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(*ruta);
  // The editor is replaced only after the file has been read, so a failure leaves the current
  // commands in place.
  if (!archivo) {
    Ui().Error(Formatear(Texto::CalcNoSePuedeAbrir, *ruta));
    return;
  }
  FijarFormulas(archivo->lineas);
}

void TCalcularDialog::GuardarLista() {
  PedidoDeArchivo pedido;
  pedido.filtro = TextoDe(Texto::CalcFiltroDeComandos);
  pedido.guardar = true;
  pedido.extensionPorDefecto = ".txt";
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return;
  // Saves the whole command editor even when part of it is selected, unlike btCalcularClick, which
  // runs just the selection.
  ArchivoDeTexto archivo{Formulas(), CodificacionDeTexto::Utf8ConBom};
  if (!EscribirArchivoDeTexto(*ruta, archivo))
    Ui().Error(Formatear(Texto::NoSePuedeCrearElArchivo, *ruta));
}

void TCalcularDialog::CargarFunciones() {
  const std::string ruta = RutaDeFunciones();
  if (ruta.empty()) return;
  // A file that cannot be read, as before the first save, leaves the function editor empty and
  // shows no message.
  if (const std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(ruta)) {
    std::string texto;
    for (std::size_t k = 0; k < archivo->lineas.size(); ++k)
      texto += (k ? "\n" : "") + archivo->lineas[k];
    MemoFormula->setPlainText(QDesdeUtf8(texto));
  }
}

void TCalcularDialog::GuardarFunciones() const {
  const std::string ruta = RutaDeFunciones();
  // Without a preferences folder the functions last only as long as the dialog. With one, an
  // emptied editor is written too, so deleted functions do not come back.
  if (ruta.empty()) return;
  // A file that cannot be written is left as it was.
  EscribirArchivoDeTexto(ruta, {PartirEnLineas(Utf8DesdeQ(MemoFormula->toPlainText())),
                                CodificacionDeTexto::Utf8ConBom});
}

void TCalcularDialog::wheelEvent(QWheelEvent* evento) {
  // Handles Ctrl and wheel where the event reaches the dialog itself; the controls with an event
  // filter deal with it in eventFilter.
  if (evento->modifiers() & Qt::ControlModifier) {
    cambiartamaniotipografia(this, ssCtrl, evento->angleDelta().y() > 0 ? 1 : -1);
    evento->accept();
    return;
  }
  QDialog::wheelEvent(evento);
}

bool TCalcularDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Wheel) {
    auto* rueda = static_cast<QWheelEvent*>(evento);
    if (rueda->modifiers() & Qt::ControlModifier) {
      const int paso = rueda->angleDelta().y() > 0 ? 1 : -1;
      // Over the command editor, its own font without bounds; elsewhere the focused control's.
      if (objeto == Memo1 || objeto == Memo1->viewport())
        FijarTamanioDeLetra(std::max(1, tamanioDeLetra_ + paso));
      else
        cambiartamaniotipografia(this, ssCtrl, paso);
      // Ends the event here, so the control under the pointer does not scroll as well.
      return true;
    }
  }
  if (objeto == ListBox1->viewport() && evento->type() == QEvent::MouseButtonRelease) {
    // The filter sees the release before the list does. Queuing the call lets the list finish its
    // own handling first, so ListBox1MouseUp reads the final selection.
    QMetaObject::invokeMethod(
        this, [this] { ListBox1MouseUp(); }, Qt::QueuedConnection);
  }
  // Keeps the default button in step with PageControl1Change as the focus moves. The event is
  // passed on afterwards, so the editor still handles its own focus.
  if (objeto == MemoFormula &&
      (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
    // Enter makes new lines in the function editor.
    OKBtn->setDefault(evento->type() == QEvent::FocusOut &&
                      PageControl1->currentWidget() == TabFunciones);
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana
