/*
 * Computes probabilities and quantiles of a chosen law from text boxes. Choosing a law resets the
 * form and loads its default parameters, while the event filter watches the boxes: entering one
 * sets the mode, typing clears results that no longer hold, and Enter computes. The mode lives in
 * a hidden combo box. btCalcularClick reads and checks the texts and stops at the first problem;
 * only then does Calcular evaluate the law and write the answers back. The boxes themselves are
 * the state between steps, so the order in which they are cleared, filled and read matters.
 */
#include "stats/inference/ui/probability_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <span>

#include "core/formula/fat_expression.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The probabilities typed or limited stay strictly inside (0, 1).
constexpr double ProbabilidadMinima = 1e-9;
// This is 1 minus the lower limit, so a limited value and its complement both stay in range. Its
// nine nines fit in the 10 digits Probabilidad10 writes; with eight digits it would print as 1.
constexpr double ProbabilidadMaxima = 0.999999999;

// Probabilities in the general format with 10 significant digits, in the locale's form.
QString Probabilidad10(double p) {
  return QDesdeUtf8(RtlFormat::EscribirGeneral(p, currentdecimalseparator, 10));
}

bool EsEnter(const QKeyEvent& tecla) {
  return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

QLineEdit* Caja(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(QLatin1String(nombre));
  return e;
}

QLabel* Rotulo(QWidget* padre, const char* nombre, const QString& texto, QLineEdit* caja) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QLatin1String(nombre));
  l->setBuddy(caja);
  return l;
}

}  // namespace

TProbabilidadesDialog::TProbabilidadesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("ProbabilidadesDialog"));
  setWindowTitle(QTexto(Texto::ProbCaption));
  setModal(true);

  rgDistribucion = new QGroupBox(QTexto(Texto::ProbSeleccioneLaDistribucion), this);
  rgDistribucion->setObjectName(QStringLiteral("rgDistribucion"));
  grupoDistribucion_ = new QButtonGroup(this);
  auto* columnas = new QGridLayout(rgDistribucion);
  // Two full columns need an even number of laws. With seven, 7 / 2 is 3 and index 6 would land in
  // column 6 / 3 = 2, a third one.
  constexpr int porColumna = LeyesDelCalculador / 2;
  for (int i = 0; i < LeyesDelCalculador; ++i) {
    auto* b = new QRadioButton(QTexto(DescripcionDeLey(i).nombre), rgDistribucion);
    b->setObjectName(QStringLiteral("rgDistribucion%1").arg(i));
    // The button id is the law's index, which is what lets LeyElegida return checkedId directly.
    grupoDistribucion_->addButton(b, i);
    columnas->addWidget(b, i % porColumna, i / porColumna);
    Distribuciones[static_cast<std::size_t>(i)] = b;
  }
  Distribuciones[static_cast<std::size_t>(leyInicial_)]->setChecked(true);
  // idClicked answers clicks and not setChecked, so code that selects a law itself must also call
  // rgDistribucionClick.
  connect(grupoDistribucion_, &QButtonGroup::idClicked, this,
          [this](int) { rgDistribucionClick(); });

  auto* parametros = new QGridLayout;
  constexpr const char* nombresDeLabel[] = {"Label1", "Label2", "Label3", "Label4"};
  constexpr const char* nombresDeEdit[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
  for (std::size_t k = 0; k < Edits.size(); ++k) {
    Edits[k] = Caja(this, nombresDeEdit[k]);
    Labels[k] = Rotulo(this, nombresDeLabel[k], {}, Edits[k]);
    parametros->addWidget(Labels[k], static_cast<int>(k), 0);
    parametros->addWidget(Edits[k], static_cast<int>(k), 1);
  }

  Cuantil = Caja(this, "Cuantil");
  Probabilidad = Caja(this, "Probabilidad");
  CompProb = Caja(this, "CompProb");
  ProbPuntual = Caja(this, "ProbPuntual");
  ProbPuntual->setReadOnly(true);
  lbCuantil = Rotulo(this, "lbCuantil", QTexto(Texto::ProbValorDeX), Cuantil);
  lbProbabilidad = Rotulo(this, "lbProbabilidad", QTexto(Texto::ProbAcumulada), Probabilidad);
  lbCompProb = Rotulo(this, "lbCompProb", QTexto(Texto::ProbComplementaria), CompProb);
  lbProbPuntual = Rotulo(this, "lbProbPuntual", QTexto(Texto::ProbPuntualRotulo), ProbPuntual);
  auto* valores = new QGridLayout;
  int fila = 0;
  for (auto [rotulo, caja] : {std::pair{lbCuantil, Cuantil}, std::pair{lbProbabilidad, Probabilidad},
                              std::pair{lbCompProb, CompProb},
                              std::pair{lbProbPuntual, ProbPuntual}}) {
    valores->addWidget(rotulo, fila, 0);
    valores->addWidget(caja, fila++, 1);
  }

  LlenarCon = new QComboBox(this);
  LlenarCon->setObjectName(QStringLiteral("LlenarCon"));
  LlenarCon->hide();

  btCalcular = new QPushButton(QTexto(Texto::ProbCalcular), this);
  btCalcular->setObjectName(QStringLiteral("btCalcular"));
  BitBtn1 = new QPushButton(QTexto(Texto::Ayuda), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  // An auto-default button in a dialog would react to Enter; here Enter belongs to the boxes,
  // through eventFilter.
  for (QPushButton* b : {btCalcular, BitBtn1}) b->setAutoDefault(false);
  connect(btCalcular, &QPushButton::clicked, this, &TProbabilidadesDialog::btCalcularClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TProbabilidadesDialog::BitBtn1Click);

  for (QLineEdit* e : Edits) e->installEventFilter(this);
  for (QLineEdit* e : {Cuantil, Probabilidad, CompProb, ProbPuntual}) e->installEventFilter(this);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btCalcular);
  botones->addWidget(BitBtn1);
  auto* derecha = new QVBoxLayout;
  derecha->addLayout(parametros);
  derecha->addSpacing(12);
  derecha->addLayout(valores);
  derecha->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(rgDistribucion);
  cuerpo->addLayout(derecha);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addLayout(botones);

  // Runs last because it touches the boxes, labels and mode list made above. Parameters stay
  // hidden until rgDistribucionClick loads a law.
  clearall();
}

int TProbabilidadesDialog::LeyElegida() const {
  // checkedId is -1 when nothing is checked; that becomes law 0, so the index is never negative.
  return std::max(grupoDistribucion_->checkedId(), 0);
}

// Every showing starts over: laws are enabled or disabled from their descriptions, the initial law
// is selected again and the texts of the previous use are dropped.
void TProbabilidadesDialog::showEvent(QShowEvent* evento) {
  for (int i = 0; i < LeyesDelCalculador; ++i)
    Distribuciones[static_cast<std::size_t>(i)]->setEnabled(DescripcionDeLey(i).habilitada);
  Distribuciones[static_cast<std::size_t>(leyInicial_)]->setChecked(true);
  rgDistribucionClick();
  QDialog::showEvent(evento);
}

void TProbabilidadesDialog::FijarModo(int modo) {
  // Limits the mode to the items present. If only the probabilities item is left, asking for mode
  // 1 gives min(1, 0) = 0; an empty list gives -1, no selection.
  LlenarCon->setCurrentIndex(std::min(modo, LlenarCon->count() - 1));
}

void TProbabilidadesDialog::clearall() {
  for (QLineEdit* e : {Cuantil, Probabilidad, CompProb, ProbPuntual}) e->clear();
  for (std::size_t k = 0; k < Edits.size(); ++k) {
    Edits[k]->clear();
    Edits[k]->setToolTip({});
    Edits[k]->hide();
    Labels[k]->hide();
  }
  // The mode is saved before the list is emptied, since clearing resets the current index to -1.
  // The first call, from the constructor, finds an empty list and so starts in mode 0.
  const int modo = std::max(LlenarCon->currentIndex(), 0);
  LlenarCon->clear();
  LlenarCon->addItems({QTexto(Texto::ProbModoProbabilidades), QTexto(Texto::ProbModoCuantiles)});
  FijarModo(modo);
}

void TProbabilidadesDialog::rgDistribucionClick() {
  clearall();
  const TDescripcionDeLey& ley = DescripcionDeLey(LeyElegida());
  // clearall has hidden all four boxes, so a law with two parameters shows the first two and
  // leaves the others hidden.
  for (std::size_t k = 0; k < ley.parametros.size() && k < Edits.size(); ++k) {
    const TParametroDeLey& p = ley.parametros[k];
    Labels[k]->setText(QTexto(p.etiqueta));
    Edits[k]->setText(
        QDesdeUtf8(RtlFormat::EscribirGeneral(p.inicial, currentdecimalseparator)));
    Edits[k]->setToolTip(QTexto(p.pista));
    Labels[k]->show();
    Edits[k]->show();
  }
  if (!ley.conCuantil) {
    // For a law without a quantile the second mode disappears, and FijarModo then keeps every
    // later request at probabilities.
    LlenarCon->removeItem(ModoCuantiles);
    FijarModo(LlenarCon->currentIndex());
  }
  Edits[0]->setFocus();
  Edits[0]->selectAll();
}

void TProbabilidadesDialog::BitBtn1Click() { AbrirHelp("Probabilidades"); }

// Called for the three boxes a user can compute from. Parameter boxes do not come here, so moving
// to one keeps the current mode.
void TProbabilidadesDialog::Entrar(QLineEdit* caja) {
  lbCuantil->setEnabled(caja == Cuantil);
  lbProbabilidad->setEnabled(caja == Probabilidad);
  lbCompProb->setEnabled(caja == CompProb);
  FijarModo(caja == Cuantil ? ModoProbabilidades : ModoCuantiles);
}

std::optional<double> TProbabilidadesDialog::Numero(const QLineEdit& caja) {
  return RtlFormat::TextoAReal(convertirnumeromalescrito(Utf8DesdeQ(caja.text())),
                               currentdecimalseparator);
}

std::optional<double> TProbabilidadesDialog::Parametro(const QLineEdit& caja) const {
  // Without an evaluator or with a blank box there is nothing to parse, and the caller reports the
  // parameter as wrong.
  if (!Evaluadordeformulas || caja.text().trimmed().isEmpty()) return std::nullopt;
  try {
    // The evaluator holds the text and the error state between calls, so the order is fixed: set
    // the text, parse, then ask for the error.
    Evaluadordeformulas->SetText(Utf8DesdeQ(caja.text()));
    const double v = Evaluadordeformulas->ParseValue();
    if (Evaluadordeformulas->parseerror() || !EsValido(v) || !std::isfinite(v))
      return std::nullopt;
    return v;
  } catch (...) {
    // A formula that does not compile or leaves the range of a double: no number.
    return std::nullopt;
  }
}

// Sees the events of the eight boxes before they do. Returning true swallows the event; breaking
// out of the switch lets the box handle it as usual, so a typed character still arrives after the
// other boxes are cleared.
bool TProbabilidadesDialog::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja) return QDialog::eventFilter(objeto, evento);
  const bool esParametro = std::find(Edits.begin(), Edits.end(), caja) != Edits.end();
  switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
      if (caja == Cuantil || caja == Probabilidad || caja == CompProb) Entrar(caja);
      // A click in a parameter announces a change, so the probabilities are dropped. Cuantil keeps
      // its x, which Enter in a parameter box needs in order to recompute.
      if (esParametro && evento->type() == QEvent::MouseButtonPress) {
        Probabilidad->clear();
        CompProb->clear();
      }
      break;
    case QEvent::KeyPress: {
      const auto& tecla = static_cast<const QKeyEvent&>(*evento);
      const bool enter = EsEnter(tecla);
      // Keys that carry no text, such as the arrows or Shift, change nothing in the box and must
      // not wipe the results.
      if (!enter && tecla.text().isEmpty()) break;
      if (caja == Cuantil || esParametro) {
        if (!enter) {
          // Typing a new x or parameter makes the three probabilities stale; Cuantil is left out
          // because it is the input here.
          for (QLineEdit* e : {CompProb, Probabilidad, ProbPuntual}) e->clear();
          break;
        }
        // Enter is consumed even when a text is missing and nothing is computed.
        if (!Cuantil->text().isEmpty() && !caja->text().isEmpty()) btCalcularClick();
        return true;
      }
      if (caja == Probabilidad) {
        if (!enter) {
          // A new P(X<=x) invalidates both its complement and the x that went with the old one.
          for (QLineEdit* e : {CompProb, Cuantil}) e->clear();
          break;
        }
        if (!Probabilidad->text().isEmpty()) btCalcularClick();
        return true;
      }
      // "Prob. (X>x)" and "Prob. (X=x)".
      if (!enter) {
        for (QLineEdit* e : {Probabilidad, Cuantil}) e->clear();
        break;
      }
      // Reached from CompProb and from ProbPuntual; in both cases the number is read from
      // CompProb.
      CompProbEnter();
      caja->selectAll();
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TProbabilidadesDialog::CompProbEnter() {
  const std::optional<double> c = Numero(*CompProb);
  if (!c) {
    Ui().Error(std::string(TextoDe(Texto::ProbParametroError)));
    return;
  }
  // The result goes into Probabilidad because btCalcularClick prefers that box. Entering 0.05
  // writes 0.95 there; entering 0 is limited to 1e-9 and writes 0.999999999, so the out-of-range
  // message is not raised.
  Probabilidad->setText(
      Probabilidad10(1 - std::clamp(*c, ProbabilidadMinima, ProbabilidadMaxima)));
  btCalcularClick();
}

// Checks run from the boxes to the law: x, p, what the mode needs, the parameters, and last their
// joint restrictions. A failure shows one message and returns before Calcular.
void TProbabilidadesDialog::btCalcularClick() {
  const int ley = LeyElegida();
  const int modo = std::max(LlenarCon->currentIndex(), 0);
  const TDescripcionDeLey& descripcion = DescripcionDeLey(ley);
  const auto errorDeParametro = [] { Ui().Error(std::string(TextoDe(Texto::ProbParametroError))); };

  // The value the mode computes from must have been read: x for probabilities, p for the
  // quantile; an empty box is no number.
  std::optional<double> x;
  // A filled box must hold a number even when the mode does not use it.
  if (!Cuantil->text().isEmpty() && !(x = Numero(*Cuantil))) return errorDeParametro();
  std::optional<double> p;
  // When both probability boxes are filled this one wins and the complement is rewritten from it;
  // CompProb counts only if this box is empty.
  if (!Probabilidad->text().isEmpty()) {
    if (!(p = Numero(*Probabilidad))) return errorDeParametro();
    CompProb->setText(Probabilidad10(1 - *p));
  } else if (!CompProb->text().isEmpty()) {
    const std::optional<double> c = Numero(*CompProb);
    if (!c) return errorDeParametro();
    p = 1 - *c;
    Probabilidad->setText(Probabilidad10(*p));
  }
  // Quantiles need p strictly between 0 and 1. For 1.2 the boxes become 0.999999999 and 1e-9, the
  // user is told, and the second call reads the corrected texts, which pass this test.
  if (modo == ModoCuantiles && p && !(*p > 0 && *p < 1)) {
    const double limitada = std::clamp(*p, ProbabilidadMinima, ProbabilidadMaxima);
    Probabilidad->setText(Probabilidad10(limitada));
    CompProb->setText(Probabilidad10(1 - limitada));
    Ui().Error(std::string(TextoDe(Texto::ProbFueraDeRango)));
    btCalcularClick();
    return;
  }
  if ((modo == ModoProbabilidades && !x) || (modo == ModoCuantiles && !p))
    return errorDeParametro();

  std::array<double, 4> parametros{};
  // A law may have at most four parameters, the size of both arrays indexed here.
  for (std::size_t k = 0; k < descripcion.parametros.size(); ++k) {
    const std::optional<double> v = Parametro(*Edits[k]);
    if (!v) return errorDeParametro();
    parametros[k] = *v;
  }
  // The view covers just the parameters read, not the zeros that fill the rest of the array.
  const std::span<const double> leidos(parametros.data(), descripcion.parametros.size());
  if (!CumpleLasRestricciones(ley, leidos)) {
    Ui().Error(std::string(TextoDe(Texto::ProbRestriccionError)));
    return;
  }
  // The zero only stands in for the value this mode ignores; the one it uses was required above.
  Calcular(modo, ley, x.value_or(0), p.value_or(0), parametros);
}

void TProbabilidadesDialog::Calcular(int modo, int ley, double x, double p,
                                     const std::array<double, 4>& parametros) {
  const TDescripcionDeLey& descripcion = DescripcionDeLey(ley);
  const std::span<const double> leidos(parametros.data(), descripcion.parametros.size());
  const auto noCalculable = [] { Ui().Informacion(std::string(TextoDe(Texto::ProbNoCalculable))); };
  CursorOcupadoGuard ocupado;
  if (modo == ModoProbabilidades) {
    Probabilidad->clear();
    // repaint draws at once, so the old number is gone before a computation that keeps the event
    // loop waiting.
    Probabilidad->repaint();
    const double acumulada = ProbabilidadAcumulada(ley, x, leidos);
    if (EsValido(acumulada)) {
      Probabilidad->setText(Probabilidad10(acumulada));
      CompProb->setText(Probabilidad10(1 - acumulada));
    } else {
      noCalculable();
    }
    // A single point of a continuous law has probability 0, so nothing is evaluated.
    if (!descripcion.discreta) {
      ProbPuntual->setText(QStringLiteral("0"));
    } else if (const double puntual = ProbabilidadPuntual(ley, x, leidos); EsValido(puntual)) {
      ProbPuntual->setText(Probabilidad10(puntual));
    } else {
      ProbPuntual->clear();
    }
    return;
  }
  Cuantil->clear();
  Cuantil->repaint();
  const double q = CuantilDeLey(ley, p, leidos);
  if (EsValido(q))
    Cuantil->setText(
        QDesdeUtf8(RtlFormat::EscribirFijo(q, descripcion.discreta ? 0 : 10, currentdecimalseparator)));
  else
    noCalculable();
}

}  // namespace corvana
