/*
 * Makes and fills the widgets that two analysis-of-variance forms share, through free functions
 * that hold no state between calls. Text crosses between Qt and the analysis code as UTF-8 lines,
 * converted here in both directions. For a new selection the model page is filled first;
 * interaction terms and other lines are then appended to its text, and the text is read back line
 * by line. Refusals go both to the user and to the operator.
 */
#include "stats/models/ui/anova_form_parts.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/models/anova_form_rules.h"
#include "stats/models/interaction_terms.h"
#include "texts/shared.h"

namespace corvana {

QListWidget* ListaConPista(QWidget* padre, const char* nombre, IdTexto pista) {
  auto* l = new QListWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setToolTip(QTexto(pista));
  return l;
}

QPlainTextEdit* TextoSinAjuste(QWidget* padre, const char* nombre) {
  auto* m = new QPlainTextEdit(padre);
  m->setObjectName(QString::fromLatin1(nombre));
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  return m;
}

TCajaOtro CajaOtro(QWidget* padre, const char* casilla, const char* nivel, const char* decimales) {
  auto* grupo = new QGroupBox(padre);
  grupo->setObjectName(QStringLiteral("GroupBoxOtro"));
  auto* c = new QCheckBox(QTexto(Texto::SeparadorOtro), grupo);
  c->setObjectName(QString::fromLatin1(casilla));
  // The level follows the locale: with a comma as separator and "05" as `decimales` the box starts
  // at 0,05.
  auto* n = new QLineEdit(QStringLiteral("0") + QChar::fromLatin1(currentdecimalseparator) +
                              QString::fromLatin1(decimales),
                          grupo);
  n->setObjectName(QString::fromLatin1(nivel));
  auto* l = new QHBoxLayout(grupo);
  l->addWidget(c);
  l->addWidget(n);
  return {grupo, c, n};
}

std::vector<std::string> LineasDelTexto(const QPlainTextEdit& memo) {
  std::vector<std::string> lineas;
  // split() keeps empty parts, so "A\nB\n" gives "A", "B" and an empty line; LineasConContenido
  // drops those where they matter.
  for (const QString& l : memo.toPlainText().split(QLatin1Char('\n')))
    lineas.push_back(Utf8DesdeQ(l));
  return lineas;
}

std::vector<std::string> LineasConContenido(const std::vector<std::string>& lineas) {
  std::vector<std::string> conContenido;
  for (const std::string& l : lineas)
    if (!SacarEspacio(l).empty()) conContenido.push_back(l);
  return conContenido;
}

QString TextoDeLineas(const std::vector<std::string>& lineas) {
  QStringList l;
  for (const std::string& t : lineas) l << QDesdeUtf8(t);
  return l.join(QLatin1Char('\n'));
}

std::vector<std::string> TextosDeItems(const QListWidget& lista, bool soloElegidos) {
  std::vector<std::string> textos;
  for (int i = 0; i < lista.count(); ++i)
    if (!soloElegidos || lista.item(i)->isSelected())
      textos.push_back(Utf8DesdeQ(lista.item(i)->text()));
  return textos;
}

void LlenarPaginaDelModelo(TOperGen& op, QListWidget& factores, QListWidget& covariables,
                           QPlainTextEdit& modelo, QPushButton& interacciones) {
  std::vector<std::string> x;
  x.reserve(static_cast<std::size_t>(op.ListaX.Count()));
  for (int i = 0; i < op.ListaX.Count(); ++i) x.push_back(op.LeerListaXEtiqueta(i));
  factores.clear();
  covariables.clear();
  QString texto;
  // Factors come before covariates in the model text, in selection order, and each line ends in a
  // break so that later lines can simply be added.
  for (const std::string& f : x) {
    factores.addItem(QDesdeUtf8(f));
    texto += QDesdeUtf8(f) + QLatin1Char('\n');
  }
  for (const std::string& z : CovariablesDe(op)) {
    covariables.addItem(QDesdeUtf8(z));
    texto += QDesdeUtf8(z) + QLatin1Char('\n');
  }
  modelo.setPlainText(texto);
  interacciones.setVisible(x.size() > 1);
}

void AgregarLineasAlModelo(QPlainTextEdit& modelo, const std::vector<std::string>& lineas) {
  if (lineas.empty()) return;
  QString texto = modelo.toPlainText();
  // Without this break the first new term would join a last line typed without one: "A" plus "B"
  // would become "AB".
  if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) texto += QLatin1Char('\n');
  for (const std::string& l : lineas) texto += QDesdeUtf8(l) + QLatin1Char('\n');
  modelo.setPlainText(texto);
}

std::vector<std::string> TerminosDeInteraccion(const QListWidget& factores) {
  std::vector<std::string> elegidos = TextosDeItems(factores, true);
  if (elegidos.empty()) elegidos = TextosDeItems(factores, false);
  std::vector<std::string> terminos;
  TGeneradorTerminosDeInteraccion generador(nullptr, '*');
  // The generator writes into the local vector through L1, so the items and L1 are set before it
  // runs.
  generador.ListBoxItems = elegidos;
  generador.L1 = &terminos;
  generador.Inicializar();
  generador.ExecuteAndAutoDestroy();
  return terminos;
}

void RellenarTerminos(QComboBox& combo, const std::vector<std::string>& terminos) {
  // The index is read before clear(), which resets it. With index 2 chosen, three terms keep it
  // and two terms leave none chosen.
  const int elegido = combo.currentIndex();
  const QSignalBlocker quieto(&combo);
  combo.clear();
  for (const std::string& t : terminos) combo.addItem(QDesdeUtf8(t));
  combo.setCurrentIndex(elegido < combo.count() ? elegido : -1);
}

bool MostrarFormularioDelModelo(QDialog& formulario, TOperGen& op, bool& seleccionCambiada) {
  const TSelvar* selector = op.Selector();
  // An earlier true is kept, so a change noted before stays pending until the form clears the flag
  // itself.
  seleccionCambiada =
      seleccionCambiada || selector == nullptr || selector->modificado() || op.cambioselector;
  return formulario.exec() == QDialog::Accepted;
}

bool SinRechazos(TOperGen& op, const std::vector<std::string>& mensajes) {
  // Every message is shown, but ErrorMessage ends up holding only the last one.
  for (const std::string& m : mensajes) {
    op.ErrorMessage = m;
    Ui().Error(m);
  }
  return mensajes.empty();
}

}  // namespace corvana
