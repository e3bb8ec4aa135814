/*
 * Looks for the lines of a text box among the point labels of the chosen series and marks the
 * matches. The handlers that change the marking set flags and call Aplicar, which cleans the text,
 * searches if casosidentificados is false, marks each chosen series and redraws. Matches are kept
 * per row of the series list, so a new size or a change in showing labels reuses them, while the
 * update button, a criterion or a colour forces a new search. The colour, size and new-series
 * flags last for one completed pass.
 */
#include "charts/ui/find_points_by_label_dialog.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <optional>
#include <utility>

#include "charts/graph.h"
#include "charts/palette.h"
#include "charts/plotted_item.h"
#include "charts/point_label_matching.h"
#include "charts/series.h"
#include "core/services/globals.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "data/table/clipboard.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QAction* AccionDelTexto(QToolBar& barra, IdTexto texto, const char* nombre) {
  QAction* accion = barra.addAction(QTexto(texto));
  accion->setObjectName(QString::fromLatin1(nombre));
  return accion;
}

// The criterion's caption, as the proposal of a new series' name shows it.
IdTexto TextoDelCriterio(int criterio) {
  // Serves both the radio button captions and the proposed series name, so the two agree. The
  // default case covers crIgual and also the -1 that a button group returns when nothing is
  // checked.
  switch (criterio) {
    case crComienzaCon:
      return Texto::CriterioComienzaCon;
    case crIncluye:
      return Texto::CriterioIncluye;
    case crNoIncluye:
      return Texto::CriterioNoIncluye;
    default:
      return Texto::CriterioIgual;
  }
}

}  // namespace

// The graph and the series list are held by reference, so both have to outlive the dialog.
TIdentifcarPuntoPorRotulosDialog::TIdentifcarPuntoPorRotulosDialog(TGrafico& grafico,
                                                                   const QListWidget& listaDeSeries,
                                                                   QWidget* parent)
    : QDialog(parent), grafico_(grafico), listaDeSeries_(listaDeSeries) {
  setObjectName(QStringLiteral("IdentifcarPuntoPorRotulosDialog"));
  setWindowTitle(QTexto(Texto::IdentificarPuntosPorRotulos));
  // Qt wants a fraction: 235 of 255 is an opacity of about 0.92.
  setWindowOpacity(Alfa / 255.0);
  setMinimumSize(400, 376);

  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // The filter sees a key press before the text box does, which lets Enter start a search instead
  // of adding a line.
  Memo1->installEventFilter(this);
  connect(AccionDelTexto(*ToolBar1, Texto::ItemCortar, "EditCut1"), &QAction::triggered, Memo1,
          &QPlainTextEdit::cut);
  connect(AccionDelTexto(*ToolBar1, Texto::ItemCopiar, "EditCopy1"), &QAction::triggered, Memo1,
          &QPlainTextEdit::copy);
  connect(AccionDelTexto(*ToolBar1, Texto::ItemPegar, "EditPaste1"), &QAction::triggered, Memo1,
          &QPlainTextEdit::paste);
  connect(AccionDelTexto(*ToolBar1, Texto::ItemDeshacer, "EditUndo1"), &QAction::triggered, Memo1,
          &QPlainTextEdit::undo);
  // textCursor() returns a copy of the cursor, but removing text through it edits the document
  // itself; without a selection nothing happens.
  connect(AccionDelTexto(*ToolBar1, Texto::ItemBorrar, "EditDelete1"), &QAction::triggered, Memo1,
          [this] { Memo1->textCursor().removeSelectedText(); });
  connect(AccionDelTexto(*ToolBar1, Texto::ItemSeleccionarTodo, "EditSelectAll1"),
          &QAction::triggered, Memo1, &QPlainTextEdit::selectAll);

  RadioGroup1 = new QGroupBox(QTexto(Texto::CriterioDeSeleccion), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  Criterios = new QButtonGroup(this);
  auto* columnaDeCriterios = new QVBoxLayout(RadioGroup1);
  for (const int c : {crComienzaCon, crIncluye, crNoIncluye, crIgual}) {
    auto* opcion = new QRadioButton(QTexto(TextoDelCriterio(c)), RadioGroup1);
    // The criterion's value is the button's id, so checkedId() can be cast straight to
    // TCriterioDeRotulo when searching.
    Criterios->addButton(opcion, c);
    columnaDeCriterios->addWidget(opcion);
  }
  Criterios->button(crIgual)->setChecked(true);

  clOpciones = new QListWidget(this);
  clOpciones->setObjectName(QStringLiteral("clOpciones"));
  auto* mostrar = new QListWidgetItem(QTexto(Texto::MostrarRotulos), clOpciones);
  // Without ItemIsEnabled the entry is greyed out and cannot be ticked until HabilitarControles
  // adds that flag.
  mostrar->setFlags(Qt::ItemIsUserCheckable);
  mostrar->setCheckState(Qt::Unchecked);

  const auto boton = [this](IdTexto texto, const char* nombre) {
    auto* b = new QPushButton(QTexto(texto), this);
    b->setObjectName(QString::fromLatin1(nombre));
    // A QPushButton in a dialog is auto-default unless told otherwise, and Enter in the size box
    // would then press one of these.
    b->setAutoDefault(false);
    return b;
  };
  btOcultarRotulos = boton(Texto::OcultarRotulos, "btOcultarRotulos");
  btElegirColor = boton(Texto::ElegirColor, "btElegirColor");
  btActualizar = boton(Texto::DatosActualizar, "btActualizar");
  btGenerarSerie = boton(Texto::GenerarNuevaSerie, "btGenerarSerie");
  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(TamanioMinimo, TamanioMaximo);
  SpinEdit1->setValue(TamanioMinimo);
  auto* etiquetaDelTamanio = new QLabel(QTexto(Texto::RotuloTamanio), this);
  etiquetaDelTamanio->setBuddy(SpinEdit1);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(RadioGroup1);
  derecha->addWidget(clOpciones);
  auto* filaDelTamanio = new QHBoxLayout;
  filaDelTamanio->addWidget(etiquetaDelTamanio);
  filaDelTamanio->addWidget(SpinEdit1);
  derecha->addLayout(filaDelTamanio);
  for (QPushButton* b : {btOcultarRotulos, btElegirColor, btActualizar, btGenerarSerie})
    derecha->addWidget(b);
  derecha->addStretch();
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(ToolBar1);
  izquierda->addWidget(Memo1);
  auto* todo = new QHBoxLayout(this);
  todo->addLayout(izquierda, 1);
  todo->addLayout(derecha);

  // The starting state is set before any signal is connected, so no handler runs during
  // construction. The new-series button stays off until Aplicar has completed a pass.
  HabilitarControles(false);
  btGenerarSerie->setEnabled(false);

  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
  // itemChanged fires for a change of flags as well as for a tick, hence the guard: enabling the
  // entry must not count as a click on it.
  connect(clOpciones, &QListWidget::itemChanged, this, [this] {
    if (!llenando_) clOpcionesClick();
  });
  connect(Criterios, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
  connect(btActualizar, &QPushButton::clicked, this, [this] { btActualizarClick(); });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] {
    if (!llenando_) SpinEdit1Change();
  });
  connect(btElegirColor, &QPushButton::clicked, this, [this] { btElegirColorClick(); });
  connect(btOcultarRotulos, &QPushButton::clicked, this, [this] { btOcultarRotulosClick(); });
  connect(btGenerarSerie, &QPushButton::clicked, this, [this] { btGenerarSerieClick(); });
}

void TIdentifcarPuntoPorRotulosDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

bool TIdentifcarPuntoPorRotulosDialog::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true swallows the key, so the box gets no line break; a key that Memo1KeyDown
  // refuses goes on as normal typing.
  if (objeto == Memo1 && evento->type() == QEvent::KeyPress &&
      Memo1KeyDown(*static_cast<QKeyEvent*>(evento)))
    return true;
  return QDialog::eventFilter(objeto, evento);
}

void TIdentifcarPuntoPorRotulosDialog::FormShow() {
  // Each show starts with no valid result, so the first pass searches again, with no colour or
  // size chosen.
  casosidentificados = false;
  seeligiouncolor = false;
  seeligiountamano = false;
  // Cells copied in a data window become clipboard text, to be pasted into the box.
  if (GrillaCopiadaAlClipboard) {
    copytoclipboarbuffer(*GrillaCopiadaAlClipboard);
    // Clearing the pointer makes this happen once per copied grid; the next show leaves the
    // clipboard alone.
    GrillaCopiadaAlClipboard = nullptr;
  }
}

void TIdentifcarPuntoPorRotulosDialog::HabilitarControles(bool habilitados) {
  // The former value is restored at the end rather than false, so a call made while the guard is
  // already up does not lower it.
  const bool antes = std::exchange(llenando_, true);
  QListWidgetItem* mostrar = clOpciones->item(0);
  mostrar->setFlags(habilitados ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                                : Qt::ItemIsUserCheckable);
  llenando_ = antes;
  for (QWidget* w :
       std::initializer_list<QWidget*>{RadioGroup1, SpinEdit1, btActualizar, btElegirColor})
    w->setEnabled(habilitados);
}

void TIdentifcarPuntoPorRotulosDialog::Memo1Change() {
  // Going from one non-empty text to another leaves casosidentificados as it is: typing starts no
  // search, and the new text waits for the update button, Enter, a criterion or a colour.
  const bool conTexto = !StringVacio(Utf8DesdeQ(Memo1->toPlainText()));
  if (!conTexto) {
    seeligiouncolor = false;
    seeligiountamano = false;
    casosidentificados = false;
    // Without the guard, resetting the box would run SpinEdit1Change, which marks a size as chosen
    // and applies it.
    const bool antes = std::exchange(llenando_, true);
    SpinEdit1->setValue(TamanioMinimo);
    llenando_ = antes;
  }
  HabilitarControles(conTexto);
}

bool TIdentifcarPuntoPorRotulosDialog::Memo1KeyDown(const QKeyEvent& tecla) {
  // Enter is taken only while labels are being shown; otherwise it types a line break as usual.
  if ((tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) || !MostrarRotulos())
    return false;
  btActualizarClick();
  return true;
}

bool TIdentifcarPuntoPorRotulosDialog::MostrarRotulos() const {
  return clOpciones->item(0)->checkState() == Qt::Checked;
}

void TIdentifcarPuntoPorRotulosDialog::clOpcionesClick() {
  clOpciones->setProperty("Tag", MostrarRotulos() ? 1 : 0);
  Aplicar();
}

void TIdentifcarPuntoPorRotulosDialog::RadioGroup1Click() {
  // The stored matches belong to the former criterion, so they have to be searched again.
  casosidentificados = false;
  Aplicar();
}

void TIdentifcarPuntoPorRotulosDialog::btActualizarClick() {
  casosidentificados = false;
  Aplicar();
}

void TIdentifcarPuntoPorRotulosDialog::SpinEdit1Change() {
  // The matches stay valid: a new size only marks the same points again.
  seeligiountamano = true;
  Aplicar();
}

void TIdentifcarPuntoPorRotulosDialog::DialogColorSelect1Accept(TColor color) {
  colorElegido_ = color;
  seeligiouncolor = true;
  // Going through the update button's handler makes the search run again, which first takes the
  // former marks off the points.
  btActualizarClick();
}

void TIdentifcarPuntoPorRotulosDialog::btElegirColorClick() {
  // A cancelled colour dialog yields no value, and neither the colour nor the marks change.
  if (const std::optional<TColor> color = ElegirColorConElDialogo(colorElegido_))
    DialogColorSelect1Accept(*color);
}

void TIdentifcarPuntoPorRotulosDialog::btOcultarRotulosClick() {
  // This switches off the label display of whole series, not of single points, and leaves the
  // stored matches alone.
  for (int fila = 0; fila < listaDeSeries_.count(); ++fila)
    if (TSerie* serie = SerieElegida(fila)) serie->FIdentificador.SetVisible(false);
  grafico_.Show();
}

void TIdentifcarPuntoPorRotulosDialog::btGenerarSerieClick() {
  std::string textos = Utf8DesdeQ(Memo1->toPlainText());
  // The name has to fit on one line, so each line break becomes a space: norte and sur on two
  // lines become norte sur.
  for (char& c : textos)
    if (c == '\n' || c == '\r') c = ' ';
  const std::string propuesta =
      Formatear("%s: %s", TextoDe(TextoDelCriterio(Criterios->checkedId())), SacarEspacio(textos));
  TIngresoNombre dialogo(this);
  dialogo.setWindowTitle(QTexto(Texto::GenerarNuevaSerie));
  dialogo.sbDescripcion->setProperty("Tag", 1);
  dialogo.Edit->setText(QDesdeUtf8(propuesta));
  if (dialogo.exec() != QDialog::Accepted) return;
  generarnuevaserie = true;
  nombredelaserie = Utf8DesdeQ(dialogo.Edit->text());
  Aplicar();
  // Aplicar switches the button on when it completes, so switching it off has to come after. The
  // same series is then not offered again until another pass has run.
  btGenerarSerie->setEnabled(false);
}

std::vector<std::string> TIdentifcarPuntoPorRotulosDialog::Lineas() const {
  return PartirEnLineas(Utf8DesdeQ(Memo1->toPlainText()));
}

TSerie* TIdentifcarPuntoPorRotulosDialog::SerieElegida(int fila) const {
  // The row doubles as the series' position in the graph. A row past the end has no item and
  // yields none.
  const QListWidgetItem* item = listaDeSeries_.item(fila);
  if (!item || !item->isSelected()) return nullptr;
  TSerie* serie = grafico_.getSerie(fila);
  return serie && serie->FVisible ? serie : nullptr;
}

void TIdentifcarPuntoPorRotulosDialog::Aplicar() {
  std::vector<std::string> lineas = Lineas();
  std::vector<std::string> quedan;
  for (const std::string& linea : lineas)
    if (!StringVacio(linea)) quedan.push_back(linea);
  // The box is rewritten only if a line was dropped, since setPlainText resets the cursor and
  // fires Memo1Change. If no line is left, that handler also resets the flags and disables the
  // controls.
  if (quedan.size() != lineas.size()) {
    std::string texto;
    for (std::size_t i = 0; i < quedan.size(); ++i) texto += (i ? "\n" : "") + quedan[i];
    Memo1->setPlainText(QDesdeUtf8(texto));
  }
  // With no text there is nothing to look for, and the pass ends before any flag is consumed.
  if (quedan.empty()) return;
  if (!casosidentificados) identificarcasos();
  for (int fila = 0; fila < listaDeSeries_.count(); ++fila) {
    TSerie* serie = SerieElegida(fila);
    // The vectors were sized at the last search, so a row added to the list since then has none
    // and is skipped.
    if (!serie || fila >= static_cast<int>(casosencontrados.size())) continue;
    // The colour of the series to come; the palette's dialog entry is never asked here.
    const TColor color =
        seeligiouncolor ? colorElegido_
                        : grafico_.Paleta->Getcolor((grafico_.Count() + 1) % TPaleta::ColorNuevo);
    // Zero stands for no size chosen in this pass; a chosen one lies between 2 and 100.
    const int incremento = seeligiountamano ? SpinEdit1->value() : 0;
    serie->BuscaItemsPorRotulo(nombredelaserie, casosencontrados[static_cast<std::size_t>(fila)],
                               MostrarRotulos(), incremento, color, generarnuevaserie,
                               seeligiouncolor, seeligiountamano);
  }
  // The choices are used up here, so the next pass does not create a second series or repeat a
  // colour or size. casosidentificados stays true, which keeps the matches for reuse.
  generarnuevaserie = false;
  seeligiountamano = false;
  seeligiouncolor = false;
  btGenerarSerie->setEnabled(true);
  grafico_.Show();
}

void TIdentifcarPuntoPorRotulosDialog::identificarcasos() {
  TBarradeProgreso barra;
  barra.setCaption(std::string(TextoDe(Texto::IdentificandoCasos)));
  barra.Show();
  // The old marks come off before the vectors are replaced below, because those vectors are the
  // record of which points were marked. On the first search there are none and the loop does
  // nothing.
  for (std::size_t fila = 0; fila < casosencontrados.size(); ++fila) {
    const TVectorEntero& previos = casosencontrados[fila];
    TSerie* serie = SerieElegida(static_cast<int>(fila));
    if (!serie || previos.Count() == 0) continue;
    // The vector counts from 1 but holds item positions that count from 0: for matches at items 0
    // and 4, Getvalue(1) is 0 and Getvalue(2) is 4.
    for (int k = 1; k <= previos.Count(); ++k) {
      const int i = previos.Getvalue(k);
      // The series may have lost items since the last search, so a stored position is checked
      // before it is used.
      if (i < 0 || i >= serie->Count()) continue;
      TItemGrafico& item = *serie->Item(i);
      item.MostrarEtiqueta(false);
      item.SetMitamanio(serie->FSize);
      item.usomibrush = false;
    }
  }
  // Every row gets a vector, even one that is not selected, so that the row number can be used
  // directly as the index.
  casosencontrados.assign(static_cast<std::size_t>(listaDeSeries_.count()), TVectorEntero());
  const TBuscadorDeRotulos buscador(Lineas(),
                                    static_cast<TCriterioDeRotulo>(Criterios->checkedId()));
  for (int fila = 0; fila < listaDeSeries_.count(); ++fila) {
    TSerie* serie = SerieElegida(fila);
    if (!serie || serie->Count() == 0) continue;
    // The progress bar starts afresh for each series; posting i + 1 makes it reach the maximum on
    // the last item.
    barra.setmin(0);
    barra.setmax(serie->Count());
    TVectorEntero& encontrados = casosencontrados[static_cast<std::size_t>(fila)];
    for (int i = 0; i < serie->Count(); ++i) {
      if (buscador.Coincide(serie->Item(i)->GetRotulo()))
        encontrados.Setvalue(encontrados.Count() + 1, i);
      barra.setposicion(i + 1);
    }
  }
  barra.cerrar();
  casosidentificados = true;
}

}  // namespace corvana
