/*
 * Lets the user set the options of a search with optional replacement and colouring. The widgets
 * hold the state, together with Color: Opciones reads them into an OpcionesDeBusqueda, the click
 * handlers pass that through a rule function where one applies, and Aplicar writes it back and
 * lays the dialog out again. Nothing is restored on cancel, so a rejected dialog keeps what was
 * entered. escala_ must be set before the first Escalado call, because the widgets' places are
 * given in design pixels.
 */
#include "datamgmt/ui/search_replace_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/ui/qt_text.h"
#include "datamgmt/search_options_rules.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The height of a line of the design's font, in design pixels: the places below are scaled
// by the ratio of the dialog's own line height to it.
constexpr double kAltoDeLineaDeDiseno = 13.0;
constexpr int kAnchoDeDiseno = 385;

// Red is the low byte: 0x0000FF gives pure red, QColor(255, 0, 0).
QColor QColorDeBusqueda(TColor c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

TColor TColorDeBusqueda(const QColor& c) {
  return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
         (static_cast<TColor>(c.blue()) << 16);
}

QCheckBox* CasillaDeBusqueda(const char* nombre, IdTexto texto, QWidget* padre) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QLineEdit* CampoDeBusqueda(const char* nombre, QWidget* padre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

}  // namespace

// Members are built in declaration order, and Panel1 has to exist before Edit1, cbCasoContrario
// and Edit2, which take it as their parent.
TBuscarReemplazar::TBuscarReemplazar(QWidget* parent)
    : QDialog(parent),
      Edit(CampoDeBusqueda("Edit", this)),
      rg(new QGroupBox(this)),
      cbCeldaCompleta(CasillaDeBusqueda("cbCeldaCompleta", Texto::BusqDatosCeldaCompleta, this)),
      cbReemplazar(CasillaDeBusqueda("cbReemplazar", Texto::BusqDatosReemplazar, this)),
      Panel1(new QWidget(this)),
      Edit1(CampoDeBusqueda("Edit1", Panel1)),
      cbCasoContrario(CasillaDeBusqueda("cbCasoContrario", Texto::BusqDatosCasoContrario, Panel1)),
      Edit2(CampoDeBusqueda("Edit2", Panel1)),
      cbOmitir(CasillaDeBusqueda("cbOmitir", Texto::BusqDatosDesactivarCaso, this)),
      cbActivarCasoContrario(
          CasillaDeBusqueda("cbActivarCasoContrario", Texto::BusqDatosActivarCasoContrario, this)),
      cbColorear(CasillaDeBusqueda("cbColorear", Texto::BusqDatosColorear, this)),
      panelcolor(new QWidget(this)),
      ColorDialog1(new QColorDialog(this)),
      OkBoton(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      CancelarBoton(new QPushButton(QTexto(Texto::BotonCancelar), this)),
      relaciones_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("BuscarReemplazar"));
  setWindowTitle(QTexto(Texto::BusqDatosCaption));
  setModal(true);
  rg->setObjectName(QStringLiteral("rg"));
  Panel1->setObjectName(QStringLiteral("Panel1"));
  panelcolor->setObjectName(QStringLiteral("panelcolor"));
  // A plain child widget does not paint its palette's Window colour by itself; without this the
  // sample colour set in Aplicar would not show.
  panelcolor->setAutoFillBackground(true);
  ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
  ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
  OkBoton->setObjectName(QStringLiteral("OkBoton"));
  CancelarBoton->setObjectName(QStringLiteral("CancelarBoton"));
  OkBoton->setDefault(true);

  auto* filaDeRelaciones = new QHBoxLayout(rg);
  filaDeRelaciones->setContentsMargins(4, 0, 4, 0);
  // The ids 0 to 3 follow the order of the signs and are the values of OpcionesDeBusqueda::rg, so
  // "<>" is 3. Aplicar relies on these four ids existing.
  int id = 0;
  for (const char* r : {"=", "<", ">", "<>"}) {
    auto* b = new QRadioButton(QString::fromLatin1(r), rg);
    b->setObjectName(QStringLiteral("rg%1").arg(id));
    relaciones_->addButton(b, id++);
    filaDeRelaciones->addWidget(b);
  }
  relaciones_->button(0)->setChecked(true);
  cbCeldaCompleta->setChecked(true);

  // Line height over the design's 13: a 16-pixel line gives about 1.23, and Edit's (8, 8, 201, 21)
  // becomes (10, 10, 247, 26).
  escala_ = fontMetrics().height() / kAltoDeLineaDeDiseno;
  Edit->setGeometry(Escalado(8, 8, 201, 21));
  rg->setGeometry(Escalado(8, 36, 201, 30));
  cbCeldaCompleta->setGeometry(Escalado(220, 8, 157, 17));
  cbReemplazar->setGeometry(Escalado(220, 30, 157, 17));
  cbColorear->setGeometry(Escalado(220, 52, 100, 17));
  panelcolor->setGeometry(Escalado(324, 52, 40, 17));
  cbOmitir->setGeometry(Escalado(8, 80, 140, 17));
  cbActivarCasoContrario->setGeometry(Escalado(152, 80, 200, 17));
  // Edit1, cbCasoContrario and Edit2 are placed relative to Panel1, so they move with it when
  // Aplicar places the panel.
  Edit1->setGeometry(Escalado(8, 6, 201, 21));
  cbCasoContrario->setGeometry(Escalado(8, 34, 250, 17));
  Edit2->setGeometry(Escalado(8, 56, 201, 21));

  // clicked fires for the user's clicks and not for setChecked, so Aplicar can write the boxes
  // without calling these handlers again.
  connect(cbReemplazar, &QCheckBox::clicked, this, &TBuscarReemplazar::cbReemplazarClick);
  // Shares the handler above, so a click here also goes through AlCambiarReemplazar and moves the
  // focus.
  connect(cbCeldaCompleta, &QCheckBox::clicked, this, &TBuscarReemplazar::cbReemplazarClick);
  connect(cbOmitir, &QCheckBox::clicked, this, &TBuscarReemplazar::cbOmitirClick);
  connect(cbCasoContrario, &QCheckBox::clicked, this, &TBuscarReemplazar::cbCasoContrarioClick);
  connect(cbColorear, &QCheckBox::clicked, this, &TBuscarReemplazar::cbColorearClick);
  connect(OkBoton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelarBoton, &QPushButton::clicked, this, &QDialog::reject);
  Edit->installEventFilter(this);
  panelcolor->installEventFilter(this);

  OpcionesDeBusqueda inicial;
  inicial.Color = Color;
  Aplicar(inicial);
}

QRect TBuscarReemplazar::Escalado(int izquierda, int arriba, int ancho, int alto) const {
  const auto e = [this](int v) { return static_cast<int>(std::lround(v * escala_)); };
  return {e(izquierda), e(arriba), e(ancho), e(alto)};
}

int TBuscarReemplazar::ShowModal() {
  return exec() == QDialog::Accepted ? ResultadoOK : ResultadoCancelar;
}

OpcionesDeBusqueda TBuscarReemplazar::Opciones() const {
  OpcionesDeBusqueda o;
  o.Edit = Utf8DesdeQ(Edit->text());
  // checkedId gives -1 when no button is checked; that is read as 0, the "=" relation.
  o.rg = std::max(relaciones_->checkedId(), 0);
  o.cbCeldaCompleta = cbCeldaCompleta->isChecked();
  o.cbReemplazar = cbReemplazar->isChecked();
  o.Edit1 = Utf8DesdeQ(Edit1->text());
  o.cbCasoContrario = cbCasoContrario->isChecked();
  o.Edit2 = Utf8DesdeQ(Edit2->text());
  o.cbOmitir = cbOmitir->isChecked();
  o.cbActivarCasoContrario = cbActivarCasoContrario->isChecked();
  o.cbColorear = cbColorear->isChecked();
  o.Color = Color;
  return o;
}

void TBuscarReemplazar::FijarTexto(Campo campo, const std::string& texto) {
  QLineEdit* e = campo == Campo::Edit ? Edit : campo == Campo::Edit1 ? Edit1 : Edit2;
  e->setText(QDesdeUtf8(texto));
}

// Writes the flags, the relation and the colour, but not the three texts, which stay as they are
// in their edits. o.rg has to be 0 to 3, since button() returns null for an id it does not know.
void TBuscarReemplazar::Aplicar(OpcionesDeBusqueda o) {
  const DisposicionDeBusqueda d = DisponerBusqueda(o);
  for (int i = 0; i < 4; ++i)
    relaciones_->button(i)->setEnabled(d.relacionHabilitada[static_cast<std::size_t>(i)]);
  relaciones_->button(o.rg)->setChecked(true);
  cbCeldaCompleta->setChecked(o.cbCeldaCompleta);
  cbReemplazar->setChecked(o.cbReemplazar);
  cbCasoContrario->setChecked(o.cbCasoContrario);
  cbOmitir->setChecked(o.cbOmitir);
  cbActivarCasoContrario->setChecked(o.cbActivarCasoContrario);
  cbColorear->setChecked(o.cbColorear);
  Color = o.Color;
  QPalette paleta = panelcolor->palette();
  paleta.setColor(QPalette::Window, QColorDeBusqueda(Color));
  panelcolor->setPalette(paleta);

  Panel1->setGeometry(Escalado(0, d.arribaPanel1, kAnchoDeDiseno, d.altoPanel1));
  Panel1->setVisible(d.Panel1);
  cbCasoContrario->setVisible(d.cbCasoContrario);
  Edit2->setVisible(d.Edit2);
  cbOmitir->setVisible(d.cbOmitir);
  cbColorear->setVisible(d.cbColorear);
  panelcolor->setVisible(d.cbColorear);
  cbActivarCasoContrario->setVisible(d.cbActivarCasoContrario);
  const QRect ok = Escalado(216, d.arribaBotones, 75, 25);
  OkBoton->setGeometry(ok);
  CancelarBoton->setGeometry(Escalado(300, d.arribaBotones, 75, 25));
  // The fixed size is set again on each layout, since the height comes from DisponerBusqueda and
  // the user cannot resize the window.
  setFixedSize(Escalado(0, 0, kAnchoDeDiseno, d.alto).size());
}

void TBuscarReemplazar::FormShow() {
  Aplicar(Opciones());
  Edit->setFocus();
  Edit->selectAll();
}

void TBuscarReemplazar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TBuscarReemplazar::cbReemplazarClick() {
  OpcionesDeBusqueda o = Opciones();
  AlCambiarReemplazar(o);
  Aplicar(o);
  // The layout is done again as on showing; a replacement just asked for takes the focus.
  QLineEdit* foco = o.cbReemplazar ? Edit1 : Edit;
  // The focus moves after Aplicar, which may have only just made Panel1, and Edit1 inside it,
  // visible.
  foco->setFocus();
  foco->selectAll();
}

void TBuscarReemplazar::cbOmitirClick() {
  OpcionesDeBusqueda o = Opciones();
  AlCambiarOmitir(o);
  Aplicar(o);
}

// Aplicar settles whether Edit2 is visible before the focus is sent to it.
void TBuscarReemplazar::cbCasoContrarioClick() {
  Aplicar(Opciones());
  if (cbCasoContrario->isChecked()) {
    Edit2->setFocus();
    Edit2->selectAll();
  }
}

// A cancelled chooser passes clWhite to AlColorear rather than the colour held before. When the
// box has just been unticked, no chooser opens and the options are applied as they are read.
void TBuscarReemplazar::cbColorearClick() {
  OpcionesDeBusqueda o = Opciones();
  if (o.cbColorear) {
    ColorDialog1->setCurrentColor(QColorDeBusqueda(Color));
    const bool elegido = ColorDialog1->exec() == QDialog::Accepted;
    AlColorear(o, elegido ? TColorDeBusqueda(ColorDialog1->selectedColor()) : clWhite);
  }
  Aplicar(o);
}

bool TBuscarReemplazar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Edit && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Tab accepts the dialog here instead of moving the focus, because the filter sees the key
    // before the edit does. Shift+Tab arrives as Key_Backtab and still moves back. Edit1 and Edit2
    // have no such filter, so Tab keeps its usual effect there.
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  // While the box is ticked, a click on the sample acts like ticking it again and reopens the
  // chooser; otherwise the click gets the normal handling.
  if (objeto == panelcolor && evento->type() == QEvent::MouseButtonPress &&
      cbColorear->isChecked()) {
    cbColorearClick();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana
