// The smoothing panel: the method, its window, degree or fractions, and the update that
// smooths the selected series again.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <algorithm>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/smoothed_series.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "core/errors.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Builds the smoothing controls, shows the fields that the chosen method needs and, on the button,
// stores the settings in the series. SmoothRadioGroupClick only prepares the fields; the method
// and its parameters are written in btActualizarClick, which also marks each series to be smoothed
// again. FPE1 carries the integer setting, a window or a degree, while FPR1 and FPR2 carry the
// real ones.
constexpr int kGradoMaximoDelPanel = 15;

// Leer has to convert back what this writes into a field, so the two must agree on the decimal
// separator.
QString General(double valor) {
  return QDesdeUtf8(RtlFormat::EscribirGeneral(valor, ConfiguracionRegional.DecimalSeparator));
}

// The number in the field; a text that is no number raises the conversion error.
double Leer(const QLineEdit& campo) {
  return StrToFloat(convertirnumeromalescrito(Utf8DesdeQ(campo.text())));
}

}  // namespace

void TPanelesDeOpciones::CrearSuavizado() {
  gbOpcionesdeSmooth = Panel("gbOpcionesdeSmooth", QTexto(Texto::PanelSuavizadoTitulo));
  QWidget* p = gbOpcionesdeSmooth;
  // The position of a text here is compared with FTipoSuavizado and the st constants, so this
  // order must match their values.
  QStringList metodos;
  for (const IdTexto t :
       {Texto::PanelSuavizadoMdiaMov, Texto::PanelSuavizadoMdiaMovnNC, Texto::PanelSuavizadoManaMov,
        Texto::PanelSuavizadoManaMovnNC, Texto::PanelSuavizadoExp, Texto::PanelSuavizadoDexp,
        Texto::PanelSuavizadoHolt, Texto::PanelSuavizadoLowess, Texto::PanelSuavizadoPoli})
    metodos << QTexto(t);
  // Two methods a row: three with the fields beside them are wider than the window.
  SmoothRadioGroup = new GrupoDeRadio(QString(), metodos, 2, p);
  SmoothRadioGroup->setObjectName("SmoothRadioGroup");
  SmoothSpinEdit = new QSpinBox(p);
  SmoothSpinEdit->setObjectName("SmoothSpinEdit");
  SmoothSpinEdit->setToolTip(QTexto(Texto::PanelAnchoDeVentana));
  SmoothEditText = new QLineEdit(p);
  SmoothEditText->setObjectName("SmoothEditText");
  SmoothEditText2 = new QLineEdit(p);
  SmoothEditText2->setObjectName("SmoothEditText2");
  SmoothEditText2->setToolTip(QTexto(Texto::PanelSuavizadoFraccion));
  btActualizar = new QPushButton(QTexto(Texto::PanelSuavizadoAct), p);
  btActualizar->setObjectName("btActualizar");
  btActualizar->setToolTip(QTexto(Texto::PanelSuavizadoActSugerencia));
  auto* capa = new QGridLayout(p);
  capa->addWidget(SmoothRadioGroup, 0, 0, 3, 1);
  // The spin edit takes the place of the first text field.
  capa->addWidget(SmoothEditText, 0, 1);
  // Sharing a cell works because SmoothRadioGroupClick hides both fields and each method shows
  // only one of them.
  capa->addWidget(SmoothSpinEdit, 0, 1);
  capa->addWidget(SmoothEditText2, 1, 1);
  capa->addWidget(btActualizar, 2, 1);
  connect(SmoothRadioGroup, &GrupoDeRadio::itemClicked, this, [this] { SmoothRadioGroupClick(); });
  connect(btActualizar, &QPushButton::clicked, this, [this] { btActualizarClick(); });
}

// The inner block ends the first hold on the panel before SmoothRadioGroupClick takes its own.
// That call is needed to choose which fields are visible.
void TPanelesDeOpciones::LlenarSuavizado(const TSerieSuavizada& serie) {
  {
    const RetencionDelPanel retenido(*gbOpcionesdeSmooth);
    SmoothRadioGroup->SetItemIndex(serie.FTipoSuavizado);
    // Clipped to the range the previous method left; SmoothRadioGroupClick sets the proper range
    // and then the value again from the rows it visits.
    SmoothSpinEdit->setValue(serie.FPE1);
    SmoothEditText->setText(General(serie.FPR1));
  }
  SmoothRadioGroupClick();
}

// Without a graph or a smoothed series in the rows, all three fields stay hidden. With several
// such series, the last one visited decides the values shown.
void TPanelesDeOpciones::SmoothRadioGroupClick() {
  SmoothEditText->hide();
  SmoothEditText2->hide();
  SmoothSpinEdit->hide();
  if (!G) return;
  const int metodo = SmoothRadioGroup->ItemIndex();
  const RetencionDelPanel retenido(*gbOpcionesdeSmooth);
  for (const int fila : Filas(true)) {
    auto* serie = dynamic_cast<TSerieSuavizada*>(G->getSerie(fila));
    if (!serie || serie->FTipo != stSmootedScatterPlot) continue;
    const int r = serie->datos.GetRows();
    // Starting fraction for a method the series does not use yet: 50 rows' share, at most 0.5.
    // 1000 rows give 0.05, 200 give 0.25, and 60 or none give 0.5.
    const double d = r > 0 ? std::min(50.0 / r, 0.5) : 0.5;
    // FPR1, FPR2 and the polynomial's degree are carried over only when the series already uses
    // the chosen method, since they were set for that method.
    const bool mismo = serie->FTipoSuavizado == metodo;
    switch (metodo) {
      case stMediaMovil:
      case stMedianaMovil:
      case stMediaMovilNoCentrada:
      case stMedianaMovilNoCentrada: {
        const bool centrada = metodo == stMediaMovil || metodo == stMedianaMovil;
        // The range precedes the value because setValue clips to it. Centred windows start at 3
        // and step by 2, so an odd width stays odd. The max keeps the upper limit from falling
        // below the lower: 2 rows give 3 to 3.
        SmoothSpinEdit->setRange(centrada ? 3 : 2, std::max(r, centrada ? 3 : 2));
        SmoothSpinEdit->setSingleStep(centrada ? 2 : 1);
        SmoothSpinEdit->setValue(serie->FPE1);
        SmoothSpinEdit->show();
        break;
      }
      case stExponencial:
      case stDobleExponencial:
      case stRegLocPonderada:
        SmoothEditText->setText(General(mismo ? serie->FPR1 : d));
        SmoothEditText->show();
        break;
      case stHolt:
        SmoothEditText->setText(General(mismo ? serie->FPR1 : d));
        SmoothEditText2->setText(General(mismo ? serie->FPR2 : d));
        SmoothEditText->show();
        SmoothEditText2->show();
        break;
      case stPolinomio:
        SmoothSpinEdit->setRange(0, kGradoMaximoDelPanel);
        SmoothSpinEdit->setSingleStep(1);
        // Under another method FPE1 may be a window width, so the degree then starts at 1, a
        // straight line.
        SmoothSpinEdit->setValue(mismo ? serie->FPE1 : 1);
        SmoothSpinEdit->show();
        break;
      default:
        break;
    }
    serie->Update();
  }
}

void TPanelesDeOpciones::btActualizarClick() {
  if (!G) return;
  // Both the error path and the normal end enable the button again; a new way out must do so too.
  btActualizar->setEnabled(false);
  const int metodo = SmoothRadioGroup->ItemIndex();
  try {
    for (const int fila : Filas(true)) {
      auto* serie = dynamic_cast<TSerieSuavizada*>(G->getSerie(fila));
      if (!serie) continue;
      // Set before the parameters, so that the values from the panel are the last ones written.
      serie->Settiposuavizado(metodo);
      switch (metodo) {
        case stExponencial:
        case stDobleExponencial:
        case stRegLocPonderada:
          serie->FPR1 = Leer(*SmoothEditText);
          break;
        case stHolt:
          serie->FPR1 = Leer(*SmoothEditText);
          serie->FPR2 = Leer(*SmoothEditText2);
          break;
        // The moving windows and the polynomial all take their one setting from the spin box.
        default:
          serie->FPE1 = SmoothSpinEdit->value();
          break;
      }
      // Reached only once the fields have been read, so a series whose text raises the error is
      // not marked.
      serie->Fsuavizada = false;
    }
  } catch (const ErrorDeConversion& e) {
    // The series handled before keep their new settings; the button stays usable.
    Ui().Error(e.what());
    btActualizar->setEnabled(true);
    return;
  }
  // Undo is off only while Show runs and must be back on before the window is refreshed.
  G->Setundoactivo(false);
  G->Show();
  G->Setundoactivo(true);
  herramientas_.ActualizarClick();
  btActualizar->setEnabled(true);
}

}  // namespace corvana
