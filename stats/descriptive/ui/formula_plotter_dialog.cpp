/*
 * Takes formulas, an interval of x and a number of points from the controls and has
 * GraficarFormulas draw the curves. When shown, it looks at the current graph G: if its X axis is
 * real, the dialog can offer to draw over it and takes the limits from that axis. On accepting,
 * the limits travel as text, the returned lines replace those in the editor, and the dialog closes
 * only if there was no syntax error and no line was left without points.
 */
#include "stats/descriptive/ui/formula_plotter_dialog.h"

#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr const char* kDocumentoDeAyuda = "Formulas.pdf";

template <class W>
W* Nombrado(W* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

// The current graph's X axis holds real numbers.
bool EjeXReal(const TGrafico* g) {
  // A null graph gives false, so callers can pass G as it stands.
  return g && g->coordenadas->EjeX->LaEscala->FEscalaTipo == tdReal;
}

}  // namespace

TGraficadorDeFormulasDialog::TGraficadorDeFormulasDialog(QWidget* parent)
    : QDialog(parent),
      RichEdit1(Nombrado(new QPlainTextEdit(this), "RichEdit1")),
      lb_LimiteInferiorDeX(Nombrado(new QLabel(QTexto(Texto::GrafFormLimiteInferior), this),
                                    "lb_LimiteInferiorDeX")),
      lb_LimiteSuperiorDeX(Nombrado(new QLabel(QTexto(Texto::GrafFormLimiteSuperior), this),
                                    "lb_LimiteSuperiorDeX")),
      LbNumeroPuntos(
          Nombrado(new QLabel(QTexto(Texto::GrafFormNumeroDePuntos), this), "LbNumeroPuntos")),
      EdMinimo(Nombrado(new QLineEdit(QStringLiteral("1"), this), "EdMinimo")),
      EdMaximo(Nombrado(new QLineEdit(QStringLiteral("4"), this), "EdMaximo")),
      SpinEdit1(Nombrado(new QSpinBox(this), "SpinEdit1")),
      cbSuperponer(Nombrado(new QCheckBox(QTexto(Texto::GrafFormSuperponer), this), "cbSuperponer")) {
  setObjectName(QStringLiteral("GraficadorDeFormulasDialog"));
  setWindowTitle(QTexto(Texto::CmdGraficadorDeFormulas));
  setModal(true);
  setSizeGripEnabled(true);

  RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The number is written with the current decimal separator, so the sample formula reads
  // (x-1.5)^2 or (x-1,5)^2 accordingly.
  const std::string mitad = RtlFormat::EscribirGeneral(1.5, currentdecimalseparator);
  RichEdit1->setPlainText(QStringLiteral("ln(x)\n(x-") + QDesdeUtf8(mitad) +
                          QStringLiteral(")^2"));
  // The range has to be set before the value: a new QSpinBox stops at 99 and would cut the 100
  // below.
  SpinEdit1->setRange(10, 5000);
  SpinEdit1->setSingleStep(100);
  SpinEdit1->setValue(100);
  // clicked is not emitted by setChecked, which is why FormShow calls the handler itself after
  // checking the box.
  connect(cbSuperponer, &QCheckBox::clicked, this, [this] { cbSuperponerClick(); });

  auto* botones = new QDialogButtonBox(this);
  BitBtn1 = Nombrado(botones->addButton(QTexto(Texto::BotonAceptar), QDialogButtonBox::AcceptRole),
                     "BitBtn1");
  BitBtn2 = Nombrado(
      botones->addButton(QTexto(Texto::BotonCancelar), QDialogButtonBox::RejectRole), "BitBtn2");
  BitBtn3 = Nombrado(botones->addButton(QTexto(Texto::Ayuda), QDialogButtonBox::HelpRole),
                     "BitBtn3");
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

  auto* limites = new QGridLayout;
  limites->addWidget(lb_LimiteInferiorDeX, 0, 0);
  limites->addWidget(EdMinimo, 0, 1);
  limites->addWidget(lb_LimiteSuperiorDeX, 0, 2);
  limites->addWidget(EdMaximo, 0, 3);
  limites->addWidget(LbNumeroPuntos, 1, 0);
  limites->addWidget(SpinEdit1, 1, 1);
  limites->addWidget(cbSuperponer, 1, 2, 1, 2);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(RichEdit1, 1);
  principal->addLayout(limites);
  principal->addWidget(botones);
  resize(480, 360);
}

void TGraficadorDeFormulasDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TGraficadorDeFormulasDialog::FormShow() {
  if (!G) {
    // The dialog is kept between uses, so a tick left from an earlier graph has to be removed when
    // there is no graph now.
    cbSuperponer->setChecked(false);
    cbSuperponer->setVisible(false);
    return;
  }
  const bool real = EjeXReal(G);
  // The tick is set anew at each show from the axis type, whatever the user left there last time.
  cbSuperponer->setChecked(real);
  const bool mostrar = Graficos && Graficos->Count() > 0 && real;
  cbSuperponer->setVisible(mostrar);
  // This replaces limits typed in an earlier use with the range of the current graph.
  if (mostrar) cbSuperponerClick();
}

void TGraficadorDeFormulasDialog::cbSuperponerClick() {
  // Unticking the box leaves the limits as they are; it does not bring back those typed before.
  if (!cbSuperponer->isChecked() || !G) return;
  const TEjeX& eje = *G->coordenadas->EjeX;
  // The limits are written with the current decimal separator, in the same form the user would
  // type them.
  EdMinimo->setText(QDesdeUtf8(RtlFormat::EscribirGeneral(eje.LaEscala->GetMin(), currentdecimalseparator)));
  EdMaximo->setText(QDesdeUtf8(RtlFormat::EscribirGeneral(eje.LaEscala->GetMax(), currentdecimalseparator)));
}

void TGraficadorDeFormulasDialog::BitBtn3Click() {
  AbrirDocumento(kDocumentoDeAyuda, CarpetaDeAyuda());
}

void TGraficadorDeFormulasDialog::Button1Click() {
  TOpcionesCurvas opciones;
  // split keeps empty parts, so a blank line becomes an empty entry and the entries still match
  // the editor's lines one for one.
  for (const QString& linea : RichEdit1->toPlainText().split(QLatin1Char('\n')))
    opciones.lineas.push_back(Utf8DesdeQ(linea));
  opciones.minimo = Utf8DesdeQ(EdMinimo->text());
  opciones.maximo = Utf8DesdeQ(EdMaximo->text());
  opciones.npuntos = SpinEdit1->value();
  // The tick alone is not enough: without a current graph with a real X axis the curves are not
  // superimposed.
  opciones.superponer = cbSuperponer->isChecked() && G && EjeXReal(G);
  // The shared collection is created on first use, before it is dereferenced in the call below.
  if (!Graficos) Graficos = std::make_unique<TGraficos>();
  const TResultadoCurvas r = GraficarFormulas(Evaluador, opciones, *Graficos, G);

  QStringList lineas;
  for (const std::string& l : r.lineas) lineas << QDesdeUtf8(l);
  // The returned lines go into the editor before the errors are looked at, so the user also sees
  // them when the dialog stays open.
  RichEdit1->setPlainText(lineas.join(QLatin1Char('\n')));
  superpuesto_ = opciones.superponer;
  if (!r.errorDeSintaxis.empty()) {
    Ui().Error(r.errorDeSintaxis);
    return;
  }
  // This case keeps the dialog open without showing a message from here.
  if (r.algunaSinPuntos) return;
  accept();
}

}  // namespace corvana
