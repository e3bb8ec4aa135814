/*
 * Lets the user choose what a sampling estimator reports and hands the choices over as one
 * TOpcionesDeEstimacion. The characteristic picked on the first page governs the second: the
 * dichotomizing page opens only for characteristics of successes, and its threshold box shows only
 * for a criterion that takes a typed number. Both rules run from the itemClicked signals wired in
 * the constructor. Opciones copies the threshold as typed, and ComprobarUmbral is the separate
 * step that tests it.
 */
#include "stats/sampling/ui/estimation_options_panel.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <utility>

#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QCheckBox* CasillaDeEstimacion(QWidget* padre, const char* nombre, IdTexto rotulo) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(true);
  return c;
}

}  // namespace

// Members are initialized in the order the class declares them, so TabDicotomizar has to stay
// declared before EdUmbral, which takes it as parent. The two radio groups are left out of this
// list and hold no valid pointer until the body creates them.
TPanelDeEstimacion::TPanelDeEstimacion(std::function<bool()> totalesPosibles,
                                       IdTexto avisoSinTotales, QWidget* parent)
    : QWidget(parent),
      PageControl1(new QTabWidget(this)),
      TabCaracteristicas(new QWidget),
      TabDicotomizar(new QWidget),
      EdUmbral(new QLineEdit(TabDicotomizar)),
      cbErrorEstandar(CasillaDeEstimacion(this, "cbErrorEstandar", Texto::MuestreoErrorEstandar)),
      cbIntervalo(CasillaDeEstimacion(this, "cbIntervalo", Texto::MuestreoIntervalo)),
      cbCoeficienteDeVariacion(
          CasillaDeEstimacion(this, "cbCoeficienteDeVariacion", Texto::MuestreoCoeficienteDeVariacion)),
      cbVarianzaRelativa(CasillaDeEstimacion(this, "cbVarianzaRelativa", Texto::MuestreoVarianzaRelativa)),
      SpinConfianza(new QSpinBox(this)),
      totalesPosibles_(std::move(totalesPosibles)),
      avisoSinTotales_(avisoSinTotales) {
  setObjectName(QStringLiteral("PanelDeEstimacion"));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabCaracteristicas->setObjectName(QStringLiteral("TabCaracteristicas"));
  TabDicotomizar->setObjectName(QStringLiteral("TabDicotomizar"));

  // CaracteristicaClick and Opciones cast the item index straight to TCaracteristica, so these
  // labels must stay in the order of that enumeration's values.
  rgCaracteristicas = new GrupoDeRadio(
      QTexto(Texto::MuestreoCaracteristicasAEstimar),
      {QTexto(Texto::Media), QTexto(Texto::MuestreoTotal),
       QTexto(Texto::MuestreoProporcionDeExitos), QTexto(Texto::MuestreoTotalExitos)},
      2, TabCaracteristicas);
  rgCaracteristicas->setObjectName(QStringLiteral("rgCaracteristicas"));
  (new QVBoxLayout(TabCaracteristicas))->addWidget(rgCaracteristicas);

  // Each item's index is its position in CriteriosDeExito(). Opciones stores that index and
  // CriterioConUmbralTipeado receives it, so the list must not be sorted or filtered here.
  QStringList criterios;
  for (int i = 0; i < NumeroDeCriteriosDeMuestreo; ++i)
    criterios << QTexto(CriteriosDeExito()[static_cast<std::size_t>(i)].texto);
  rgDicotomizar =
      new GrupoDeRadio(QTexto(Texto::MuestreoSeConsideranExito), criterios, 2, TabDicotomizar);
  rgDicotomizar->setObjectName(QStringLiteral("rgDicotomizar"));
  EdUmbral->setObjectName(QStringLiteral("EdUmbral"));
  EdUmbral->setMaximumWidth(80);
  // Stays hidden until CriterioClick meets a criterion with a typed threshold.
  EdUmbral->hide();
  auto* pagina = new QHBoxLayout(TabDicotomizar);
  pagina->addWidget(rgDicotomizar);
  pagina->addWidget(EdUmbral, 0, Qt::AlignBottom);

  // The order of these two calls gives the dichotomizing page index 1, the number that the
  // setTabEnabled and setCurrentIndex calls of this class rely on. The pages were created without
  // a parent, and addTab passes them to the tab widget, which then owns them.
  PageControl1->addTab(TabCaracteristicas, QTexto(Texto::MuestreoCaracteristicasContinuas));
  PageControl1->addTab(TabDicotomizar, QTexto(Texto::MuestreoDicotomizarPor));
  PageControl1->setTabEnabled(1, false);

  SpinConfianza->setObjectName(QStringLiteral("SpinConfianza"));
  // The spin box holds whole percents within these bounds, so Opciones cannot report a confidence
  // of 0 or 100.
  SpinConfianza->setRange(55, 99);
  SpinConfianza->setValue(95);

  connect(rgCaracteristicas, &GrupoDeRadio::itemClicked, this,
          &TPanelDeEstimacion::CaracteristicaClick);
  connect(rgDicotomizar, &GrupoDeRadio::itemClicked, this, &TPanelDeEstimacion::CriterioClick);

  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(0, 0, 0, 0);
  principal->addWidget(PageControl1);
  // The element type is spelled out because the list mixes QCheckBox and QSpinBox pointers, from
  // which a common type cannot be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{cbErrorEstandar, cbIntervalo,
                                                    cbCoeficienteDeVariacion, cbVarianzaRelativa,
                                                    SpinConfianza})
    principal->addWidget(w, 0, Qt::AlignLeft);
}

// The empty function makes CaracteristicaClick skip its check of totals, so the warning text
// passed here only fills the parameter and is not shown.
TPanelDeEstimacion::TPanelDeEstimacion(QWidget* parent)
    : TPanelDeEstimacion({}, Texto::MasTamanioPoblacionalMalEspecificado, parent) {}

void TPanelDeEstimacion::CaracteristicaClick(int item) {
  auto c = static_cast<TCaracteristica>(item);
  // The function is tested before it is called, since calling an empty std::function throws.
  if (EsTotal(c) && totalesPosibles_ && !totalesPosibles_()) {
    Ui().Error(std::string(TextoDe(avisoSinTotales_)));
    // The fallback keeps the kind of response: a refused Total becomes Media, and a refused total
    // of successes becomes ProporcionDeExitos.
    c = c == TCaracteristica::Total ? TCaracteristica::Media : TCaracteristica::ProporcionDeExitos;
    rgCaracteristicas->SetItemIndex(static_cast<int>(c));
  }
  // Worked out from c after the fallback, not from the item clicked, so the page matches the
  // choice that finally stands.
  const bool exitos = EsDeExitos(c);
  PageControl1->setTabEnabled(1, exitos);
  if (exitos) PageControl1->setCurrentIndex(1);
}

void TPanelDeEstimacion::CriterioClick(int item) {
  EdUmbral->setVisible(CriterioConUmbralTipeado(item));
}

bool TPanelDeEstimacion::ComprobarUmbral() {
  // A criterion without a typed threshold passes whatever the hidden box contains. Otherwise the
  // text is normalized first, and only then tested as a number.
  if (!CriterioConUmbralTipeado(rgDicotomizar->ItemIndex()) ||
      EsUnNumero(convertirnumeromalescrito(Utf8DesdeQ(EdUmbral->text()))))
    return true;
  Ui().Error(std::string(TextoDe(Texto::MuestreoCriterioNoEsNumero)));
  // The page comes to the front first, so that the field is in view when it takes the focus.
  PageControl1->setCurrentIndex(1);
  EdUmbral->setFocus();
  return false;
}

TOpcionesDeEstimacion TPanelDeEstimacion::Opciones() const {
  TOpcionesDeEstimacion o;
  o.caracteristica = static_cast<TCaracteristica>(rgCaracteristicas->ItemIndex());
  o.criterioDeExito = rgDicotomizar->ItemIndex();
  o.umbral = Utf8DesdeQ(EdUmbral->text());
  o.errorEstandar = cbErrorEstandar->isChecked();
  o.intervalo = cbIntervalo->isChecked();
  o.coeficienteDeVariacion = cbCoeficienteDeVariacion->isChecked();
  o.varianzaRelativa = cbVarianzaRelativa->isChecked();
  o.confianza = SpinConfianza->value();
  return o;
}

}  // namespace corvana
