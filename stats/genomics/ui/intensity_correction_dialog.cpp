/*
 * Runs the cDNA intensity correction interactively, one partition per call. MetodoAlgoritmo
 * computes valores from the red and green columns and opens the dialog; showing it schedules
 * DibujarAjuste, which leaves the fit in sy, and btActualizar repeats that with the fraction
 * typed. Accepting writes valores and the latest sy to the table. The order matters: valores must
 * be filled before the dialog is shown, because the drawing reads it.
 */
#include "stats/genomics/ui/intensity_correction_dialog.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "stats/genomics/r_array_commands.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

// Moves 1-based role values into a 0-based vector of exactly n entries. Positions beyond the
// column's end stay missing: with n = 4 and three values, x[3] is MissingValue.
std::vector<double> ValoresDeRolMA(const TvectorReal& v, int n) {
  std::vector<double> x(static_cast<std::size_t>(n), MissingValue);
  for (int i = 1; i <= n && i <= v.Count(); ++i) x[static_cast<std::size_t>(i - 1)] = v.Getvalue(i);
  return x;
}

}  // namespace

TFMicro_cDNACorreccionPorIntensidadDialog::TFMicro_cDNACorreccionPorIntensidadDialog(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FMicro_cDNACorreccionPorIntensidadDialog"));
  setWindowTitle(QTexto(Texto::CIcDNACaption));
  setModal(true);

  edFraccion = new QLineEdit(QDesdeUtf8(TextoDeFraccion(f)), this);
  edFraccion->setObjectName(QStringLiteral("edFraccion"));
  edFraccion->installEventFilter(this);
  btActualizar = new QPushButton(QTexto(Texto::CIcDNAActualizar), this);
  btActualizar->setObjectName(QStringLiteral("btActualizar"));
  // Push buttons in a dialog are auto-default, so this one would take over the Enter key on
  // getting the focus; that key is meant for OKBtn.
  btActualizar->setAutoDefault(false);
  cbSobrescribir = new QCheckBox(QTexto(Texto::CIcDNASobrescribir), this);
  cbSobrescribir->setObjectName(QStringLiteral("cbSobrescribir"));
  cbSobrescribir->setChecked(true);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  OKBtn = botones->button(QDialogButtonBox::Ok);
  OKBtn->setDefault(true);
  // Accepting is blocked until DibujarAjuste has been called for the values on show.
  OKBtn->setEnabled(false);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(btActualizar, &QPushButton::clicked, this, [this] { DibujarAjuste(); });
  // textEdited fires for typing but not for setText, so the text that DibujarAjuste writes back
  // does not enable the button again.
  connect(edFraccion, &QLineEdit::textEdited, this, [this] { btActualizar->setEnabled(true); });

  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QTexto(Texto::CIcDNAFactor), this));
  fila->addWidget(edFraccion);
  fila->addWidget(btActualizar);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(fila);
  principal->addWidget(cbSobrescribir);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.MethodTitle = TextoDe(Texto::CIcDNATitulo);
  m.MethodNickName = TextoDe(Texto::CIcDNAApodo);
  m.SetYlabel(std::string(TextoDe(Texto::CIcDNARolY)));
  m.SetZlabel(std::string(TextoDe(Texto::CIcDNARolZ)));
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Zoptativas};
}

TFMicro_cDNACorreccionPorIntensidadDialog::~TFMicro_cDNACorreccionPorIntensidadDialog() {
  Metodo.reset();
  // Destructors are noexcept by default, so an ErrorCorvana leaving this one would terminate the
  // program.
  try {
    EnviarComandoR("graphics.off()");
  } catch (const ErrorCorvana&) {  // no R to close windows in
  }
}

void TFMicro_cDNACorreccionPorIntensidadDialog::MetodoAlgoritmo(TOperGen& operador) {
  TGrilla* tabla = operador.FuenteDatos();
  if (!tabla) return;
  const TColumnasMA columnas = UbicarColumnasMA(*tabla, cbSobrescribir->isChecked());
  const int n = operador.RegistrosDe.Count();
  const std::vector<double> rojo = ValoresDeRolMA(operador.ColumnaY(1), n);
  // Without a Z column the green channel is a vector of n missing values, which keeps both
  // channels the same length.
  const std::vector<double> verde =
      operador.ListaZ.Count() > 0 ? ValoresDeRolMA(operador.ColumnaZ(1), n)
                                  : std::vector<double>(static_cast<std::size_t>(n), MissingValue);
  valores = CalcularValoresMA(rojo, verde);
  // Drops the fit of the previous partition, which belongs to other spots.
  sy.clear();
  OKBtn->setEnabled(false);
  if (exec() != QDialog::Accepted) {
    // Cancelling returns before anything is written to the table.
    operador.Estado = 1;
    return;
  }
  // Position i of this list is the table row behind entry i of the vectors built above, so results
  // computed per partition find their way back to the right records.
  std::vector<int> registros(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    registros[static_cast<std::size_t>(i - 1)] = operador.RegistrosDe.Getvalue(i);
  EscribirCorreccionMA(*tabla, columnas, registros, valores, sy);
}

void TFMicro_cDNACorreccionPorIntensidadDialog::DibujarAjuste() {
  OKBtn->setEnabled(true);
  f = FraccionDeSuavizado(Utf8DesdeQ(edFraccion->text()));
  // When the fraction comes out as 0.1 the field is rewritten, so it shows the value in use
  // whatever was typed.
  if (f == 0.1) edFraccion->setText(QDesdeUtf8(TextoDeFraccion(f)));
  const int corrimiento = corrimientofiguras;
  // Advanced before the attempt, so a failed drawing uses up its offset too: successive calls pass
  // 0, 10, 20.
  corrimientofiguras += 10;
  try {
    // On an error neither this assignment nor the next line takes effect: sy keeps its former
    // content and the button its state.
    sy = DibujarAjusteLowess(valores, f, corrimiento);
    btActualizar->setEnabled(false);
  } catch (const ErrorCorvana& e) {
    Ui().Error(e.what());
  }
}

// Each exec shows the dialog again, so every partition gets its first fit without a click.
void TFMicro_cDNACorreccionPorIntensidadDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The first fit is drawn once the dialog is up, so that R's window comes over it.
  QTimer::singleShot(0, this, [this] { DibujarAjuste(); });
}

bool TFMicro_cDNACorreccionPorIntensidadDialog::eventFilter(QObject* objeto, QEvent* evento) {
  // The selection waits for the event loop because the line edit has yet to process this release,
  // which could otherwise disturb it. The event itself is passed on.
  if (objeto == edFraccion && evento->type() == QEvent::MouseButtonRelease)
    QTimer::singleShot(0, edFraccion, [this] { edFraccion->selectAll(); });
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana
