// The multinomial goodness-of-fit calculator from the main menu, offscreen: every
// "Calcular" shows the dialog again with its grid and results, "Cancelar" ends the showings,
// and the next use of the menu item brings back the same dialog with its grid.
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <functional>
#include <vector>

#include "core/ui/radio_group.h"
#include "stats/models/ui/multinomial_goodness_of_fit_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/widget_tests.h"

namespace corvana::multinomial_goodness_of_fit_road_widget_test {

namespace {

using Paso = std::function<void(TFPruebaMultinomialDialog&)>;

// Runs one step on each showing of the dialog. The same instance is shown again and again,
// so each showing is told by its show event, not by a new modal widget. A step that fails
// leaves its showing open: it is cancelled after a while, so the test never hangs.
class PasosPorMostrada : public QObject {
 public:
  explicit PasosPorMostrada(std::vector<Paso> pasos) : pasos_(std::move(pasos)) {
    qApp->installEventFilter(this);
  }
  int mostradas = 0;
  std::vector<TFPruebaMultinomialDialog*> dialogos;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* d =
        evento->type() == QEvent::Show ? qobject_cast<TFPruebaMultinomialDialog*>(objeto) : nullptr;
    if (!d) return false;
    const int esta = ++mostradas;
    dialogos.push_back(d);
    if (static_cast<std::size_t>(esta) <= pasos_.size())
      QTimer::singleShot(0, d, [d, paso = pasos_[esta - 1]] { paso(*d); });
    QTimer::singleShot(5000, d, [this, d, esta] {
      if (mostradas == esta && d->isVisible()) d->reject();
    });
    return false;
  }

 private:
  std::vector<Paso> pasos_;
};

void Poner(QTableWidget& g, int i, int j, const QString& texto) {
  if (QTableWidgetItem* c = g.item(i, j))
    c->setText(texto);
  else
    g.setItem(i, j, new QTableWidgetItem(texto));
}

QStringList Resultados(const TFPruebaMultinomialDialog& d) {
  return {d.LabeledEdit2->text(), d.LabeledEdit3->text(), d.LabeledEdit1->text()};
}

}  // namespace

class MultinomialRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void showingsUntilCancelAndTheKeptInstance() {
    prueba::ProgramaDeCamino programa;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    QAction* item = ventana.findChild<QAction*>("ItemPruebaDeBondadDeAjusteMultinomial");
    QVERIFY(item);

    QStringList vistos;
    PasosPorMostrada pasos({
        [](TFPruebaMultinomialDialog& d) {
          const QStringList o{"18", "55", "27"}, e{"1/4", "1/2", "1/4"};
          for (int i = 0; i < 3; ++i) {
            Poner(*d.SGrid, i + 1, 1, o[i]);
            Poner(*d.SGrid, i + 1, 2, e[i]);
          }
          QTest::mouseClick(d.btGo, Qt::LeftButton);
        },
        [&vistos](TFPruebaMultinomialDialog& d) {
          vistos << Resultados(d) << d.SGrid->item(2, 1)->text();
          QTest::mouseClick(d.RadioGroup1->findChildren<QRadioButton*>()[1], Qt::LeftButton);
          vistos << d.SGrid->item(0, 2)->text();
          const QStringList e{"25", "50", "25"};
          for (int i = 0; i < 3; ++i) Poner(*d.SGrid, i + 1, 2, e[i]);
          QTest::mouseClick(d.btGo, Qt::LeftButton);
        },
        [&vistos](TFPruebaMultinomialDialog& d) {
          vistos << Resultados(d) << d.SumaE->text();
          QTest::mouseClick(d.btCancel, Qt::LeftButton);
        },
        [&vistos](TFPruebaMultinomialDialog& d) {
          vistos << d.SGrid->item(3, 2)->text() << d.SGrid->item(0, 2)->text();
          QTest::mouseClick(d.btCancel, Qt::LeftButton);
        },
    });

    item->trigger();
    QCOMPARE(pasos.mostradas, 3);
    item->trigger();
    QCOMPARE(pasos.mostradas, 4);
    QCOMPARE(vistos, (QStringList{"2.6200", "2", "0.2698", "55", "Frecuencias teóricas",
                                  // chisq.test(c(18, 55, 27), p = c(25, 50, 25) / 100)
                                  "2.6200", "2", "0.2698", "100",
                                  // the next use: the same grid, still in frequencies
                                  "25", "Frecuencias teóricas"}));
    for (TFPruebaMultinomialDialog* d : pasos.dialogos) QCOMPARE(d, pasos.dialogos.front());
    QVERIFY(!pasos.dialogos.front()->isVisible());
    QVERIFY(programa.ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::multinomial_goodness_of_fit_road_widget_test

CORVANA_WIDGET_TEST(corvana::multinomial_goodness_of_fit_road_widget_test::MultinomialRoadTest)
#include "multinomial_goodness_of_fit_road_widget_test.moc"
