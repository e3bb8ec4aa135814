/*
 * Builds the form, binds its mean and variance boxes to a Normal model and, on OK, turns the
 * settings into a graph. The dialog owns the model until the checks pass; then the boxes are
 * unbound and the model moves into the interval series, so densidad is null from there on. The
 * series is configured and executed before the graph takes it, and the graph's axes and title are
 * filled in before the collection takes the graph.
 */
#include "charts/ui/confidence_interval_dialog.h"

#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <string>

#include "charts/axis.h"
#include "charts/density_model.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/interval_series.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QSpinBox* Spin(QWidget* padre, const char* nombre, int minimo, int maximo, int paso, int valor,
               bool escribible) {
  auto* spin = new QSpinBox(padre);
  spin->setObjectName(QString::fromLatin1(nombre));
  // The range goes in before the value because a new QSpinBox spans 0 to 99: seIntervalos, which
  // starts at 100, would otherwise be cut to 99.
  spin->setRange(minimo, maximo);
  spin->setSingleStep(paso);
  spin->setValue(valor);
  if (!escribible) {
    // The arrows still step; only typing is refused.
    if (auto* linea = spin->findChild<QLineEdit*>()) linea->setReadOnly(true);
  }
  return spin;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setObjectName(QString::fromLatin1(nombre));
  return etiqueta;
}

QPushButton* Boton(QWidget* padre, const char* nombre, IdTexto texto) {
  auto* boton = new QPushButton(QTexto(texto), padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  return boton;
}

// The model's parameters that the OK button checks.
constexpr int kParametrosVerificados = 5;

}  // namespace

TFIntervalosDeConfianzaDidacticosDialog::TFIntervalosDeConfianzaDidacticosDialog(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FIntervalosDeConfianzaDidacticosDialog"));
  setWindowTitle(QTexto(Texto::IcDidacticosTitulo));

  RadioGroup1 = new GrupoDeRadio(QTexto(Texto::IcDidacticosEstimar),
                                 {QTexto(Texto::Media), QTexto(Texto::IntervalosVarianza)}, 1,
                                 this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->SetItemIndex(0);
  // The choice stays hidden at index 0, so OK estimates the mean unless code selects another
  // index.
  RadioGroup1->hide();

  GroupBox1 = new QGroupBox(QTexto(Texto::IcDidacticosMuestrear), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  edMedia = new QLineEdit(QStringLiteral("0"), GroupBox1);
  edMedia->setObjectName(QStringLiteral("edMedia"));
  EdVarianza = new QLineEdit(QStringLiteral("1"), GroupBox1);
  EdVarianza->setObjectName(QStringLiteral("EdVarianza"));
  lbMedia = Etiqueta(GroupBox1, "lbMedia", QTexto(Texto::Media));
  lbVarianza = Etiqueta(GroupBox1, "lbVarianza", QTexto(Texto::IntervalosVarianza));
  auto* modelo = new QFormLayout(GroupBox1);
  modelo->addRow(lbMedia, edMedia);
  modelo->addRow(lbVarianza, EdVarianza);

  seN = Spin(this, "seN", 1, 1000, 1, 10, true);
  // With typing refused, steps of 10 from 100 keep the count on multiples of ten between 10 and
  // 500.
  seIntervalos = Spin(this, "seIntervalos", 10, 500, 10, 100, false);
  seConfianza = Spin(this, "seConfianza", 50, 99, 1, 95, false);
  Label5 = Etiqueta(this, "Label5", QTexto(Texto::TamTamanio));
  Label2 = Etiqueta(this, "Label2", QTexto(Texto::IcDidacticosIntervalos));
  Label1 = Etiqueta(this, "Label1", QTexto(Texto::TamConfianza));
  auto* ajustes = new QFormLayout;
  ajustes->addRow(Label5, seN);
  ajustes->addRow(Label2, seIntervalos);
  ajustes->addRow(Label1, seConfianza);

  BitBtn1 = Boton(this, "BitBtn1", Texto::BotonAceptar);
  BitBtn1->setDefault(true);
  BitBtn2 = Boton(this, "BitBtn2", Texto::BotonCancelar);
  BitBtn3 = Boton(this, "BitBtn3", Texto::Ayuda);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BitBtn1);
  botones->addWidget(BitBtn2);
  botones->addWidget(BitBtn3);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(RadioGroup1);
  principal->addWidget(GroupBox1);
  principal->addLayout(ajustes);
  principal->addLayout(botones);

  // The parameters point at these wrappers and not at the Qt widgets, so the wrappers have to live
  // as long as the bindings do.
  edicionMedia_ = std::make_unique<EdicionQt>(edMedia);
  edicionVarianza_ = std::make_unique<EdicionQt>(EdVarianza);
  etiquetaMedia_ = std::make_unique<EtiquetaQt>(lbMedia);
  etiquetaVarianza_ = std::make_unique<EtiquetaQt>(lbVarianza);
  densidad = std::make_unique<Tdensidad>();
  densidad->SetDistribucion(dtnormal);
  TListaParametros& p = densidad->LosParametros;
  // Position 0 is the mean and position 1 the variance; BitBtn1Click reads the values back by the
  // same positions.
  p.SetEtiqueta(0, etiquetaMedia_.get());
  p.SetCampodeEdicion(0, edicionMedia_.get());
  p.SetEtiqueta(1, etiquetaVarianza_.get());
  p.SetCampodeEdicion(1, edicionVarianza_.get());
}

TFIntervalosDeConfianzaDidacticosDialog::~TFIntervalosDeConfianzaDidacticosDialog() {
  // The model goes while its boxes still exist, so that it can clear and hide them.
  densidad.reset();
}

void TFIntervalosDeConfianzaDidacticosDialog::DesligarControles() {
  TListaParametros& p = densidad->LosParametros;
  for (int i = 0; i < p.Count(); ++i) {
    Tparametro& parametro = p.getparametro(i);
    // The callbacks are emptied while FEdit still leads to the box; once the edit is set to null
    // below, the parameter no longer reaches it.
    if (TControlDeEdicion* caja = parametro.FEdit) {
      caja->AlPulsarEnter({});
      caja->AlSalir({});
      caja->AlPulsar({});
    }
    parametro.SetEdit(nullptr);
    parametro.Etiqueta = nullptr;
    parametro.TrackBar = nullptr;
  }
}

void TFIntervalosDeConfianzaDidacticosDialog::BitBtn1Click() {
  // The model leaves the dialog on the first successful OK, so a further call has nothing to build
  // from.
  if (!densidad) return;
  TListaParametros& p = densidad->LosParametros;
  // Every parameter in the range is checked before ParametrosOk is asked, so an error in the first
  // does not keep the second from being checked. The cap of five never reads past a shorter list.
  for (int i = 0; i < std::min(kParametrosVerificados, p.Count()); ++i)
    p.getparametro(i).verificarConsistencia();
  if (!p.ParametrosOk()) return;
  // From here on the form can no longer go back to editing, so whatever may refuse the OK has to
  // come before this call.
  DesligarControles();

  auto grafico = std::make_unique<TGrafico>();
  auto nueva = std::make_unique<TSerieIntervalos>(grafico.get());
  // This reference stays good after nueva is moved into the graph: the move hands over the pointer
  // and leaves the object where it is.
  TSerieIntervalos& serie = *nueva;
  serie.SetTipo(stIntervalos);
  serie.SetDensidad(std::move(densidad));
  serie.Setconfianza(seConfianza->value());
  serie.Setintervalos(seIntervalos->value());
  serie.Setn(seN->value());
  serie.Fbrush.Color = grafico->Paleta->Getcolor(grafico->Count());
  // An index of -1, meaning no choice, counts as 0, the mean.
  const int parametro = std::max(0, RadioGroup1->ItemIndex());
  serie.SetEtiqueta(
      std::string(TextoDe(parametro == 0 ? Texto::Media : Texto::IntervalosVarianza)));
  serie.Setparametro(parametro);
  // The run uses the model, confidence, interval count, sample size and parameter set above, so
  // all of them must be in place by now.
  serie.execute();
  grafico->AddSerie(std::move(nueva));

  // densidad is already null here; the model is reached through the series that took it.
  const Tdensidad& modelo = serie.GetDensidad();
  TEje& ejeY = serie.FEjeY ? *serie.FEjeY : grafico->coordenadas->PrimerEjeY();
  // The base of the Y axis is the model's own value of the estimated parameter: with the boxes as
  // first shown, 0 for the mean or 1 for the variance.
  ejeY.Fbase = modelo.LosParametros.getvalor(parametro == 0 ? 0 : 1);
  grafico->Titulo->SetText(Formatear(
      Texto::IcDidacticosTituloGrafico,
      std::string(TextoDe(parametro == 0 ? Texto::ParametroMedia : Texto::ParametroVarianza))));
  TEjeX& ejeX = *grafico->coordenadas->EjeX;
  // One unit of the X axis stands for one interval: 100 intervals give an axis from 0 to 100,
  // labelled without decimals.
  ejeX.SetMin(0);
  ejeX.SetMax(serie.Fintervalos);
  ejeX.LaEscala->SetDecimales(0);
  ejeX.etiqueta->SetText(std::string(TextoDe(Texto::IcDidacticosIntervalos)));
  ejeY.etiqueta->SetText(std::string(TextoDe(Texto::Media)));
  // The graph is handed over last, because ejeX, ejeY and the title are reached through it.
  if (Graficos) Graficos->AddGrafico(std::move(grafico));
  // The base class is named outright because accept() is overridden to call BitBtn1Click, which
  // would return at the null model without closing the dialog.
  QDialog::accept();
}

}  // namespace corvana
