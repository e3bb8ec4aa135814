// The find-points-by-label dialog: its texts and starting state, which controls the text box
// enables, the marking of the matching items of the selected, visible series (labels, colour,
// size), the undoing of a previous search, the new series, the hand-over of copied cells,
// Enter in the box, and the road from the tools window's series list by its key.
#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <functional>

#include "charts/palette.h"
#include "charts/point_label_matching.h"
#include "charts/ui/find_points_by_label_dialog.h"
#include "core/ui/name_entry_dialog.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::find_points_by_label_dialog_widget_test {

namespace {

using prueba::EscenaDeHerramientas;

const std::vector<std::string> kRotulos = {"Abeto", "roble", "pino", "Ceibo", "haya", "tala"};

// The graph window and the tools window on one graph of scatter series whose items carry
// the labels above; every row of the series list selected.
struct EscenaDeRotulos {
  explicit EscenaDeRotulos(const std::vector<std::string>& series = {"Norte", "Sur"}) {
    escena.Mostrar();
    g = escena.Llenar(series);
    for (int s = 0; s < g->Count(); ++s) {
      TSerie& serie = *g->getSerie(s);
      for (int i = serie.Count(); i < static_cast<int>(kRotulos.size()); ++i)
        prueba::Punto<TScatterplotItem>(serie, i + 1, 1.0);
      for (int i = 0; i < serie.Count(); ++i)
        serie.Item(i)->SetRotulo(kRotulos[static_cast<std::size_t>(i)]);
      serie.Update();
    }
    g->Show();
    Lista().selectAll();
  }
  QListWidget& Lista() const { return *escena.herramientas->LbSeries; }
  // The positions of the series' items whose labels show.
  std::vector<int> Visibles(int serie) const {
    std::vector<int> v;
    const TSerie& s = *g->getSerie(serie);
    for (int i = 0; i < s.Count(); ++i)
      if (s.Item(i)->Etiqueta().GetVisible()) v.push_back(i);
    return v;
  }

  prueba::CarpetaDeTrabajoDePrueba trabajo;
  prueba::PortapapelesDePrueba portapapeles;
  EscenaDeHerramientas escena;
  TGrafico* g = nullptr;
};

void Escribir(TIdentifcarPuntoPorRotulosDialog& d, const QString& texto) {
  d.Memo1->setPlainText(texto);
}
void MarcarMostrar(TIdentifcarPuntoPorRotulosDialog& d, bool marcado = true) {
  d.clOpciones->item(0)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Answers the next modal name dialog with the text, or cancels it; keeps the proposal.
void ResponderNombre(QString* propuesta, std::optional<QString> respuesta) {
  QTimer::singleShot(0, [=] {
    auto* d = qobject_cast<TIngresoNombre*>(QApplication::activeModalWidget());
    QVERIFY(d);
    *propuesta = d->Edit->text();
    if (respuesta) {
      d->Edit->setText(*respuesta);
      d->accept();
    } else {
      d->reject();
    }
  });
}

}  // namespace

class FindPointsByLabelDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void LosTextosYElEstadoInicial() {
    EscenaDeRotulos e;
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    QCOMPARE(d.windowTitle(), QStringLiteral("Identificar puntos buscando por rótulos"));
    QCOMPARE(d.RadioGroup1->title(), QStringLiteral("Criterio de selección"));
    const QStringList criterios = {"Comienza con", "Incluye", "No incluye", "Igual"};
    for (int c = 0; c < 4; ++c) QCOMPARE(d.Criterios->button(c)->text(), criterios[c]);
    QVERIFY(d.Criterios->button(crIgual)->isChecked());
    QCOMPARE(d.clOpciones->count(), 1);
    QCOMPARE(d.clOpciones->item(0)->text(), QStringLiteral("Mostrar rótulos"));
    QCOMPARE(d.btOcultarRotulos->text(), QStringLiteral("Ocultar rótulos"));
    QCOMPARE(d.btElegirColor->text(), QStringLiteral("Elegir color"));
    QCOMPARE(d.btActualizar->text(), QStringLiteral("Actualizar"));
    QCOMPARE(d.btGenerarSerie->text(), QStringLiteral("Generar nueva serie"));
    bool conTamanio = false;
    for (const QLabel* l : d.findChildren<QLabel*>())
      conTamanio |= l->text() == QStringLiteral("Tamaño") && l->buddy() == d.SpinEdit1;
    QVERIFY(conTamanio);
    QCOMPARE(d.SpinEdit1->minimum(), 2);
    QCOMPARE(d.SpinEdit1->maximum(), 100);
    QCOMPARE(d.SpinEdit1->value(), 2);
    for (QWidget* w : std::initializer_list<QWidget*>{d.RadioGroup1, d.SpinEdit1, d.btActualizar,
                                                      d.btElegirColor, d.btGenerarSerie})
      QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(!(d.clOpciones->item(0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(d.minimumWidth() >= 400);
    QVERIFY(d.minimumHeight() >= 376);
  }

  // Text in the box enables the option and the controls; a box of blanks only disables them
  // again and sets the size back to 2.
  void ElTextoHabilitaLosControles() {
    EscenaDeRotulos e;
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    Escribir(d, "pino");
    QVERIFY(d.clOpciones->item(0)->flags() & Qt::ItemIsEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{d.RadioGroup1, d.SpinEdit1, d.btActualizar,
                                                      d.btElegirColor})
      QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    d.SpinEdit1->setValue(7);
    Escribir(d, "  \n \t\n");
    QVERIFY(!(d.clOpciones->item(0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!d.btActualizar->isEnabled());
    QCOMPARE(d.SpinEdit1->value(), 2);
    // A box of blank lines applies nothing: its lines go, no label shows, nothing is drawn.
    const auto pasos = e.g->listaundofiles.size();
    d.btActualizarClick();
    QCOMPARE(d.Memo1->toPlainText(), QString());
    QVERIFY(e.Visibles(0).empty());
    QCOMPARE(e.g->listaundofiles.size(), pasos);
  }

  // Each criterion marks the labels of the matching items of every selected, visible series;
  // blank lines go at the first application.
  void CadaCriterioMuestraLosRotulosQueCoinciden() {
    EscenaDeRotulos e;
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    Escribir(d, "a\n\n   \nb  ");
    MarcarMostrar(d);
    QCOMPARE(d.Memo1->toPlainText(), QStringLiteral("a\nb  "));
    // "Igual" at creation: no label is a single letter.
    QVERIFY(e.Visibles(0).empty());
    QVERIFY(d.btGenerarSerie->isEnabled());
    const struct {
      TCriterioDeRotulo criterio;
      std::vector<int> visibles;
    } casos[] = {
        {crIncluye, {0, 1, 3, 4, 5}}, {crNoIncluye, {2}}, {crComienzaCon, {0}}, {crIgual, {}}};
    for (const auto& c : casos) {
      d.Criterios->button(c.criterio)->click();
      QCOMPARE(e.Visibles(0), c.visibles);
      QCOMPARE(e.Visibles(1), c.visibles);
      // The widget-free matching gives the same items.
      QCOMPARE(RotulosQueCoinciden(kRotulos, {"a", "b  "}, c.criterio), c.visibles);
    }
    // "Ocultar rótulos" hides every label of the selected series.
    d.Criterios->button(crIncluye)->click();
    d.btOcultarRotulosClick();
    QVERIFY(e.Visibles(0).empty());
    QVERIFY(e.Visibles(1).empty());
  }

  // Only selected, visible series are searched and changed.
  void LasSeriesOcultasONoElegidasQuedanComoEstaban() {
    EscenaDeRotulos e({"Norte", "Sur", "Este"});
    e.g->getSerie(1)->FVisible = false;
    e.Lista().item(2)->setSelected(false);
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    Escribir(d, "pino");
    MarcarMostrar(d);
    QCOMPARE(e.Visibles(0), std::vector<int>{2});
    QVERIFY(e.Visibles(1).empty());
    QVERIFY(e.Visibles(2).empty());
    QCOMPARE(d.CasosEncontrados().size(), std::size_t{3});
    QCOMPARE(d.CasosEncontrados()[1].Count(), 0);
    QCOMPARE(d.CasosEncontrados()[2].Count(), 0);
  }

  // A graph whose only series is hidden: nothing is searched.
  void LaUnicaSerieOcultaNoSeBusca() {
    EscenaDeRotulos sola({"Unica"});
    sola.g->getSerie(0)->FVisible = false;
    TIdentifcarPuntoPorRotulosDialog d2(*sola.g, sola.Lista());
    Escribir(d2, "pino");
    MarcarMostrar(d2);
    QCOMPARE(d2.CasosEncontrados()[0].Count(), 0);
    QVERIFY(sola.Visibles(0).empty());
  }

  // A chosen colour and size mark the found items; a new search first gives the items of the
  // last one their label, size and brush back.
  void ColorYTamanioSeDeshacenEnLaBusquedaSiguiente() {
    EscenaDeRotulos e({"Norte"});
    InstalarDialogoDeColor([](TColor) { return std::optional<TColor>(prueba::kAzul); });
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    TSerie& s = *e.g->getSerie(0);
    Escribir(d, "roble");
    MarcarMostrar(d);
    d.btElegirColor->click();
    TItemGrafico& roble = *s.Item(1);
    QVERIFY(roble.usomibrush);
    QCOMPARE(roble.MiBrushPropio().Color, prueba::kAzul);
    QCOMPARE(roble.FMiTamanio, s.FSize);
    d.SpinEdit1->setValue(5);
    QCOMPARE(roble.FMiTamanio, s.FSize + 5);
    // The colour lasted one application only: the size step gave the series' brush back.
    QVERIFY(!roble.usomibrush);
    QCOMPARE(roble.MiBrushPropio().Color, s.Fbrush.Color);

    d.btElegirColor->click();
    Escribir(d, "haya");
    d.btActualizar->click();
    QVERIFY(!roble.Etiqueta().GetVisible());
    QVERIFY(!roble.usomibrush);
    QCOMPARE(roble.FMiTamanio, s.FSize);
    QCOMPARE(e.Visibles(0), std::vector<int>{4});
    // Without a colour chosen the items take the palette's colour of the next series.
    QVERIFY(!s.Item(4)->usomibrush);
    InstalarDialogoDeColor({});
  }

  // The proposal names the criterion and the texts; a cancel changes nothing, a confirmation
  // makes one series per selected series and disables the button until the next application.
  void GenerarNuevaSerie() {
    EscenaDeRotulos e;
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    Escribir(d, "abeto\nceibo");
    MarcarMostrar(d);
    QString propuesta;
    ResponderNombre(&propuesta, std::nullopt);
    d.btGenerarSerie->click();
    QCOMPARE(propuesta, QStringLiteral("Igual: abeto ceibo"));
    QCOMPARE(e.g->Count(), 2);
    QVERIFY(d.btGenerarSerie->isEnabled());

    ResponderNombre(&propuesta, QStringLiteral("Elegidos"));
    d.btGenerarSerie->click();
    QCOMPARE(e.g->Count(), 4);
    for (int s = 2; s < 4; ++s) {
      QCOMPARE(e.g->Strings(s), std::string("Elegidos"));
      QCOMPARE(e.g->getSerie(s)->Count(), 2);
      QCOMPARE(e.g->getSerie(s)->Item(0)->GetRotulo(), std::string("Abeto"));
    }
    QVERIFY(!d.btGenerarSerie->isEnabled());
    // The next application makes no series and enables the button again.
    d.btActualizar->click();
    QCOMPARE(e.g->Count(), 4);
    QVERIFY(d.btGenerarSerie->isEnabled());
  }

  // Copied data-window cells become clipboard text when the dialog shows.
  void LasCeldasCopiadasPasanAlPortapapeles() {
    EscenaDeRotulos e;
    prueba::TablaDePrueba tabla(1, 2);
    TColumnaGrilla* columna = tabla->LeerColumnas(1);
    columna->setTipoDato(tdCategoria);
    columna->SetString(1, "pino");
    columna->SetString(2, "haya");
    columna->setcategoriasmodificadas(true);
    tabla->Setselection({1, 1, 1, 2});
    tabla->CopyToClipboard();
    QCOMPARE(GrillaCopiadaAlClipboard, tabla.tabla.get());
    QVERIFY(!e.portapapeles.texto);
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(!GrillaCopiadaAlClipboard);
    QCOMPARE(e.portapapeles.LeerTexto(), std::string("pino\r\nhaya\r\n"));
    d.close();
    GrillaCopiadaSeleccion = {};
  }

  // Enter in the box while the labels show searches again, so new lines count; without the
  // option it is a line break.
  void EnterEnElTextoActualiza() {
    EscenaDeRotulos e({"Norte"});
    TIdentifcarPuntoPorRotulosDialog d(*e.g, e.Lista());
    Escribir(d, "pino\nhaya");
    QTest::keyClick(d.Memo1, Qt::Key_Return);
    QVERIFY(e.Visibles(0).empty());
    QCOMPARE(d.Memo1->toPlainText().count('\n'), 2);
    Escribir(d, "pino");
    MarcarMostrar(d);
    QCOMPARE(e.Visibles(0), std::vector<int>{2});
    d.Memo1->appendPlainText(QStringLiteral("haya"));
    QCOMPARE(e.Visibles(0), std::vector<int>{2});
    QTest::keyClick(d.Memo1, Qt::Key_Return);
    QCOMPARE(e.Visibles(0), (std::vector<int>{2, 4}));
    QCOMPARE(d.Memo1->toPlainText(), QStringLiteral("pino\nhaya"));
  }

  // From the tools window: Ctrl+B on the series list opens the dialog for G; two labels and
  // "Mostrar rótulos" show exactly those items' labels, and closing redraws the graph.
  void ElCaminoDesdeLaListaDeSeries() {
    EscenaDeRotulos e({"Norte"});
    TGraphToolsForm& h = *e.escena.herramientas;
    h.LbSeries->setFocus();
    std::vector<int> visibles;
    std::size_t pasosAlCerrar = 0;
    bool abierto = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TIdentifcarPuntoPorRotulosDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      abierto = true;
      QTest::keyClicks(d->Memo1, QStringLiteral("tala"));
      QTest::keyClick(d->Memo1, Qt::Key_Return);
      QTest::keyClicks(d->Memo1, QStringLiteral("ROBLE"));
      d->clOpciones->item(0)->setCheckState(Qt::Checked);
      visibles = e.Visibles(0);
      pasosAlCerrar = e.g->listaundofiles.size();
      d->close();
    });
    QTest::keyClick(h.LbSeries, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(abierto);
    QCOMPARE(visibles, (std::vector<int>{1, 5}));
    QCOMPARE(e.Visibles(0), (std::vector<int>{1, 5}));
    QVERIFY(e.g->listaundofiles.size() > pasosAlCerrar);
    QVERIFY(!QApplication::activeModalWidget());
  }
};

}  // namespace corvana::find_points_by_label_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::find_points_by_label_dialog_widget_test::FindPointsByLabelDialogTest)
#include "find_points_by_label_dialog_widget_test.moc"
