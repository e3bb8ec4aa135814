/*
 * Lets the user pick a distribution and type its parameters, then runs the Kolmogorov
 * goodness-of-fit test against it. A single Tdensidad holds the chosen model, and its parameters
 * are bound through adapters to four fixed label and edit pairs. Each change of item rebinds those
 * pairs, accepting the dialog verifies them, and the run passes the same Tdensidad to the test.
 */
#include "stats/inference/ui/kolmogorov_goodness_of_fit_dialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>

#include "analysis/analysis_operator.h"
#include "charts/density_model.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/inference/kolmogorov_goodness_of_fit.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// These nine texts must stay in the order of ModelosDeBondadDeAjuste, since the item index alone
// selects the model.
QStringList Items() {
  QStringList items;
  for (IdTexto t : {Texto::MlgDistribucionNormal, Texto::DensNombreTStudent,
                  Texto::DensNombreFSnedecor, Texto::MultinomialChiCuadrado, Texto::FrecGama,
                  Texto::FrecBeta, Texto::FrecWeibull, Texto::FrecExponencial,
                  Texto::FrecGumbel})
    items << QTexto(t);
  return items;
}

}  // namespace

// The index is clamped to 0..8, so -1 (no item chosen) gives the first model and 12 would give the
// last.
int TFKolmogorovBondadDeAjuste::ModeloDelItem(int item) {
  return ModelosDeBondadDeAjuste.at(static_cast<std::size_t>(std::clamp(item, 0, 8)));
}

TFKolmogorovBondadDeAjuste::TFKolmogorovBondadDeAjuste(QWidget* parent)
    : TDialogoDePrueba(parent, "FKolmogorovBondadDeAjuste"),
      rgDistribuciones(new GrupoDeRadio(QTexto(Texto::MlgDistribucion), Items(), 2, Bevel1)),
      densidad_(std::make_unique<Tdensidad>()) {
  rgDistribuciones->setObjectName(QStringLiteral("rgDistribuciones"));
  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(rgDistribuciones, 0, 0, 1, 2);
  // Arrays of pointers to the members let one loop create and assign all four pairs.
  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4};
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
  for (int i = 0; i < 4; ++i) {
    const QString numero = QString::number(i + 1);
    *labels[i] = new QLabel(Bevel1);
    (*labels[i])->setObjectName(QStringLiteral("Label") + numero);
    *edits[i] = new QLineEdit(Bevel1);
    (*edits[i])->setObjectName(QStringLiteral("Edit") + numero);
    (*labels[i])->setBuddy(*edits[i]);
    // Row 0 belongs to the radio group, so pair i goes in row i + 1: Label1 and Edit1 share row 1,
    // Label4 and Edit4 row 4.
    cuerpo->addWidget(*labels[i], i + 1, 0);
    cuerpo->addWidget(*edits[i], i + 1, 1);
    etiquetas_[static_cast<std::size_t>(i)] = std::make_unique<EtiquetaQt>(*labels[i]);
    ediciones_[static_cast<std::size_t>(i)] = std::make_unique<EdicionQt>(*edits[i]);
  }
  Armar(cuerpo, Texto::CmdPruebaDeBondadDeAjusteKolmogorov, "Kolmog", "bondad");
  setWindowTitle(QTexto(Texto::CmdPruebaDeBondadDeAjusteKolmogorov));
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
  connect(rgDistribuciones, &GrupoDeRadio::itemClicked, this, [this] { rgDistribucionesClick(); });
  // Must come after the loop above, because it binds parameters to the adapters created there.
  rgDistribucionesClick();
}

// The distribution goes first: its parameters clear and hide the boxes they are bound to.
TFKolmogorovBondadDeAjuste::~TFKolmogorovBondadDeAjuste() { densidad_.reset(); }

// The model is set first, because the parameter count and the bindings depend on it. With two
// parameters, pairs 0 and 1 are bound and shown while pairs 2 and 3 are hidden. A distribution
// with more than four parameters would need more pairs.
void TFKolmogorovBondadDeAjuste::rgDistribucionesClick() {
  densidad_->SetDistribucion(ModeloDelItem(rgDistribuciones->ItemIndex()));
  TListaParametros& lista = densidad_->LosParametros;
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool ligado = i < lista.Count();
    if (ligado) {
      lista.SetEtiqueta(i, etiquetas_[k].get());
      lista.SetCampodeEdicion(i, ediciones_[k].get());
    }
    etiquetas_[k]->SetVisible(ligado);
    ediciones_[k]->SetVisible(ligado);
  }
}

void TFKolmogorovBondadDeAjuste::accept() {
  TListaParametros& lista = densidad_->LosParametros;
  // Every parameter is checked, so each wrong value reports its own message.
  for (int i = 0; i < lista.Count(); ++i) lista.getparametro(i).verificarConsistencia();
  if (!lista.ParametrosOk()) return;
  TDialogoDePrueba::accept();
}

// Binds the pairs again before each showing, so the visible boxes match the selected item.
void TFKolmogorovBondadDeAjuste::showEvent(QShowEvent* evento) {
  rgDistribucionesClick();
  TDialogoDePrueba::showEvent(evento);
}

void TFKolmogorovBondadDeAjuste::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  BondadDeAjusteKolmogorov(op, *densidad_);
}

}  // namespace corvana
