// What the forms of the sampling estimators share in their tests: the operator they set up
// (titles, help topic, selector options, role captions, the help button opening the topic),
// a typed threshold chosen on the panel, and a click of "Aceptar" with the boxes it shows.
#pragma once

#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"

namespace corvana::prueba {

struct OperadorDeMuestreo {
  std::string titulo, corto, ayuda;
  TopcionesSelector opciones;
  std::string y, x, f;
};

inline void VerificarOperador(QDialog& d, const TOperGen& m, const OperadorDeMuestreo& e) {
  EscritorioDePrueba escritorio(true);
  QCOMPARE(m.MethodTitle, e.titulo);
  QCOMPARE(m.MethodNickName, e.corto);
  QCOMPARE(m.HelpJump, e.ayuda);
  QVERIFY(!m.GraphicMethod);
  QVERIFY(m.OpcionesSelector == e.opciones);
  QCOMPARE(m.GetYlabel(), e.y);
  QCOMPARE(m.getXlabel(), e.x);
  QCOMPARE(m.getFlabel(), e.f);
  auto* ayuda = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
  QCOMPARE(ayuda->text(), QString("Ayuda"));
  ayuda->click();
  QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
  QVERIFY(QString::fromStdString(escritorio.aperturas[0].destino)
              .contains(QString::fromStdString(e.ayuda)));
}

// The proportion of successes by a typed-threshold item (8 to 11) with this threshold, the
// first page left in front.
inline void ElegirUmbral(TPanelDeEstimacion& p, int criterio, const QString& umbral) {
  p.rgCaracteristicas->findChildren<QRadioButton*>()[2]->click();
  p.rgDicotomizar->findChildren<QRadioButton*>()[criterio]->click();
  p.EdUmbral->setText(umbral);
  p.PageControl1->setCurrentIndex(0);
}

// Shows the form and clicks "Aceptar": these boxes, and the form closed as accepted only
// when there were none.
inline void Aceptar(QDialog& d, const RecordingUi& ui, const std::vector<std::string>& mensajes) {
  d.show();
  d.findChild<QPushButton*>("OKBtn")->click();
  QCOMPARE(ui.Textos(), mensajes);
  const bool aceptado = mensajes.empty();
  QCOMPARE(d.isVisible(), !aceptado);
  QCOMPARE(d.result(), aceptado ? int(QDialog::Accepted) : 0);
}

}  // namespace corvana::prueba
