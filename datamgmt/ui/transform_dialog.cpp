/*
 * Asks how the selected columns are to be transformed and passes the answer on to
 * TransformarColumnas. The two radio groups exclude each other: a click in one clears the other
 * and shows or enables the fields its item needs. OKBtnClick checks the coefficients and keeps
 * them in coeficientes_, and Opciones later gathers them with the state of the widgets.
 * MetodoAlgoritmo ties this together: it shows the dialog on the first call, records the outcome
 * in Estado and transforms while Estado is 0.
 */
#include "datamgmt/ui/transform_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "datamgmt/column_transformations_run.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

template <std::size_t N>
QStringList TextosDe(const std::array<IdTexto, N>& items) {
  QStringList textos;
  for (IdTexto t : items) textos << QTexto(t);
  return textos;
}

QCheckBox* Casilla(const char* nombre, IdTexto rotulo, QWidget* padre) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QLineEdit* CampoNumerico(const char* nombre, QWidget* padre) {
  auto* e = new QLineEdit(QStringLiteral("1"), padre);
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

constexpr int ItemCombinacionLineal = static_cast<int>(TCombinacion::CombinacionLineal);

}  // namespace

TFTransformdialog::TFTransformdialog(QWidget* parent)
    : QDialog(parent),
      RadioGroup1(new GrupoDeRadio(QTexto(Texto::TransfElegirTransformacion),
                                   TextosDe(ItemsDeTransformacion()), 2, this)),
      RadioGroup2(new GrupoDeRadio(QTexto(Texto::TransfCombinacionDeVariables),
                                   TextosDe(ItemsDeCombinacion()), 1, this)),
      cbSobreEscribir(Casilla("cbSobreEscribir", Texto::TransfSobrescribir, this)),
      GroupBox1(new QGroupBox(QTexto(Texto::TransfCoeficientes), this)),
      Memo1(new QPlainTextEdit(GroupBox1)),
      edPotencia(CampoNumerico("edPotencia", this)),
      edMultiplicarPor(CampoNumerico("edMultiplicarPor", this)),
      cbRangoAscendente(Casilla("cbRangoAscendente", Texto::TransfDescendente, this)),
      cbCopiarAtributos(Casilla("cbCopiarAtributos", Texto::TransfCopiarAtributos, this)),
      cbIntercalar(Casilla("cbIntercalar", Texto::TransfIntercalar, this)) {
  setObjectName(QStringLiteral("FTransformdialog"));
  setWindowTitle(QTexto(Texto::TransfCaption));
  setModal(true);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
  // No combination is chosen at first, in keeping with GroupBox1 being disabled below.
  RadioGroup2->SetItemIndex(-1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  auto* coeficientes = new QVBoxLayout(GroupBox1);
  coeficientes->addWidget(Memo1);
  GroupBox1->setEnabled(false);
  // RadioGroup1Click brings back the one field that belongs to the chosen transformation.
  for (QWidget* w :
       std::initializer_list<QWidget*>{edPotencia, edMultiplicarPor, cbRangoAscendente})
    w->setVisible(false);
  connect(RadioGroup1, &GrupoDeRadio::itemClicked, this, &TFTransformdialog::RadioGroup1Click);
  connect(RadioGroup2, &GrupoDeRadio::itemClicked, this, &TFTransformdialog::RadioGroup2Click);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &TFTransformdialog::OKBtnClick);

  auto* opciones = new QVBoxLayout;
  opciones->addWidget(RadioGroup2);
  opciones->addWidget(GroupBox1);
  opciones->addWidget(cbSobreEscribir);
  opciones->addWidget(cbCopiarAtributos);
  opciones->addWidget(cbIntercalar);
  opciones->addWidget(cbRangoAscendente);
  opciones->addWidget(edPotencia);
  opciones->addWidget(edMultiplicarPor);
  opciones->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(RadioGroup1);
  cuerpo->addLayout(opciones);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator is built on formulario_ and its Algoritmo captures this, so it is released while
// the dialog's widgets still exist.
TFTransformdialog::~TFTransformdialog() { FMetodo.reset(); }

void TFTransformdialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "Transformar";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::TransfCaption);
  m.SetYlabel(std::string(TextoDe(Texto::TransfVariablesATransformar)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
}

void TFTransformdialog::showEvent(QShowEvent* evento) {
  // The count is read at each showing because ListaY can hold a different number of variables from
  // one run to the next.
  const bool varias = FMetodo->ListaY.Count() > 1;
  cbIntercalar->setVisible(varias);
  // The enum values serve as positions in the list of radio buttons, so the buttons must be found
  // in the order of the items. The size check skips a position past the end. With one variable
  // both items are disabled, with two or more both are enabled.
  const QList<QRadioButton*> items = RadioGroup1->findChildren<QRadioButton*>();
  for (int i : {static_cast<int>(TTransformacion::EstandarizarPorFila),
                static_cast<int>(TTransformacion::EliminarEfectos)})
    if (i < items.size()) items[i]->setEnabled(varias);
  QDialog::showEvent(evento);
}

void TFTransformdialog::RadioGroup1Click(int item) {
  // Clearing the other group leaves a single choice between the two, and Opciones then reads -1
  // from the group not in use.
  RadioGroup2->SetItemIndex(-1);
  // A new choice ticks overwriting again, even if the user had cleared it for the previous one.
  cbSobreEscribir->setChecked(true);
  cbRangoAscendente->setVisible(item == static_cast<int>(TTransformacion::Rangos));
  edPotencia->setVisible(item == static_cast<int>(TTransformacion::Potencia));
  edMultiplicarPor->setVisible(item == static_cast<int>(TTransformacion::MultiplicarPor));
  GroupBox1->setEnabled(false);
}

void TFTransformdialog::RadioGroup2Click(int item) {
  RadioGroup1->SetItemIndex(-1);
  cbSobreEscribir->setChecked(true);
  // The fields of the transformations show only while their item is chosen.
  for (QWidget* w :
       std::initializer_list<QWidget*>{edPotencia, edMultiplicarPor, cbRangoAscendente})
    w->setVisible(false);
  // Choosing another combination disables the coefficients but keeps their text.
  GroupBox1->setEnabled(item == ItemCombinacionLineal);
}

void TFTransformdialog::OKBtnClick() {
  if (RadioGroup2->ItemIndex() == ItemCombinacionLineal) {
    const QStringList lineas = Memo1->toPlainText().split(QLatin1Char('\n'));
    std::vector<std::string> textos;
    QStringList llenas;
    for (const QString& l : lineas) {
      textos.push_back(Utf8DesdeQ(l));
      if (!l.trimmed().isEmpty()) llenas << l;
    }
    Memo1->setPlainText(llenas.join(QLatin1Char('\n')));
    // An error comes back as a text id, and the return before accept keeps the dialog open so that
    // the user can correct the lines.
    if (const std::optional<IdTexto> error =
            LeerCoeficientes(textos, FMetodo->ListaY.Count(), coeficientes_)) {
      Ui().Error(std::string(TextoDe(*error)));
      return;
    }
  }
  accept();
}

TOpcionesTransformacion TFTransformdialog::Opciones() const {
  TOpcionesTransformacion o;
  // An index of -1 means the group has no choice; the field then keeps the default of
  // TOpcionesTransformacion.
  if (const int i = RadioGroup1->ItemIndex(); i >= 0 && i < NumeroDeTransformaciones)
    o.transformacion = static_cast<TTransformacion>(i);
  if (const int i = RadioGroup2->ItemIndex(); i >= 0 && i < NumeroDeCombinaciones)
    o.combinacion = static_cast<TCombinacion>(i);
  o.cbSobreEscribir = cbSobreEscribir->isChecked();
  o.cbRangoAscendente = cbRangoAscendente->isChecked();
  o.cbCopiarAtributos = cbCopiarAtributos->isChecked();
  // The box may still be ticked from an earlier run while it is hidden, so the count is tested
  // again here.
  o.cbIntercalar = cbIntercalar->isChecked() && FMetodo->ListaY.Count() > 1;
  o.edPotencia = Utf8DesdeQ(edPotencia->text());
  o.edMultiplicarPor = Utf8DesdeQ(edMultiplicarPor->text());
  o.coeficientes = coeficientes_;
  return o;
}

void TFTransformdialog::MetodoAlgoritmo(TOperGen& operador) {
  // With three partitions and OK pressed, exec runs once and TransformarColumnas three times, as
  // long as the flag and Estado are not changed in between. After a cancel Estado is 1 and the
  // later calls return without transforming.
  if (!operador.AlgoritmoEjecutado) {
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    operador.AlgoritmoEjecutado = true;
  }
  if (operador.Estado != 0) return;
  TransformarColumnas(operador, Opciones());
}

}  // namespace corvana
