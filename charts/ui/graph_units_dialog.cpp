/*
 * Runs a modal dialog that resizes the graph window until its picture has the typed width and
 * height, in pixels, centimetres or inches. The chosen unit, kept in the preferences, decides how
 * the fields are filled, how a following field is rounded and how OK converts the numbers to
 * pixels. While the proportion box is checked, a number typed in one field rewrites the other, and
 * manejadores_ silences those handlers whenever the code itself writes a field. The graph window's
 * own click handler creates the dialog, runs it and deletes it.
 */
#include "charts/ui/graph_units_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr double kCmPorPulgada = 2.54;
constexpr const char* kPreferencia = "prf_tamaniografico";

// The value of an edit's text once a wrong decimal separator is repaired; none when it is
// no number.
std::optional<double> Numero(const QLineEdit& edicion) {
  const std::string texto = convertirnumeromalescrito(Utf8DesdeQ(edicion.text()));
  // StrToFloat is reached only with text that passed this test; callers take the empty result as
  // "leave things as they are".
  if (!EsUnNumero(texto)) return std::nullopt;
  return StrToFloat(texto);
}

std::string EnUnidad(double valor, int decimales) {
  return RtlFormat::EscribirFijo(valor, decimales, ConfiguracionRegional.DecimalSeparator);
}

// Whole pixels, halves to even, of a length in the unit on a screen of `ppp` pixels per inch.
int Pixeles(double valor, int unidad, double ppp) {
  // For example, 10 cm at 96 pixels per inch gives 10 / 2.54 * 96 = 377.95, so 378 pixels; a value
  // already in pixels is only rounded.
  if (unidad == UnidadCentimetros) valor = valor / kCmPorPulgada * ppp;
  if (unidad == UnidadPulgadas) valor *= ppp;
  return static_cast<int>(std::nearbyint(valor));
}

// Stacks the caption above the edit in a new container owned by padre; adding the edit to the
// layout moves it from its former parent into that container.
QWidget* EdicionRotulada(IdTexto rotulo, QLineEdit* edicion, QWidget* padre) {
  auto* caja = new QWidget(padre);
  auto* capa = new QVBoxLayout(caja);
  capa->setContentsMargins(0, 0, 0, 0);
  auto* etiqueta = new QLabel(QTexto(rotulo), caja);
  etiqueta->setBuddy(edicion);
  capa->addWidget(etiqueta);
  capa->addWidget(edicion);
  return caja;
}

}  // namespace

TGraphUnitsDialog::TGraphUnitsDialog(TGraphForm& ventana, QWidget* parent)
    : QDialog(parent), ventana_(ventana) {
  setObjectName(QStringLiteral("GraphUnitsDialog"));
  setWindowTitle(QTexto(Texto::TituloTamanioDelGrafico));
  // The index of the chosen button is used directly as the unit, so the captions must keep the
  // order of the Unidad constants.
  RadioGroup1 =
      new GrupoDeRadio(QTexto(Texto::RotuloUnidades),
                       {QTexto(Texto::UnidadPixeles), QTexto(Texto::UnidadCentimetrosLarga),
                        QTexto(Texto::UnidadPulgadasLarga)},
                       1, this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  EdLabelWidth = new QLineEdit(this);
  EdLabelWidth->setObjectName(QStringLiteral("EdLabelWidth"));
  EdLabelHeight = new QLineEdit(this);
  EdLabelHeight->setObjectName(QStringLiteral("EdLabelHeight"));
  cbProporcionalidad = new QCheckBox(QTexto(Texto::RotuloProporcionales), this);
  cbProporcionalidad->setObjectName(QStringLiteral("cbProporcionalidad"));
  cbProporcionalidad->setChecked(true);
  btOk = new QPushButton(QTexto(Texto::BotonAceptar), this);
  btOk->setObjectName(QStringLiteral("btOk"));
  btOk->setDefault(true);
  btCancel = new QPushButton(QTexto(Texto::BotonCancelar), this);
  btCancel->setObjectName(QStringLiteral("btCancel"));

  auto* medidas = new QHBoxLayout;
  medidas->addWidget(EdicionRotulada(Texto::RotuloAncho, EdLabelWidth, this));
  medidas->addWidget(EdicionRotulada(Texto::RotuloAlto, EdLabelHeight, this));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btOk);
  botones->addWidget(btCancel);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(RadioGroup1);
  capa->addLayout(medidas);
  capa->addWidget(cbProporcionalidad);
  capa->addLayout(botones);

  const int unidad = BuscarEnListaparametros(preferencias, kPreferencia).Entero;
  // A stored number outside the range of units falls back to pixels, so the radio group gets a
  // valid index when the dialog is shown.
  prf_UnidadesTamanioGrafico =
      unidad >= UnidadPixeles && unidad <= UnidadPulgadas ? unidad : UnidadPixeles;

  connect(RadioGroup1, &GrupoDeRadio::itemClicked, this, [this] { RadioGroup1Click(); });
  connect(EdLabelWidth, &QLineEdit::textChanged, this, [this] { EdLabelWidthChange(); });
  connect(EdLabelHeight, &QLineEdit::textChanged, this, [this] { EdLabelHeightChange(); });
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
  EdLabelWidth->installEventFilter(this);
  EdLabelHeight->installEventFilter(this);
}

void TGraphUnitsDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  RadioGroup1->SetItemIndex(prf_UnidadesTamanioGrafico);
  // Called directly, so the fields are filled whether or not setting the index reports a click.
  RadioGroup1Click();
  EdLabelHeight->setFocus();
}

// Takes the unit of the chosen button and refills both fields in it, replacing whatever was typed.
// The unit is stored at once, so Cancel does not take it back.
void TGraphUnitsDialog::RadioGroup1Click() {
  const int unidad = RadioGroup1->ItemIndex();
  if (unidad < 0) return;
  prf_UnidadesTamanioGrafico = unidad;
  ActualizarPreferencias(kPreferencia, unidad);
  ventana_.MostrartamanioImagen(unidad, TG);
  // setText emits textChanged synchronously; with the flag down, filling one field cannot
  // recompute the other from a rounded value.
  manejadores_ = false;
  if (unidad == UnidadCentimetros) {
    EdLabelHeight->setText(QDesdeUtf8(EnUnidad(TG.Hcm, 1)));
    EdLabelWidth->setText(QDesdeUtf8(EnUnidad(TG.WCm, 1)));
  } else if (unidad == UnidadPulgadas) {
    EdLabelHeight->setText(QDesdeUtf8(EnUnidad(TG.HInch, 1)));
    EdLabelWidth->setText(QDesdeUtf8(EnUnidad(TG.WInch, 1)));
  } else {
    EdLabelHeight->setText(QString::number(TG.HPixels));
    EdLabelWidth->setText(QString::number(TG.WPixels));
  }
  manejadores_ = true;
  ventana_.setWindowTitle(QDesdeUtf8(TG.Rotulo));
}

// Writes the computed size without waking the other field's handler, which would otherwise write
// its own rounded result back over the number being typed.
void TGraphUnitsDialog::Seguir(QLineEdit& otra, double valor) {
  manejadores_ = false;
  otra.setText(QDesdeUtf8(EnUnidad(valor, prf_UnidadesTamanioGrafico == UnidadPixeles ? 0 : 1)));
  manejadores_ = true;
}

void TGraphUnitsDialog::EdLabelWidthChange() {
  if (!manejadores_ || !cbProporcionalidad->isChecked()) return;
  // With htow at 0.75, a typed width of 800 puts 600 in the height; unreadable text leaves the
  // height alone.
  if (const std::optional<double> v = Numero(*EdLabelWidth)) Seguir(*EdLabelHeight, *v * TG.htow);
}

void TGraphUnitsDialog::EdLabelHeightChange() {
  if (!manejadores_ || !cbProporcionalidad->isChecked()) return;
  if (const std::optional<double> v = Numero(*EdLabelHeight)) Seguir(*EdLabelWidth, *v * TG.wtoh);
}

bool TGraphUnitsDialog::eventFilter(QObject* objeto, QEvent* evento) {
  auto* edicion = qobject_cast<QLineEdit*>(objeto);
  if (edicion && (edicion == EdLabelWidth || edicion == EdLabelHeight)) {
    if (evento->type() == QEvent::KeyPress) {
      // The filter sees the key before the edit does, so this is the text as it stood before the
      // keystroke.
      contenidopreviocampoedicion = Utf8DesdeQ(edicion->text());
    } else if (evento->type() == QEvent::KeyRelease && !Numero(*edicion)) {
      // Restoring the text fires the change handler again, so a proportional partner follows the
      // restored number. The event itself still goes on to the edit.
      edicion->setText(QDesdeUtf8(contenidopreviocampoedicion));
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TGraphUnitsDialog::btOkClick() {
  // Taken before any resizing, to detect afterwards whether the new width rewrapped the tool bar.
  const int altoDeBarra = ventana_.ActionToolBar1->height();
  const std::optional<double> ancho = Numero(*EdLabelWidth);
  const std::optional<double> alto = Numero(*EdLabelHeight);
  if (ancho && alto) {
    const double ppp = ventana_.leerPuntosPorPulgada();
    const int w = Pixeles(*ancho, prf_UnidadesTamanioGrafico, ppp);
    const int h = Pixeles(*alto, prf_UnidadesTamanioGrafico, ppp);
    const auto marco = [this] { return ventana_.MarcoDeVentana(); };
    TRect m = marco();
    // The frame must exceed the picture by what surrounds it now: with a frame 820 wide around a
    // picture of 800, a wanted width of 600 asks for 620.
    ventana_.FijarTamanoDeVentana(w + (m.Right - m.Left) - ventana_.Image1->width(),
                                  h + (m.Bottom - m.Top) - ventana_.Image1->height());
    // Tool-bar buttons that wrapped or unwrapped with the new width took picture height.
    if (ventana_.ActionToolBar1->height() != altoDeBarra) {
      m = marco();
      // The width stays as it is and only the height is worked out again, from the frame and
      // picture as they measure after the first resize.
      ventana_.FijarTamanoDeVentana(m.Right - m.Left,
                                    h + (m.Bottom - m.Top) - ventana_.Image1->height());
    }
  }
  accept();
}

void TGraphForm::TamanioDelGraficoClick() {
  if (!GraphUnitsDialog) GraphUnitsDialog = new TGraphUnitsDialog(*this, window());
  // Released and forgotten however the dialog ends.
  const std::unique_ptr<TGraphUnitsDialog> dialogo(GraphUnitsDialog);
  // Declared after the unique_ptr and so destroyed before it: the global pointer is already null
  // when the dialog is deleted, on an exception too.
  struct Olvido {
    ~Olvido() { GraphUnitsDialog = nullptr; }
  } olvido;
  dialogo->Grafico = G;
  // The result is not needed, since btOkClick has already resized the window by the time exec
  // returns.
  dialogo->exec();
}

}  // namespace corvana
