#include "data/ui/variable_generator_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <optional>
#include <vector>

#include "core/services/help_documents.h"
#include "core/services/startup.h"
#include "core/ui/qt_text.h"
#include "data/window/variable_generator.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr std::array<IdTexto, ItemsDelGenerador> ItemsDeDistribucion{Texto::VariableUniforme,
                                                                   Texto::VariableNormal,
                                                                   Texto::VariableTStudent,
                                                                   Texto::VariableChiCuadrado,
                                                                   Texto::VariableFNoCentral,
                                                                   Texto::VariableExponencial,
                                                                   Texto::VariableGama,
                                                                   Texto::VariableBeta,
                                                                   Texto::VariableWeibull,
                                                                   Texto::VariableDobleExponencial,
                                                                   Texto::VariableLogistica,
                                                                   Texto::VariablePareto,
                                                                   Texto::VariableGumbel,
                                                                   Texto::VariablePoisson,
                                                                   Texto::VariableBinomial,
                                                                   Texto::VariableGeometrica,
                                                                   Texto::VariableHipergeometrica,
                                                                   Texto::VariableBinomialNegativa,
                                                                   Texto::VariableSecuencia};

constexpr std::array<IdTexto, 4> ItemsDeLlenado{
    Texto::LlenarConVariableAleatoria, Texto::LlenarConFuncionDeDistribucion,
    Texto::LlenarConFDInversa, Texto::LlenarConFuncionDeProbabilidad};

enum class Pista { Real, RealP, Real0P, Natural, Real01, Exitos, Muestra };

// One parameter field: its label, its initial number (none: an empty field) and its hint.
struct CampoDelGenerador {
  IdTexto etiqueta;
  std::optional<double> inicial;
  Pista pista;
};

// The fields of a distribution item for a kind of value.
std::vector<CampoDelGenerador> CamposDe(int item, int llenado) {
  using P = Pista;
  switch (item) {
    case 0:
      return {{Texto::ParametroA, 0, P::Real}, {Texto::ParametroB, 1, P::Real}};
    case 1:
      return {{Texto::ParametroMedia, 0, P::Real}, {Texto::ParametroVarianza, 1, P::RealP}};
    case 2:
      return {{Texto::ParametroV, 5, P::Natural}};
    case 3: {
      std::vector<CampoDelGenerador> c{{Texto::ParametroV, 1, P::Natural},
                           {Texto::ParametroLambda, 0, P::Real0P}};
      if (llenado == LlenarConFuncionDeDistribucion)
        c.push_back({Texto::ParametroX, std::nullopt, P::Real0P});
      if (llenado == LlenarConFDInversa) c.push_back({Texto::ParametroP, std::nullopt, P::Real0P});
      return c;
    }
    case 4: {
      std::vector<CampoDelGenerador> c{{Texto::ParametroU, 5, P::Natural},
                           {Texto::ParametroV, 5, P::Natural},
                           {Texto::ParametroLambda, 0, P::Real0P}};
      if (llenado == LlenarConFuncionDeDistribucion)
        c.push_back({Texto::ParametroF, std::nullopt, P::Real0P});
      if (llenado == LlenarConFDInversa) c.push_back({Texto::ParametroP, std::nullopt, P::Real0P});
      return c;
    }
    case 5:
      return {{Texto::ParametroLambda, 1, P::RealP}};
    case 6:
      return {{Texto::ParametroLambda, 0.5, P::RealP}, {Texto::ParametroR, 2, P::RealP}};
    case 7:
      return {{Texto::ParametroA, 5, P::RealP}, {Texto::ParametroB, 5, P::RealP}};
    case 8:
      return {{Texto::ParametroA, 0.5, P::RealP}, {Texto::ParametroB, 2, P::RealP}};
    case 9:
    case 10:
      return {{Texto::ParametroA, 1, P::Real}, {Texto::ParametroB, 1, P::RealP}};
    case 11:
      return {{Texto::ParametroXo, 1, P::RealP}, {Texto::ParametroTheta, 1, P::RealP}};
    case 12:
      return {{Texto::ParametroA, 0.5, P::Real}, {Texto::ParametroB, 2, P::RealP}};
    case 13:
      return {{Texto::ParametroLambda, 1, P::RealP}};
    case 14:
      return {{Texto::ParametroN, 1, P::Natural}, {Texto::ParametroP, 0.5, P::Real01}};
    case 15:
      return {{Texto::ParametroP, 0.5, P::Real01}};
    case 16:
      return {{Texto::ParametroM, 1, P::Natural},
              {Texto::ParametroK, 1, P::Exitos},
              {Texto::ParametroN, 1, P::Muestra}};
    case 17:
      return {{Texto::ParametroMedia, 1, P::RealP}, {Texto::ParametroK, 2, P::RealP}};
    case 18:
      return {{Texto::ParametroInicio, 1, P::Real}, {Texto::ParametroSalto, 1, P::Real}};
    default:
      return {};
  }
}

QLineEdit* Edit(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(QStringLiteral("0"), padre);
  e->setObjectName(QLatin1String(nombre));
  return e;
}

}  // namespace

TBtnBottomDlg::TBtnBottomDlg(QWidget* padre) : QDialog(padre) { FormCreate(); }

void TBtnBottomDlg::FormCreate() {
  setObjectName(QStringLiteral("BtnBottomDlg"));
  setWindowTitle(QTexto(Texto::GeneradorDeVariablesAleatorias));
  setModal(true);
  FReal = QTexto(Texto::HintCualquierReal);
  FRealP = QTexto(Texto::HintRealPositivo);
  FReal0P = QTexto(Texto::HintRealNoNegativo);
  FNatural = QTexto(Texto::HintNatural);
  FReal0_1 = QTexto(Texto::HintReal01);
  CrearControles();
  Distribuciones[1]->setChecked(true);
  Llenados[0]->setChecked(true);
}

void TBtnBottomDlg::CrearControles() {
  rgDistribucion = new QGroupBox(QTexto(Texto::SeleccioneLaVariableAleatoria), this);
  rgDistribucion->setObjectName(QStringLiteral("rgDistribucion"));
  grupoDistribucion_ = new QButtonGroup(this);
  auto* columnas = new QGridLayout(rgDistribucion);
  const int porColumna = (ItemsDelGenerador + 1) / 2;
  for (int i = 0; i < ItemsDelGenerador; ++i) {
    auto* b =
        new QRadioButton(QTexto(ItemsDeDistribucion[static_cast<std::size_t>(i)]), rgDistribucion);
    b->setObjectName(QStringLiteral("rgDistribucion%1").arg(i));
    grupoDistribucion_->addButton(b, i);
    columnas->addWidget(b, i % porColumna, i / porColumna);
    Distribuciones[static_cast<std::size_t>(i)] = b;
  }

  GbLlenarCon = new QGroupBox(QTexto(Texto::LlenarCon), this);
  GbLlenarCon->setObjectName(QStringLiteral("GbLlenarCon"));
  GbLlenarCon->setToolTip(QTexto(Texto::HintLlenarCon));
  grupoLlenado_ = new QButtonGroup(this);
  auto* llenados = new QVBoxLayout(GbLlenarCon);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(QTexto(ItemsDeLlenado[static_cast<std::size_t>(i)]), GbLlenarCon);
    b->setObjectName(QStringLiteral("GbLlenarCon%1").arg(i));
    grupoLlenado_->addButton(b, i);
    llenados->addWidget(b);
    Llenados[static_cast<std::size_t>(i)] = b;
  }

  GroupBox1 = new QGroupBox(QTexto(Texto::Parametros), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* campos = new QGridLayout(GroupBox1);
  constexpr const char* nombresDeLabel[] = {"Label1", "Label2", "Label3", "Label4"};
  constexpr const char* nombresDeEdit[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
  for (std::size_t k = 0; k < 4; ++k) {
    Labels[k] = new QLabel(GroupBox1);
    Labels[k]->setObjectName(QLatin1String(nombresDeLabel[k]));
    Edits[k] = Edit(GroupBox1, nombresDeEdit[k]);
    Labels[k]->setBuddy(Edits[k]);
    campos->addWidget(Labels[k], static_cast<int>(k), 0);
    campos->addWidget(Edits[k], static_cast<int>(k), 1);
  }
  GroupBox1->hide();

  Button1 = new QPushButton(QTexto(Texto::SeleccionarSemilla), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Edit5 = Edit(this, "Edit5");
  Edit5->setToolTip(QTexto(Texto::HintSemilla));
  Edit5->hide();

  OKBtn = new QPushButton(QTexto(Texto::BotonAceptar), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QTexto(Texto::BotonCancelar), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn = new QPushButton(QTexto(Texto::Ayuda), this);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(GbLlenarCon);
  derecha->addWidget(GroupBox1);
  derecha->addStretch();
  auto* semilla = new QHBoxLayout;
  semilla->addWidget(Button1);
  semilla->addWidget(Edit5);
  derecha->addLayout(semilla);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(rgDistribucion);
  arriba->addLayout(derecha);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(OKBtn);
  botones->addWidget(CancelBtn);
  botones->addWidget(HelpBtn);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba, 1);
  todo->addLayout(botones);
  // The dialog box's size, grown where the fonts need more room.
  setFixedSize(sizeHint().expandedTo(QSize(404, 424)));

  connect(grupoDistribucion_, &QButtonGroup::idClicked, this, [this] { rgDistribucionClick(); });
  connect(grupoLlenado_, &QButtonGroup::idClicked, this, [this] { GbLlenarConClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TBtnBottomDlg::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

void TBtnBottomDlg::FormShow() {
  Distribuciones[ItemDobleExponencial]->setEnabled(false);
  Distribuciones[ItemPareto]->setEnabled(false);
  rgDistribucionClick();
}

int TBtnBottomDlg::DistribucionElegida() const { return grupoDistribucion_->checkedId(); }

void TBtnBottomDlg::ElegirDistribucion(int item) {
  if (item < 0 || item >= ItemsDelGenerador) return;
  QRadioButton* b = Distribuciones[static_cast<std::size_t>(item)];
  if (!b->isEnabled()) return;
  b->setChecked(true);
  rgDistribucionClick();
}

int TBtnBottomDlg::LlenadoElegido() const { return grupoLlenado_->checkedId(); }

void TBtnBottomDlg::ElegirLlenado(int item) {
  if (item < 0 || item >= 4) return;
  Llenados[static_cast<std::size_t>(item)]->setChecked(true);
  GbLlenarConClick();
}

void TBtnBottomDlg::rgDistribucionClick() {
  GroupBox1->hide();
  for (std::size_t k = 0; k < 4; ++k) {
    Labels[k]->hide();
    Edits[k]->hide();
  }
  GroupBox1->show();
  const auto pista = [this](Pista p) {
    switch (p) {
      case Pista::Real:
        return FReal;
      case Pista::RealP:
        return FRealP;
      case Pista::Real0P:
        return FReal0P;
      case Pista::Natural:
        return FNatural;
      case Pista::Real01:
        return FReal0_1;
      case Pista::Exitos:
        return QTexto(Texto::HintExitosHipergeometrica);
      case Pista::Muestra:
        break;
    }
    return QTexto(Texto::HintMuestraHipergeometrica);
  };
  const std::vector<CampoDelGenerador> campos = CamposDe(DistribucionElegida(), LlenadoElegido());
  for (std::size_t k = 0; k < campos.size() && k < 4; ++k) {
    Labels[k]->setText(QTexto(campos[k].etiqueta));
    Edits[k]->setText(campos[k].inicial ? QDesdeUtf8(TextoDeRelleno(*campos[k].inicial))
                                        : QString());
    Edits[k]->setToolTip(pista(campos[k].pista));
    Labels[k]->show();
    Edits[k]->show();
  }
}

void TBtnBottomDlg::Button1Click() {
  if (Edit5->isHidden()) {
    Edit5->show();
    Button1->setText(QTexto(Texto::SemillaAlAzar));
    Tag = 1;
  } else {
    Edit5->hide();
    Edit5->setText(QStringLiteral("0"));
    Button1->setText(QTexto(Texto::SeleccionarSemilla));
    Tag = 0;
  }
}

void TBtnBottomDlg::OKBtnClick() {
  VarGenParameters = {Utf8DesdeQ(Edit5->text())};
  for (const QLineEdit* e : Edits) VarGenParameters.push_back(Utf8DesdeQ(e->text()));
  const int item = DistribucionElegida();
  const int llenado = LlenadoElegido();
  if (std::unique_ptr<TFiller> filler = RellenoDelGenerador(item, llenado, VarGenParameters)) {
    const std::string titulo =
        std::string(TextoDe(ItemsDeDistribucion[static_cast<std::size_t>(item)])) + "-" +
        std::string(TextoDe(ItemsDeLlenado[static_cast<std::size_t>(llenado)]));
    filler->FillSelection(titulo, VarGenParameters);
  }
  VarGenParameters.clear();
  accept();
}

void TBtnBottomDlg::HelpBtnClick() {
  ApuntarArchivoDeAyuda();
  AbrirHelp("llenocon");
}

}  // namespace corvana
