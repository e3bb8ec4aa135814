// What the forms of the sampling estimators set their operator up with, checked the same
// way for each: the titles, help topic, selector options and role captions, and the help
// button opening that topic.
#pragma once

#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <string>

#include "analysis/analysis_operator.h"
#include "tests/support/desktop_doubles.h"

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

}  // namespace corvana::prueba
