/*
 * Offers the summary measures as a grid of check boxes, with the percentile type, the table layout
 * and a free list of further percentiles beside it. The boxes come from the catalogue returned by
 * CasillasDeMedidas, and Casillas keeps them in catalogue order, which the other methods rely on.
 * MetodoAlgoritmo asks for the choices while AlgoritmoEjecutado is false, then for each accepted
 * call rebuilds LP and passes it with Opciones to MedidasResumen. Nothing resets the controls
 * between runs, so the last choices come back at the next showing.
 */
#include "stats/descriptive/ui/summary_measures_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/descriptive/summary_measures_run.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {
// Rows per column of the check box grid; further measures spill into new columns.
constexpr int FilasDeCasillas = 9;
}

TDescEstatDialog::TDescEstatDialog(QWidget* parent)
    : QDialog(parent),
      lbOtrosPercentiles(new QLabel(QTexto(Texto::MedResOtrosPercentiles), this)),
      edPercentiles(new QLineEdit(this)),
      Button1(new QPushButton(QTexto(Texto::MedResTodos), this)),
      Button2(new QPushButton(QTexto(Texto::MedResTipico), this)) {
  setObjectName(QStringLiteral("DescEstatDialog"));
  setWindowTitle(QTexto(Texto::MedResCaptionDialogo));
  setModal(true);

  auto* medidas = new QGridLayout;
  const auto& catalogo = CasillasDeMedidas();
  for (int i = 0; i < NumeroDeCasillas; ++i) {
    const TCasillaDeMedida& c = catalogo[static_cast<std::size_t>(i)];
    auto* caja = new QCheckBox(QTexto(c.rotulo), this);
    caja->setObjectName(QString::fromLatin1(c.nombre));
    caja->setToolTip(QTexto(c.ayuda));
    caja->setChecked(c.marcadaAlComienzo);
    // Slot i must hold the box of catalogue entry i: Button2Click and Opciones match them by index
    // alone.
    Casillas[static_cast<std::size_t>(i)] = caja;
    // Fills each column from top to bottom: box 8 lands in row 8 of column 0, box 9 in row 0 of
    // column 1, and box 10 in row 1 of column 1.
    medidas->addWidget(caja, i % FilasDeCasillas, i / FilasDeCasillas);
  }

  // Opciones casts the indices of this group and the next to enums, so their entries must stay in
  // the order of TTipoDePercentil and TPresentacion.
  cbPercentilTipo =
      GrupoDeOpciones("cbPercentilTipo", Texto::MedResPercentiles,
                      {Texto::MedResMuestrales, Texto::MedResBasadosEnFDE}, 2);
  rgPresentacion =
      GrupoDeOpciones("rgPresentacion", Texto::MedResPresentacion,
                      {Texto::MedResHorizontal, Texto::MedResVertical}, 1);
  rgPresentacion->setToolTip(QTexto(Texto::MedResHintPresentacion));

  lbOtrosPercentiles->setObjectName(QStringLiteral("lbOtrosPercentiles"));
  edPercentiles->setObjectName(QStringLiteral("edPercentiles"));
  // The hint shows the decimal separator in force when the dialog is built; a later change of the
  // separator does not update it.
  edPercentiles->setToolTip(QDesdeUtf8(
      Formatear(Texto::MedResHintOtrosPercentiles, std::string(1, currentdecimalseparator))));
  lbOtrosPercentiles->setBuddy(edPercentiles);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setToolTip(QTexto(Texto::MedResHintTodos));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setToolTip(QTexto(Texto::MedResHintTipico));
  // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in the percentiles
  // edit could press one of these and overwrite the ticked measures.
  for (QPushButton* b : {Button1, Button2}) b->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TDescEstatDialog::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TDescEstatDialog::Button2Click);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* opciones = new QVBoxLayout;
  opciones->addWidget(cbPercentilTipo);
  opciones->addWidget(rgPresentacion);
  opciones->addWidget(lbOtrosPercentiles);
  opciones->addWidget(edPercentiles);
  auto* seleccion = new QHBoxLayout;
  seleccion->addWidget(Button1);
  seleccion->addWidget(Button2);
  opciones->addLayout(seleccion);
  opciones->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(medidas);
  cuerpo->addLayout(opciones);
  // Built with the dialog as parent, so it becomes the dialog's layout; the nested layouts made
  // without a parent pass to it through addLayout.
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// LP is declared after Metodo and would be destroyed before it; clearing both here lets the
// operator go while the dialog's members are still alive.
TDescEstatDialog::~TDescEstatDialog() {
  LP.clear();
  Metodo.reset();
}

// Builds a radio group owned by the dialog, with the items in the order given; that order defines
// the index that ItemIndex reports. It sets no selection itself.
GrupoDeRadio* TDescEstatDialog::GrupoDeOpciones(const char* nombre, IdTexto titulo,
                                               std::initializer_list<IdTexto> items, int columnas) {
  QStringList textos;
  for (IdTexto item : items) textos << QTexto(item);
  auto* caja = new GrupoDeRadio(QTexto(titulo), textos, columnas, this);
  caja->setObjectName(QString::fromLatin1(nombre));
  return caja;
}

void TDescEstatDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "descriptiva";
  m.GraphicMethod = false;
  // Classification criteria and the frequency variable may be left empty; the Y variables may not.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas};
  m.MethodTitle = TextoDe(Texto::MedResTitulo);
  m.MethodNickName = "EstDesc";
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
  m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
}

void TDescEstatDialog::Button1Click() {
  for (QCheckBox* c : Casillas) c->setChecked(true);
}

void TDescEstatDialog::Button2Click() {
  const auto& catalogo = CasillasDeMedidas();
  // Uses the tipica flag, which is separate from the marcadaAlComienzo flag behind the initial
  // ticks, and also unticks the boxes outside the basic set.
  for (std::size_t i = 0; i < Casillas.size(); ++i) Casillas[i]->setChecked(catalogo[i].tipica);
}

void TDescEstatDialog::obtenerlistadepercentiles() {
  // The qualified name reaches the free function that splits the text; unqualified, the member of
  // the same name would hide it.
  LP = corvana::obtenerlistadepercentiles(Utf8DesdeQ(edPercentiles->text()));
}

TOpcionesMedidasResumen TDescEstatDialog::Opciones() const {
  TOpcionesMedidasResumen o;
  for (std::size_t i = 0; i < Casillas.size(); ++i) o.marcadas[i] = Casillas[i]->isChecked();
  o.tipoDePercentil = static_cast<TTipoDePercentil>(cbPercentilTipo->ItemIndex());
  o.presentacion = static_cast<TPresentacion>(rgPresentacion->ItemIndex());
  // Carries the text as typed, while the list made from it travels separately in LP.
  o.otrosPercentiles = Utf8DesdeQ(edPercentiles->text());
  return o;
}

void TDescEstatDialog::MetodoAlgoritmo(TOperGen& operador) {
  // The dialog opens only before the algorithm has run; later partitions keep the Estado it left,
  // so a cancelled run stays cancelled.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  // LP must be refreshed before MedidasResumen receives it, or the call would work with the
  // percentiles of an earlier run.
  obtenerlistadepercentiles();
  MedidasResumen(operador, Opciones(), LP);
}

}  // namespace corvana
