// The histogram panel's controls bound to a histogram through the Qt adapters, offscreen:
// what binding shows, the limit boxes (a limit inside the data refused with its message and
// the extreme shown selected, a text that is no number taken as the extreme, a typed limit
// kept), the classes, kind and fit lists, the tools window's axis-limit fields after each
// change, and controls that outlive their series.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <memory>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/histogram.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_window.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::histogram_controls_widget_test {

namespace {

// The histogram panel: the controls under their names and their adapters.
struct Panel {
  // The pointers already hold bare widgets from their default initialisers when this body runs.
  // Parenting them to ventana hands over ownership, so Qt deletes them with the window and the
  // struct needs no destructor.
  Panel() {
    for (auto* w : {static_cast<QWidget*>(minimo), static_cast<QWidget*>(maximo),
                    static_cast<QWidget*>(clases), static_cast<QWidget*>(poligono),
                    static_cast<QWidget*>(ajustes), static_cast<QWidget*>(tipo),
                    static_cast<QWidget*>(bordes), static_cast<QWidget*>(cuerpo),
                    static_cast<QWidget*>(marcas)})
      w->setParent(&ventana);
    minimo->setObjectName("EdHistogramaLimiteInferior");
    maximo->setObjectName("EdHistogramaLimiteSuperior");
    clases->setObjectName("seHistogramaNclass");
    // The range has to reach every class count a test sets or steps to. QSpinBox clamps silently,
    // so a value above 40 would show as 40.
    clases->setRange(1, 40);
    poligono->setObjectName("cbHistogramaPoligonodeFrecuencias");
    ajustes->setObjectName("CboBoxHistogramasAjustes");
    tipo->setObjectName("ComboBoxHistogramasTipo");
    // The order of the entries matters, because the tests compare the list's current index with
    // HistogramaTipo values such as htRelativa. The fits list gets no entries here: binding has to
    // fill it.
    for (const char* t :
         {"Frec. abs.", "Frec. rel.", "Frec. abs. acum", "Frec. rel. acum", "Densidad"})
      tipo->addItem(t);
    bordes->setObjectName("cbHistogramasSeparadores");
    cuerpo->setObjectName("cbHistogramaCuerpoVisible");
    marcas->setObjectName("cbHistogramasMarcasDeClase");
  }
  // Hands the histogram the adapters' addresses rather than the Qt widgets. From then on an edit
  // in a widget reaches the series through its adapter.
  void Enlazar(THistograma& h) {
    h.SetSeNclass(&aClases);
    h.SetEdMinimo(&aMinimo);
    h.SetEdMaximo(&aMaximo);
    h.SetcbPoligono(&aPoligono);
    h.SetcbCuerpovisible(&aCuerpo);
    h.Setcomboajustes(&aAjustes);
    h.SetComboBoxTipo(&aTipo);
    h.SetcbSeparadores(&aBordes);
    h.SetCbMarcasDeClase(&aMarcas);
  }
  // setText alone emits neither returnPressed nor editingFinished. The Return key ends the edit
  // the way a user would.
  static void Escribir(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
    QTest::keyClick(caja, Qt::Key_Return);
  }

  QWidget ventana;
  QLineEdit* minimo = new QLineEdit;
  QLineEdit* maximo = new QLineEdit;
  QSpinBox* clases = new QSpinBox;
  QCheckBox* poligono = new QCheckBox;
  QComboBox* ajustes = new QComboBox;
  QComboBox* tipo = new QComboBox;
  QCheckBox* bordes = new QCheckBox;
  QCheckBox* cuerpo = new QCheckBox;
  QCheckBox* marcas = new QCheckBox;
  // The adapters are built from the widget pointers, so they must stay declared after them.
  // Members are destroyed in reverse order, so the adapters go first and ventana deletes the
  // widgets last.
  EdicionQt aMinimo{minimo}, aMaximo{maximo};
  NumericoQt aClases{clases};
  MarcaQt aPoligono{poligono}, aBordes{bordes}, aCuerpo{cuerpo}, aMarcas{marcas};
  ListaQt aAjustes{ajustes}, aTipo{tipo};
};

using Coleccion = prueba::ColeccionDeGraficosVacia;

// One histogram of 4.5 .. 15.5 in 9 classes, in the collection, on the graph window.
struct Escena {
  // Builds the graph and its series, moves both into the collection and keeps plain pointers to
  // them. Those pointers own nothing and dangle once the graph is deleted.
  Escena() {
    auto g = std::make_unique<TGrafico>();
    auto serie = std::make_unique<THistograma>(g.get());
    serie->SetTipo(sthistograma);
    // Values are stored from index 1. The 23 of them run from 4.5 + 0.5 * 0 = 4.5 to 4.5 + 0.5 *
    // 22 = 15.5, the extremes the limit boxes are expected to show.
    for (int i = 0; i <= 22; ++i) serie->Y.Setvalue(i + 1, 4.5 + 0.5 * i);
    serie->nclass = 9;
    serie->cuerpovisible = true;
    serie->execute();
    // The pointer is taken before the move, which leaves serie empty.
    h = serie.get();
    g->AddSerie(std::move(serie));
    grafico = Graficos->AddGrafico(std::move(g));
    // The class count is set and computed again now that the graph belongs to the collection, so
    // each test starts from a table made in that state.
    h->nclass = 9;
    h->execute();
  }
  QString Herramienta(const char* nombre) { return herramientas.C<QLineEdit>(nombre)->text(); }
  // Writes the expected number with the point that punto sets as separator, so it can be compared
  // as text with a field of the tools window.
  static QString General(double x) {
    return QString::fromStdString(RtlFormat::EscribirGeneral(x, '.'));
  }

  // Declaration order is construction order: the message recorder, the separator and the empty
  // collection exist before the constructor body adds a graph, and the panel is the first to be
  // destroyed.
  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  Coleccion coleccion;
  prueba::HerramientasDePrueba herramientas;
  TGraphForm ventana;
  TGrafico* grafico = nullptr;
  THistograma* h = nullptr;
  Panel panel;
};

}  // namespace

// Every slot builds its own Escena, so limits, messages and class counts don't carry over from one
// test to the next; only the working folder is shared.
class HistogramControlsTest : public QObject {
  Q_OBJECT

  // The graphs these windows draw take undo snapshots.
  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  void bindingShowsTheSeriesAndChangesNothing() {
    Escena e;
    // The fields are set directly, with no execute() after them, so the table stays one of
    // absolute counts. A control that wrote back while being filled would recompute it as
    // relative.
    e.h->HistogramaTipo = htRelativa;
    e.h->FAjuste = ajGumbel;
    e.panel.Enlazar(*e.h);
    QCOMPARE(e.panel.clases->value(), 9);
    QCOMPARE(e.panel.minimo->text(), QString("4.5"));
    QCOMPARE(e.panel.maximo->text(), QString("15.5"));
    QCOMPARE(e.panel.ajustes->count(), 8);
    QCOMPARE(e.panel.ajustes->itemText(2), QString("Chi cuadrado"));
    QCOMPARE(e.panel.ajustes->itemText(7), QString("Gama"));
    QCOMPARE(e.panel.ajustes->currentIndex(), int(ajGumbel));
    QCOMPARE(e.panel.tipo->currentIndex(), int(htRelativa));
    QVERIFY(e.panel.cuerpo->isChecked());
    QVERIFY(e.panel.bordes->isChecked());
    QVERIFY(e.panel.marcas->isChecked());
    QVERIFY(!e.panel.poligono->isChecked());
    // Filling the controls wrote nothing back: the table is still of absolute counts.
    QCOMPARE(e.h->HistogramaTipo, int(htRelativa));
    // Item(1) is matched with row 2 of the table F, one row further on.
    QCOMPARE(e.h->Item(1)->GetYY(), e.h->F.Getvalue(2, hcFrecuenciaAbsoluta));
    QVERIFY(e.ui.ui.mensajes.empty());
  }

  void aLimitInsideTheDataIsRefusedAndTheTableRecomputed() {
    Escena e;
    e.panel.Enlazar(*e.h);
    // The classes box changes without applying, so the refused limit's recomputation shows.
    e.panel.clases->blockSignals(true);
    e.panel.clases->setValue(4);
    e.panel.clases->blockSignals(false);
    // 5 lies above the smallest value, 4.5, so as a minimum it would cut off data.
    Panel::Escribir(e.panel.minimo, "5");
    QCOMPARE(e.ui.ui.Textos(),
             std::vector<std::string>{"El mínimo no puede ser mayor que el menor de los datos"});
    QCOMPARE(e.panel.minimo->text(), QString("4.5"));
    QCOMPARE(e.panel.minimo->selectedText(), QString("4.5"));
    // The 4.5 put in the box is only shown. The refused entry stores no limit, unlike a text that
    // is no number, which stores the extreme.
    QCOMPARE(e.h->FLimiteInferior, MissingValue);
    // The recomputation read the 4 from the box; nclass comes out two higher than the box, 4 + 2 =
    // 6.
    QCOMPARE(e.h->nclass, 6);

    // A valid maximum goes first, so the refusal of 15 can be seen to keep the stored 20 while the
    // box shows the data's 15.5.
    Panel::Escribir(e.panel.maximo, "20");
    QCOMPARE(e.h->FLimiteSuperior, 20.0);
    Panel::Escribir(e.panel.maximo, "15");
    // The messages accumulate: one from the minimum, one from this maximum, none from the accepted
    // 20.
    QCOMPARE(e.ui.ui.Textos().size(), std::size_t(2));
    QCOMPARE(e.ui.ui.Textos().back(),
             std::string("El máximo no puede ser menor que el mayor de los datos"));
    QCOMPARE(e.panel.maximo->text(), QString("15.5"));
    QCOMPARE(e.panel.maximo->selectedText(), QString("15.5"));
    QCOMPARE(e.h->FLimiteSuperior, 20.0);
  }

  void typedLimitsAreKeptAndTheToolsWindowShowsTheNewAxes() {
    Escena e;
    e.panel.Enlazar(*e.h);
    // The other decimal separator is repaired; the maximum itself is within the data.
    Panel::Escribir(e.panel.minimo, "2,5");
    QVERIFY(e.ui.ui.mensajes.empty());
    QCOMPARE(e.h->FLimiteInferior, 2.5);
    QCOMPARE(e.panel.minimo->text(), QString("2.5"));
    QCOMPARE(e.h->F.Getvalue(2, hcLimiteInferior), 2.5);
    const TEjeX& ejeX = *e.grafico->coordenadas->EjeX;
    const TEjeY& ejeY = e.grafico->coordenadas->PrimerEjeY();
    // The X axis starts half a class width before the lower limit, and line by line the tools
    // window must show the same figures as the axes.
    QCOMPARE(ejeX.FMin, 2.5 - e.h->d / 2);
    QCOMPARE(e.Herramienta("edEjeXMin"), Escena::General(ejeX.FMin));
    QCOMPARE(e.Herramienta("edEjeXMax"), Escena::General(ejeX.FMax));
    QCOMPARE(e.Herramienta("edEjeYMin"), QString("0"));
    QCOMPARE(e.Herramienta("edEjeYMax"), Escena::General(ejeY.FMax));

    // A text that is no number: the data's extreme, silently.
    Panel::Escribir(e.panel.minimo, "abc");
    QVERIFY(e.ui.ui.mensajes.empty());
    QCOMPARE(e.h->FLimiteInferior, 4.5);
    QCOMPARE(e.panel.minimo->text(), QString("4.5"));
    Panel::Escribir(e.panel.maximo, "20");
    QCOMPARE(e.h->FLimiteSuperior, 20.0);
    // The width d is read after the new limit has been applied, because the axis end, 20 + d / 2,
    // depends on the recomputed table.
    QCOMPARE(e.Herramienta("edEjeXMax"), Escena::General(20 + e.h->d / 2));
  }

  // The steps build on one another in a single scene, so their order matters: the tick count
  // checked later depends on the classes set first.
  void theListsChecksAndClassesApplyAtOnce() {
    Escena e;
    e.panel.Enlazar(*e.h);
    e.h->estimacionmaximoverosimil = true;
    QTest::keyClick(e.panel.clases, Qt::Key_Up);
    // The key takes the box from 9 to 10, and nclass is again two more: 12.
    QCOMPARE(e.h->nclass, 12);
    QTest::keyClick(e.panel.tipo, Qt::Key_Down);
    QCOMPARE(e.h->HistogramaTipo, int(htRelativa));
    QCOMPARE(e.h->Item(1)->GetYY(), e.h->F.Getvalue(2, hcFrecuenciaRelativa));
    // Another fit asks for new estimates, which the drawing makes and names.
    QTest::keyClick(e.panel.ajustes, Qt::Key_Down);
    QCOMPARE(e.h->FAjuste, int(ajNormal));
    // "Ajuste: Normal" is 14 characters long, so whatever follows it in the subtitle is left out
    // of the comparison.
    QCOMPARE(QString::fromStdString(e.grafico->SubTitulo->FText).left(14),
             QString("Ajuste: Normal"));
    // click() toggles. The polygon box starts unchecked and is turned on, while the three boxes
    // clicked after it start checked and are turned off.
    e.panel.poligono->click();
    QVERIFY(e.h->poligono && e.h->FConnector.FVisible);
    e.panel.marcas->click();
    QVERIFY(!e.h->MarcasDeClase);
    // With the class marks off, the ticks are one more than nclass: 12 + 1 = 13.
    QCOMPARE(e.grafico->coordenadas->EjeX->FTicks, 13);
    e.panel.bordes->click();
    QVERIFY(!e.h->Fseparadores && !e.h->FBordeCuerpoVisible);
    e.panel.cuerpo->click();
    QVERIFY(!e.h->cuerpovisible && !e.h->FRellenoCuerpoVisible);
  }

  void controlsThatOutliveTheirSeriesDoNothing() {
    Escena e;
    e.panel.Enlazar(*e.h);
    // Deleting the graph destroys its series too, so e.h and e.grafico must not be read from here
    // on. What remains to check is that the controls can still be used and no message appears.
    Graficos->deleteGrafico(e.grafico);
    Panel::Escribir(e.panel.minimo, "1");
    QTest::keyClick(e.panel.clases, Qt::Key_Up);
    e.panel.poligono->click();
    QVERIFY(e.ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::histogram_controls_widget_test

// The class is declared in a .cpp with Q_OBJECT, so its moc output has to be included here, after
// the full definition.
CORVANA_WIDGET_TEST(corvana::histogram_controls_widget_test::HistogramControlsTest)
#include "histogram_controls_widget_test.moc"
