// The Kruskal-Wallis test from the main menu, offscreen: open a CDB2 table, choose "Kruskal &
// Wallis", assign a variable and a classification in the real selector, choose the pairs as a
// list, accept, and read the treatment table and the letters in the output window; then the
// contrasts, whose checks keep the dialog open until the memo holds a valid set.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <functional>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::kruskal_wallis_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

void Marcar(QWidget& dialogo, const QString& item) {
  for (QRadioButton* b : dialogo.findChildren<QRadioButton*>())
    if (b->text() == item) return b->click();
  QFAIL(qPrintable("no item " + item));
}

struct Camino {
  const char* comparacion;
  std::function<void(QWidget&)> opciones;
  QStringList lineas;  // lines of the output window, blanks simplified
};

}  // namespace

class KruskalWallisRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuToTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    // variedades: Rendimiento by Variedad, A 4.5 5 5.5 6, B 3 3.5 4 4.5, C 6 6.5 7 8.5.
    // kruskal.test gives H = 9.305 with C = 0.993 (ek = 9.240); 24 of the 34650 assignments
    // reach it: p = 0.0007. Mean ranks 6.5, 2.625, 10.375.
    const QStringList tratamientos = {
        "Variable Variedad N Medias D.E. Medianas H p",
        "Rendimiento A 4 5.25 0.65 5.25 9.24 0.0007",
        "Rendimiento B 4 3.75 0.65 3.75",
        "Rendimiento C 4 7.00 1.08 6.75",
    };
    auto& mensajes = programa.ui.ui.mensajes;
    const Camino caminos[] = {
        // Pairs (B, C) K = 9.24 > qchisq(0.95, 1); (B, A) and (A, C) K = 2.31.
        {"De a pares", [](QWidget&) {},
         tratamientos + QStringList{"Trat. Ranks", "B 2.62 A", "A 6.50 A B", "C 10.38 B",
                                    "Medias con una letra común no son significativamente "
                                    "diferentes (p > 0.05)"}},
        // 1 1 -2: H = 6.98, Var(c) = 19.36, p = 1 - pchisq(H, 1) = 0.0082.
        {"Contrastes",
         [&mensajes](QWidget& d) {
           auto* memo = Hijo<QPlainTextEdit>(d, "Mcoeficientes");
           QCOMPARE(Hijo<QListWidget>(d, "lbTratamientos")->count(), 3);
           QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
           QVERIFY(d.isVisible());
           QCOMPARE(QString::fromStdString(mensajes.back().texto),
                    QString("Algún conjunto de coeficientes esta mal especificado"));
           Hijo<QCheckBox>(d, "cbortogonalidad")->click();
           memo->setPlainText("1 -1 0\n\n1 0 -1");
           QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
           QVERIFY(d.isVisible());
           QCOMPARE(QString::fromStdString(mensajes.back().texto),
                    QString("Los contrastes no son ortogonales"));
           QCOMPARE(memo->toPlainText(), QString("1 -1 0\n1 0 -1"));
           memo->setPlainText("1 1 -2\n");
           mensajes.clear();
         },
         tratamientos + QStringList{"Contraste a[1] a[2] a[3] H Var(c) p",
                                    "1 1.00 1.00 -2.00 6.98 19.36 0.0082"}},
    };
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      int documentos = 0;
      for (const Camino& c : caminos) {
        const QString titulo("Prueba de Kruskal Wallis");
        Guion guion;
        guion.Agregar([&titulo](QWidget& selector) {
          QCOMPARE(selector.windowTitle(), titulo);
          auto* variables = Hijo<QListWidget>(selector, "ListaVar");
          Elegir(*variables, {"Rendimiento"});
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
          Elegir(*variables, {"Variedad"});
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
        });
        guion.Agregar([&c, &titulo](QWidget& opciones) {
          QCOMPARE(opciones.windowTitle(), titulo);
          Marcar(opciones, QString::fromUtf8(c.comparacion));
          c.opciones(opciones);
          QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
        });
        guion.Empezar();
        QAction* item = ventana.findChild<QAction*>("ItemKruskalWallis");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("Kruskal & Wallis"));
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QVERIFY2(programa.ui.ui.mensajes.empty(), c.comparacion);

        auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
        QVERIFY(documento);
        QCOMPARE(documento->TabSet->count(), ++documentos);
        const QString texto = documento->memo1->toPlainText();
        QVERIFY2(texto.contains(titulo), qPrintable(texto));
        QStringList lineas;
        for (const QString& l : texto.split('\n')) lineas << l.simplified();
        for (const QString& l : c.lineas)
          QVERIFY2(lineas.contains(l), qPrintable(l + "\n" + texto));
      }
    }
  }
};

}  // namespace corvana::kruskal_wallis_road_widget_test

CORVANA_WIDGET_TEST(corvana::kruskal_wallis_road_widget_test::KruskalWallisRoadTest)
#include "kruskal_wallis_road_widget_test.moc"
