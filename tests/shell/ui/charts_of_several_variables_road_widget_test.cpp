// "Gráficos > Matriz de diagramas de dispersión (SPlotM)", "> Diagrama de perfiles
// multivariados" and "> Gráfico de barras apiladas" from the main menu, offscreen, into the
// real graph window: a new table, the real selector, the options dialog where the chart has
// one, and the graph each command builds; the failures and a cancelled dialog add none.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <functional>
#include <optional>
#include <string>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/ui/graph_window.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/working_folder.h"

namespace corvana {

using prueba::Guion;
using prueba::Hijo;

namespace {

// A new table: Lote a, a, b, b; A 1, 2, 3, 5; B 4, 4, 6, 8; C 30, 0, 10, 2.
void Ensayo(TCorvaMainForm& ventana) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  const char* nombres[] = {"Lote", "A", "B", "C"};
  const TTipoDato tipos[] = {tdCategoria, tdReal, tdReal, tdReal};
  for (int j = 1; j <= 4; ++j) {
    // A new table may hold fewer columns.
    if (t.LeerColumnas(j) == nullptr) t.AgregarColumna(tipos[j - 1]);
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, tipos[j - 1]);
  }
  t.AgregarFilas(4 - t.LeerNroRegistros());
  const char* celdas[4][4] = {
      {"a", "1", "4", "30"}, {"a", "2", "4", "0"}, {"b", "3", "6", "10"}, {"b", "5", "8", "2"}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) t.grabarceldadirecta(Row{i}, Col{j}, celdas[i - 1][j - 1]);
}

// Clicks the variables, each scrolled into view first.
void ElegirAlaVista(QListWidget& lista, const QStringList& textos) {
  Qt::KeyboardModifiers teclas;
  for (int i = 0; i < lista.count(); ++i) {
    if (!textos.contains(lista.item(i)->text())) continue;
    lista.scrollToItem(lista.item(i));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, teclas,
                      lista.visualItemRect(lista.item(i)).center());
    teclas = Qt::ControlModifier;
  }
}

// The selector with the responses and, when asked, Lote as the classification.
std::function<void(QWidget&)> Seleccionar(QString titulo, QStringList respuestas, bool lote) {
  return [titulo, respuestas, lote](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), titulo);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    ElegirAlaVista(*variables, respuestas);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    if (lote) {
      ElegirAlaVista(*variables, {"Lote"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

// The options dialog: the item of the given text chosen, then OK; an empty text cancels.
std::function<void(QWidget&)> Opciones(QString titulo, QString item) {
  return [titulo, item](QWidget& dialogo) {
    QCOMPARE(dialogo.windowTitle(), titulo);
    if (item.isEmpty()) {
      QTest::mouseClick(Hijo<QPushButton>(dialogo, "CancelBtn"), Qt::LeftButton);
      return;
    }
    for (QRadioButton* r : dialogo.findChildren<QRadioButton*>())
      if (r->text() == item) r->click();
    QTest::mouseClick(Hijo<QPushButton>(dialogo, "OKBtn"), Qt::LeftButton);
  };
}

// Runs the menu item through its steps; the graphs it added.
int Correr(TCorvaMainForm& ventana, const char* nombre,
           std::vector<std::function<void(QWidget&)>> pasos) {
  QAction* item = ventana.findChild<QAction*>(nombre);
  if (!item) return -1;
  const int antes = Graficos->Count();
  Guion guion;
  for (auto& paso : pasos) guion.Agregar(std::move(paso));
  guion.Empezar();
  item->trigger();
  if (!QTest::qWaitFor([&] { return guion.Terminado(); })) return -1;
  QTest::qWait(50);
  if (QApplication::activeModalWidget() != nullptr) return -1;
  return Graficos->Count() - antes;
}

QStringList Series(const TGrafico& g) {
  QStringList s;
  for (int k = 0; k < g.Count(); ++k) s << QString::fromStdString(g.getSerie(k)->getetiqueta());
  return s;
}

}  // namespace

class ChartsOfSeveralVariablesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theCommandsBuildTheirGraphsOrSayWhyNot_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("respuestas");
    QTest::addColumn<bool>("lote");
    // The options dialog's caption, empty for a command without one, and the item chosen
    // there, empty to cancel.
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("mensaje");
    const QString matriz = "ItemMatrizDeDiagramasDeDispersionSPlotM";
    const QString tituloMatriz = "&Matriz de diagramas de dispersión (SPlotM)";
    QTest::newRow("matriz") << matriz << tituloMatriz << QStringList{"A", "B", "C"} << false
                            << QString() << QString()
                            << QStringList{"A*B", "A*C", "B*A", "B*C", "C*A", "C*B"}
                            << int(stScatterPlotM) << QString();
    QTest::newRow("matriz de una variable")
        << matriz << tituloMatriz << QStringList{"A"} << false << QString() << QString()
        << QStringList{} << 0 << "Hace falta más de una variable para aplicar este procedimiento";
    const QString perfiles = "ItemDiagramaDePerfilesMultivariados";
    QTest::newRow("perfiles de cajas")
        << perfiles << "Perfiles multivariados" << QStringList{"A", "B", "C"} << true
        << "Perfiles multivariados"
        << "Gráfico de cajas (box-plot)" << QStringList{"a", "b"} << int(stBoxPlot) << QString();
    QTest::newRow("perfiles cancelados")
        << perfiles << "Perfiles multivariados" << QStringList{"A", "B"} << false
        << "Perfiles multivariados" << QString() << QStringList{} << 0 << QString();
    const QString apiladas = "ItemGraficoDeBarrasApiladas";
    QTest::newRow("barras apiladas")
        << apiladas << "Gráfico de barras apiladas" << QStringList{"A", "C"} << true
        << "Gráfico de barras apiladas"
        << "Apilar porcentajes" << QStringList{"A", "C"} << int(stStackBarPlot) << QString();
    QTest::newRow("barras apiladas canceladas")
        << apiladas << "Gráfico de barras apiladas" << QStringList{"A"} << false
        << "Gráfico de barras apiladas" << QString() << QStringList{} << 0 << QString();
  }

  void theCommandsBuildTheirGraphsOrSayWhyNot() {
    QFETCH(QString, item);
    QFETCH(QString, selector);
    QFETCH(QStringList, respuestas);
    QFETCH(bool, lote);
    QFETCH(QString, dialogo);
    QFETCH(QString, opcion);
    QFETCH(QStringList, series);
    QFETCH(int, tipo);
    QFETCH(QString, mensaje);
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      std::vector<std::function<void(QWidget&)>> pasos{Seleccionar(selector, respuestas, lote)};
      if (!dialogo.isEmpty()) pasos.push_back(Opciones(dialogo, opcion));
      const int agregados = Correr(ventana, item.toUtf8().constData(), pasos);
      const std::vector<std::string> mensajes = programa.ui.ui.Textos();
      if (series.isEmpty()) {
        QCOMPARE(agregados, 0);
        if (mensaje.isEmpty())
          QVERIFY(mensajes.empty());
        else
          QCOMPARE(mensajes, std::vector<std::string>{mensaje.toStdString()});
      } else {
        QCOMPARE(agregados, 1);
        QVERIFY(mensajes.empty());
        TGrafico* g = Graficos->GetGrafico(Graficos->Count() - 1);
        QVERIFY(GraphForm);
        QCOMPARE(G, g);
        QCOMPARE(Series(*g), series);
        QCOMPARE(int(g->getSerie(0)->FTipo), tipo);
        if (tipo == stStackBarPlot) {
          // R: 100 * prop.table(rowsum(cbind(A, C), Lote), 1): a 9.09, 90.91; b 40, 60.
          QCOMPARE(g->getSerie(0)->FSubTipo, 1);
          QCOMPARE(g->getSerie(0)->Item(0)->GetRotulo(), std::string("(9.1%)"));
          QCOMPARE(g->getSerie(1)->Item(1)->GetRotulo(), std::string("(60.0%)"));
        }
      }
    }
    QVERIFY(GraphForm == nullptr);
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana

QTEST_MAIN(corvana::ChartsOfSeveralVariablesRoadTest)
#include "charts_of_several_variables_road_widget_test.moc"
