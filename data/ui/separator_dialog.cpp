#include "data/ui/separator_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/ui/qt_text.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

TFormSeparador::TFormSeparador(QWidget* padre) : QDialog(padre) { FormCreate(); }

void TFormSeparador::FormCreate() {
  setObjectName(QStringLiteral("FormSeparador"));
  setWindowTitle(QTexto(Texto::TituloOpciones));
  setModal(true);

  RadioGroup1 = new QGroupBox(QTexto(Texto::SeleccioneElSeparador), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  Items = new QButtonGroup(this);
  auto* items = new QVBoxLayout(RadioGroup1);
  int id = 0;
  for (const IdTexto t : {Texto::SeparadorTabulador, Texto::SeparadorPuntoYComa, Texto::SeparadorComa,
                        Texto::SeparadorEspacio, Texto::SeparadorOtro}) {
    auto* boton = new QRadioButton(QTexto(t), RadioGroup1);
    Items->addButton(boton, id++);
    items->addWidget(boton);
  }
  EOtro = new QLineEdit(RadioGroup1);
  EOtro->setObjectName(QStringLiteral("EOtro"));
  items->addWidget(EOtro);

  CBConNombres = new QCheckBox(QTexto(Texto::GuardarNombresDeColumnas), this);
  CBConNombres->setObjectName(QStringLiteral("CBConNombres"));
  CBConNombres->setChecked(true);
  cbSubtituirValorFaltantePor = new QCheckBox(QTexto(Texto::SubstituirValoresFaltantes), this);
  cbSubtituirValorFaltantePor->setObjectName(QStringLiteral("cbSubtituirValorFaltantePor"));
  EdValorFaltante = new QLineEdit(QStringLiteral("."), this);
  EdValorFaltante->setObjectName(QStringLiteral("EdValorFaltante"));
  cbIncluirColumnasOcultas = new QCheckBox(QTexto(Texto::IncluirColumnasOcultas), this);
  cbIncluirColumnasOcultas->setObjectName(QStringLiteral("cbIncluirColumnasOcultas"));
  OKBtn = new QPushButton(QTexto(Texto::BotonAceptar), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QTexto(Texto::BotonCancelar), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

  auto* faltante = new QHBoxLayout;
  faltante->addWidget(cbSubtituirValorFaltantePor);
  faltante->addWidget(EdValorFaltante);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(OKBtn);
  botones->addWidget(CancelBtn);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(RadioGroup1);
  todo->addWidget(CBConNombres);
  todo->addLayout(faltante);
  todo->addWidget(cbIncluirColumnasOcultas);
  todo->addLayout(botones);

  connect(Items, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
  connect(cbSubtituirValorFaltantePor, &QCheckBox::clicked, this,
          [this] { cbSubtituirValorFaltantePorClick(); });
  connect(cbIncluirColumnasOcultas, &QCheckBox::clicked, this,
          [this] { cbSubtituirValorFaltantePorClick(); });
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  SetItemIndex(0);
  EdValorFaltante->setVisible(false);
}

int TFormSeparador::ItemIndex() const { return Items->checkedId(); }

void TFormSeparador::SetItemIndex(int item) {
  if (QAbstractButton* boton = Items->button(item)) boton->setChecked(true);
  RadioGroup1Click();
}

void TFormSeparador::RadioGroup1Click() {
  const bool otro = ItemIndex() == 4;
  EOtro->setVisible(otro);
  if (otro) {
    EOtro->selectAll();
    EOtro->setFocus();
  }
}

void TFormSeparador::cbSubtituirValorFaltantePorClick() {
  EdValorFaltante->setVisible(cbSubtituirValorFaltantePor->isChecked());
  EdValorFaltante->selectAll();
}

OpcionesDeExportacionDeTexto TFormSeparador::Opciones() const {
  OpcionesDeExportacionDeTexto o;
  switch (ItemIndex()) {
    case 1:
      o.separador = ";";
      break;
    case 2:
      o.separador = ",";
      break;
    case 3:
      o.separador = " ";
      break;
    case 4:
      o.separador = Utf8DesdeQ(EOtro->text());
      break;
    default:
      o.separador = "\t";
      break;
  }
  o.CBConNombres = CBConNombres->isChecked();
  o.EdValorFaltante = Utf8DesdeQ(EdValorFaltante->text());
  o.cbIncluirColumnasOcultas = cbIncluirColumnasOcultas->isChecked();
  return o;
}

void InstalarFormSeparadorQt() {
  InstalarFormSeparador([]() -> std::optional<OpcionesDeExportacionDeTexto> {
    TFormSeparador FormSeparador;
    if (FormSeparador.exec() != QDialog::Accepted) return std::nullopt;
    return FormSeparador.Opciones();
  });
}

}  // namespace corvana
