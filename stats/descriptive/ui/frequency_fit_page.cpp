// The page "Ajustes" of the frequency-table dialog: the distribution fitted to the classes,
// whether its parameters are estimated or given, the open tails and the test.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <optional>
#include <utility>

#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/descriptive/frequency_fit.h"
#include "stats/descriptive/ui/frequency_dialog.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The labels and default texts of the two parameter boxes of each distribution. An empty
// label hides its box (the exponential still shows the empty label); `medio` is 0.5 in the
// locale's format.
struct ParametrosPorDefecto {
  // nullopt means the distribution has no such parameter. The text beside it is still written to
  // its box, which is why the one-parameter distributions carry "0" there.
  std::optional<IdTexto> rotulo1;
  QString texto1;
  std::optional<IdTexto> rotulo2;
  QString texto2;
};

// Built from the current separator so that Parametro can read the text back: with ',' the result
// is "0,5".
QString Medio() { return QStringLiteral("0") + QChar::fromLatin1(currentdecimalseparator) + '5'; }

// An index without a case of its own gets no labels and empty texts. `estimar` changes only the
// binomial's entry.
ParametrosPorDefecto Defectos(int distribucion, bool estimar) {
  const QString medio = Medio();
  switch (distribucion) {
    case normal:
      return {Texto::ParametroMedia, "0", Texto::ParametroVarianza, "1"};
    case chicuadrado:
      return {Texto::FrecGLibertad, "1", std::nullopt, "0"};
    case uniforme:
      return {Texto::ParametroA, "0", Texto::ParametroB, "1"};
    case Gama:
      return {Texto::ParametroLambda, medio, Texto::ParametroR, "2"};
    case Beta:
      return {Texto::ParametroA, "5", Texto::ParametroB, "5"};
    case Weibull:
      return {Texto::ParametroA, medio, Texto::ParametroB, "2"};
    case Exponencial:
      return {Texto::ParametroLambda, medio, std::nullopt, "0"};
    case Gumbel:
      return {Texto::ParametroA, medio, Texto::ParametroB, "2"};
    case binomial:
      // The starting n depends on the mode: 0 when the parameters are estimated, 1 when they are
      // given. p starts at one half in both.
      return {Texto::ParametroN, estimar ? "0" : "1", Texto::ParametroP, medio};
    case poisson:
      return {Texto::ParametroLambda, "1", std::nullopt, "0"};
    case BinNeg:
      return {Texto::ParametroMedia, "5", Texto::FrecParametroK, "2"};
    default:
      return {};
  }
}

// Decided by exclusion, so a new one-parameter distribution has to be named here as well as in
// Defectos; otherwise MostrarParametros would show a second box with an empty label.
bool DosParametros(int distribucion) {
  return distribucion != chicuadrado && distribucion != Exponencial && distribucion != poisson;
}

// The number of a parameter box: a number in the locale's format, read as the other boxes
// are read.
std::optional<double> Parametro(const QLineEdit* edit) {
  const std::string t = Utf8DesdeQ(edit->text());
  // Checked before converting, so a text that is no number comes back as nullopt and never reaches
  // StrToFloat.
  if (!EsUnNumero(t)) return std::nullopt;
  return StrToFloat(t);
}

}  // namespace

// The boxes of the observed and expected columns (cbfa, cbEFA and their companions) must exist
// before this runs, because the call to RbDistribucionClick near its end reads and sets them.
QWidget* TFrequencyDialog::PaginaAjustes() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabAjustes"));

  // The order of the items is a contract: the index is compared directly with ninguna, normal,
  // binomial and the other constants, and it goes out unchanged as o.distribucion. Moving or
  // inserting an item means changing those constants too.
  RbDistribucion = new GrupoDeRadio(
      QTexto(Texto::ProbSeleccioneLaDistribucion),
      {QTexto(Texto::KWNinguna), QTexto(Texto::MlgDistribucionNormal),
       QTexto(Texto::DistChiCuadrado), QTexto(Texto::FrecUniforme), QTexto(Texto::FrecGama),
       QTexto(Texto::FrecBeta), QTexto(Texto::FrecWeibull), QTexto(Texto::FrecExponencial),
       QTexto(Texto::FrecGumbel), QTexto(Texto::MlgDistribucionBinomial),
       QTexto(Texto::MlgDistribucionPoisson), QTexto(Texto::FrecBinNeg)},
      3, pagina);
  RbDistribucion->setObjectName(QStringLiteral("RbDistribucion"));

  Parametros = new QGroupBox(QTexto(Texto::FrecParametros), pagina);
  Parametros->setObjectName(QStringLiteral("Parametros"));
  // Index 0 estimates the parameters and index 1 takes the typed ones; the handlers below test for
  // these numbers.
  RbEstimarParametros = new GrupoDeRadio(
      QString(), {QTexto(Texto::FrecEstimar), QTexto(Texto::FrecEspecificar)}, 2, Parametros);
  RbEstimarParametros->setObjectName(QStringLiteral("RbEstimarParametros"));
  gbparam = new QGroupBox(Parametros);
  gbparam->setObjectName(QStringLiteral("gbparam"));
  auto* cuadro = new QGridLayout(gbparam);
  // The arrays hold the addresses of the member pointers, so the loop fills the members
  // themselves: i = 1 creates LabelP2 and Edit2 in row 1.
  QLabel** rotulos[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
  QLineEdit** ediciones[] = {&Edit1, &Edit2, &Edit3, &Edit4};
  for (int i = 0; i < 4; ++i) {
    *rotulos[i] = new QLabel(gbparam);
    (*rotulos[i])->setObjectName(QStringLiteral("LabelP%1").arg(i + 1));
    *ediciones[i] = new QLineEdit(gbparam);
    (*ediciones[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    (*rotulos[i])->setBuddy(*ediciones[i]);
    cuadro->addWidget(*rotulos[i], i, 0);
    cuadro->addWidget(*ediciones[i], i, 1);
  }
  // Defectos describes at most two parameters and MostrarParametros shows only the first two rows,
  // so these stay hidden.
  for (QWidget* w : {static_cast<QWidget*>(LabelP3), static_cast<QWidget*>(LabelP4),
                     static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4)})
    w->setVisible(false);
  auto* p = new QVBoxLayout(Parametros);
  p->addWidget(RbEstimarParametros);
  p->addWidget(gbparam);

  const auto casilla = [pagina](const char* nombre, IdTexto rotulo) {
    auto* c = new QCheckBox(QTexto(rotulo), pagina);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
  };
  cbLIabierto = casilla("cbLIabierto", Texto::FrecLIAbierto);
  CbLSabierto = casilla("CbLSabierto", Texto::FrecLSAbierto);
  cbLIabierto->setChecked(true);
  CbLSabierto->setChecked(true);
  cbp = casilla("cbp", Texto::ParametroP);
  cbp->setToolTip(QTexto(Texto::FrecHintP));
  RgTest = new GrupoDeRadio(
      QString(), {QTexto(Texto::MultinomialChiCuadrado), QTexto(Texto::FrecEstadisticoG)}, 1,
      pagina);
  RgTest->setObjectName(QStringLiteral("RgTest"));

  auto* l = new QGridLayout(pagina);
  l->addWidget(RbDistribucion, 0, 0, 1, 2);
  l->addWidget(Parametros, 1, 0, 4, 1);
  l->addWidget(cbLIabierto, 1, 1);
  l->addWidget(CbLSabierto, 2, 1);
  l->addWidget(cbp, 3, 1);
  l->addWidget(RgTest, 4, 1);

  connect(RbDistribucion, &GrupoDeRadio::itemClicked, this, [this] { RbDistribucionClick(); });
  connect(RbEstimarParametros, &GrupoDeRadio::itemClicked, this,
          [this] { RbEstimarParametrosClick(); });
  // No click has happened yet, so the handler is called once to bring texts and visibility into
  // line with the initial selection. It has to come after cbp, Parametros and the edits are
  // created.
  RbDistribucionClick();
  return pagina;
}

// The normal with "Estimar" hides the whole box, and with "Especificar" shows both rows. The
// binomial with "Estimar" shows the first row alone, for n. The chi-square with "Especificar" also
// shows only the first row.
void TFrequencyDialog::MostrarParametros() {
  const int d = RbDistribucion->ItemIndex();
  const bool especificar = RbEstimarParametros->ItemIndex() == 1;
  // With "Estimar" a binomial's n may still be given, while p is estimated.
  const bool soloN = d == binomial && !especificar;
  gbparam->setEnabled(especificar || soloN);
  gbparam->setVisible(especificar || soloN);
  // ninguna hides these widgets one by one, and showing Parametros again does not undo that.
  LabelP1->setVisible(true);
  Edit1->setVisible(true);
  LabelP2->setVisible(!soloN && (DosParametros(d) || d == Exponencial));
  Edit2->setVisible(!soloN && DosParametros(d));
}

void TFrequencyDialog::RbEstimarParametrosClick() { MostrarParametros(); }

// Each run puts the default texts back in both boxes and ticks cbp again, so numbers typed for the
// previous distribution are not kept.
void TFrequencyDialog::RbDistribucionClick() {
  const int d = RbDistribucion->ItemIndex();
  const bool estimar = RbEstimarParametros->ItemIndex() == 0;
  cbp->setChecked(true);
  Edit1->setToolTip(QString());
  if (d == ninguna) {
    cbp->setChecked(false);
    Parametros->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(LabelP1), static_cast<QWidget*>(LabelP2),
                       static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2)})
      w->setVisible(false);
  } else {
    Parametros->setVisible(true);
    const ParametrosPorDefecto p = Defectos(d, estimar);
    LabelP1->setText(p.rotulo1 ? QTexto(*p.rotulo1) : QString());
    LabelP2->setText(p.rotulo2 ? QTexto(*p.rotulo2) : QString());
    Edit1->setText(p.texto1);
    Edit2->setText(p.texto2);
    MostrarParametros();
    if (d == binomial && estimar) Edit1->setToolTip(QTexto(Texto::FrecHintBinomialN));
  }
  // The expected columns follow their observed twins while a distribution is chosen.
  const std::pair<QCheckBox*, QCheckBox*> gemelos[] = {
      {cbEFA, cbfa}, {cbEFR, cbfr}, {cbEFAA, cbfaa}, {cbEFRA, cbfra}};
  // Ticks set by hand on the expected columns are overwritten here: ninguna unticks and disables
  // all four, and another choice copies the observed boxes as they stand now.
  for (auto [esperada, observada] : gemelos) {
    esperada->setChecked(d != ninguna && observada->isChecked());
    esperada->setEnabled(d != ninguna);
  }
}

void TFrequencyDialog::OpcionesDeAjuste(TOpcionesTablaDeFrecuencias& o) const {
  o.distribucion = RbDistribucion->ItemIndex();
  o.estimar = RbEstimarParametros->ItemIndex() == 0;
  // Both boxes are read, also for a distribution of one parameter.
  const std::optional<double> p1 = Parametro(Edit1), p2 = Parametro(Edit2);
  // One unreadable box discards both values. The exponential with "0.5" typed passes because its
  // hidden second box holds "0", giving pts[0] = 0.5 and pts[1] = 0.
  o.parametrosNumericos = p1 && p2;
  // Cleared first, so values already in `o` do not survive when a box holds no number.
  o.pts = {};
  if (o.parametrosNumericos) {
    o.pts[0] = *p1;
    o.pts[1] = *p2;
  }
  o.LIAbierto = cbLIabierto->isChecked();
  o.LSAbierto = CbLSabierto->isChecked();
  o.test = RgTest->ItemIndex();
  o.escribirP = cbp->isChecked();
}

}  // namespace corvana
