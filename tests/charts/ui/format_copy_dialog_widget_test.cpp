// The format-copy dialog (its texts and defaults, the options it edits, the lists of
// followers and the arrows between them) and the graph window's format commands down to the
// tools window's lock of the inherited controls.
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include "charts/format_copy.h"
#include "charts/graph_collection.h"
#include "charts/ui/format_copy_dialog.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::format_copy_dialog_widget_test {

namespace {

using prueba::EscenaDeHerramientas;

// Graphs 0 .. n-1 of an empty collection, each with one series.
void LlenarColeccion(int n) {
  for (int i = 0; i < n; ++i) prueba::AgregarGrafico("g" + std::to_string(i), {"s"});
}

// Reads the texts in row order, so comparing the result checks the sorting of a list as well as
// its contents. It is a snapshot: call it again after each change.
QStringList Entradas(const QListWidget& lista) {
  QStringList entradas;
  for (int i = 0; i < lista.count(); ++i) entradas << lista.item(i)->text();
  return entradas;
}

// Sets every row one way or the other, so an earlier selection does not survive. Texts match
// whole, so "1" leaves "10" alone, and a text with no row is ignored.
void Elegir(QListWidget& lista, const QStringList& entradas) {
  for (int i = 0; i < lista.count(); ++i)
    lista.item(i)->setSelected(entradas.contains(lista.item(i)->text()));
}

// Gives the first action whose text matches exactly, or null. The tests use the result at once, so
// they emit the main menu's aboutToShow before looking an entry up.
QAction* ItemDe(const QMenu& menu, const QString& texto) {
  for (QAction* a : menu.actions())
    if (a->text() == texto) return a;
  return nullptr;
}

}  // namespace

// Each slot builds its own collection or scene as a local, so no subscription carries over to the
// next one, even when a failed check returns early. Only the working folder is shared, as a member
// that outlives them all.
class FormatCopyDialogTest : public QObject {
  Q_OBJECT

  // The graphs these windows draw take undo snapshots.
  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  void losTextosYLosValoresIniciales() {
    prueba::ColeccionDeGraficosVacia coleccion;
    LlenarColeccion(3);
    TGrafico& g = *Graficos->GetGrafico(2);
    TFormatodeGraficoDlg d(g);
    QCOMPARE(d.windowTitle(), QStringLiteral("Gráficos: Preferencias de subscripción"));
    QCOMPARE(d.PageControl1->count(), 2);
    QCOMPARE(d.PageControl1->tabText(0), QStringLiteral("Opciones"));
    QCOMPARE(d.PageControl1->tabText(1), QStringLiteral("Subscriptores"));
    QCOMPARE(d.GroupBoxEjeX->title(), QStringLiteral("Eje X - Copiar....."));
    QCOMPARE(d.GroupBoxEjeY->title(), QStringLiteral("Eje Y- Copiar....."));
    QCOMPARE(d.GroupBoxLeyendas->title(), QStringLiteral("Leyendas"));
    QCOMPARE(d.GroupBoxTitulo->title(), QStringLiteral("Título"));
    // The name serves twice, as the widget's object name and as the key given to Opcion; the flag
    // is the default state on a new graph.
    struct Casilla {
      const char* nombre;
      const char* texto;
      bool marcada;
    };
    // Both axes share the same defaults: label text and limits are off, decimals, ticks and
    // attributes are on. Names are matched case-sensitively, so the mix of "cb" and "Cb" has to
    // stay as the widgets have it.
    const Casilla casillas[] = {
        {"cbEjeX_Etiqueta", "Etiqueta", false},
        {"CbEjeX_Minimo", "Mínimo", false},
        {"CbEjeX_Maximo", "Máximo", false},
        {"CbEjeX_Decimales", "Decimales", true},
        {"CbEjeX_Ticks", "Ticks", true},
        {"CbEjeX_AtribEtiqueta", "Atributos de la etiqueta", true},
        {"CbEjeX_AtribEscala", "Atributos de la escala", true},
        {"CbEjeX_AtribEje", "Atributos del eje", true},
        {"CbEjeY_Etiqueta", "Etiqueta", false},
        {"CbEjeY_Minimo", "Mínimo", false},
        {"CbEjeY_Maximo", "Máximo", false},
        {"CbEjeY_Decimales", "Decimales", true},
        {"CbEjeY_Ticks", "Ticks", true},
        {"CbEjeY_AtribEtiqueta", "Atributos de la etiqueta", true},
        {"CbEjeY_AtribEscala", "Atributos de la escala", true},
        {"CbEjeY_AtribEje", "Atributos del eje", true},
        {"cbLeyendaPosicon", "Posición", true},
        {"cbLeyendaNroColumnas", "Numero de columnas", false},
        {"CbLeyendaAtribGenerales", "Atributos generales", true},
        {"CbTituloAtribGenerales", "Atributos generales", true},
        {"cbTituloEtiqueta", "Etiqueta", false},
        {"CbTituloPosicion", "Posición", false},
    };
    for (const Casilla& c : casillas) {
      auto* casilla = d.findChild<QCheckBox*>(QString::fromLatin1(c.nombre));
      // Both lookups must reach the same widget. The name is passed as the failure message because
      // the loop would otherwise not tell which row failed.
      QVERIFY2(casilla && casilla == d.Opcion(c.nombre), c.nombre);
      QCOMPARE(casilla->text(), QString::fromUtf8(c.texto));
      QVERIFY2(casilla->isChecked() == c.marcada, c.nombre);
    }
    QCOMPARE(d.rgAtributosdeSeries->title(), QStringLiteral("Copiar atributos de la serie"));
    QCOMPARE(d.AtributosdeSeries->button(0)->text(), QStringLiteral("No"));
    // The two spaces are part of the expected text.
    QCOMPARE(d.AtributosdeSeries->button(1)->text(), QStringLiteral("por  nombres"));
    QCOMPARE(d.AtributosdeSeries->button(2)->text(), QStringLiteral("por orden"));
    QCOMPARE(d.AtributosdeSeries->checkedId(), 0);
    QCOMPARE(d.Label1->text(), QStringLiteral("Gráficos sin subscripción de formato"));
    QCOMPARE(d.Label2->text(), QStringLiteral("Gráficos subcriptos al gráfico"));
    // The label holds this initial text until the dialog is shown, so the check has to come before
    // show().
    QCOMPARE(d.LabelIndice->text(), QStringLiteral("01"));
    QCOMPARE(d.ListBox1->selectionMode(), QAbstractItemView::MultiSelection);
    QCOMPARE(d.ListBox2->selectionMode(), QAbstractItemView::MultiSelection);
    QCOMPARE(d.OKBtn->text(), QStringLiteral("Aceptar"));
    QCOMPARE(d.CancelBtn->text(), QStringLiteral("Cancelar"));
    QCOMPARE(d.HelpBtn->text(), QStringLiteral("Ayuda"));
    // Showing names the graph's index.
    d.show();
    QCOMPARE(d.LabelIndice->text(), QStringLiteral("2"));
  }

  // The options are written to the graph on each click, not on accepting. The first dialog is
  // destroyed before the second is built, so what the second shows can only have come from the
  // graph.
  void lasCasillasYLaEleccionCambianLasOpcionesDelGraficoAlInstante() {
    prueba::ColeccionDeGraficosVacia coleccion;
    LlenarColeccion(1);
    TGrafico& g = *Graficos->GetGrafico(0);
    {
      TFormatodeGraficoDlg d(g);
      // By default the minimum is off and the decimals are on, so one click on each covers both
      // switching on and switching off.
      d.Opcion("CbEjeX_Minimo")->click();
      d.Opcion("CbEjeX_Decimales")->click();
      d.AtributosdeSeries->button(2)->click();
      QVERIFY(g.HerenciadeFormato.Marcada("CbEjeX_Minimo"));
      QVERIFY(!g.HerenciadeFormato.Marcada("CbEjeX_Decimales"));
      QCOMPARE(g.HerenciadeFormato.rgAtributosdeSeries, 2);
      d.CancelBtn->click();
    }
    // Cancelling keeps them, and the next dialog shows them.
    TFormatodeGraficoDlg otro(g);
    QVERIFY(otro.Opcion("CbEjeX_Minimo")->isChecked());
    QVERIFY(!otro.Opcion("CbEjeX_Decimales")->isChecked());
    QCOMPARE(otro.AtributosdeSeries->checkedId(), 2);
  }

  // Runs the whole scenario once per arrow, each time on a fresh collection: the two arrows are
  // expected to do the same, whichever way they point.
  void laPaginaDeSubscriptoresListaYMueveSeguidores() {
    for (const char* flecha : {"UpDown1Arriba", "UpDown1Abajo"}) {
      prueba::ColeccionDeGraficosVacia coleccion;
      // Twelve graphs give two-digit indices, which is what tells text order ("10" before "2")
      // from numeric order.
      LlenarColeccion(12);
      TGrafico* g = Graficos->GetGrafico(3);
      const auto grafico = [](int i) { return Graficos->GetGrafico(i); };
      // Of the indices 0 to 11, the left list loses 3 (the graph itself), 5 (its follower, listed
      // on the right) and 7 (follower of graph 0, in neither list), which leaves nine.
      grafico(5)->SubsCribirAlFormatoDe(g);
      grafico(7)->SubsCribirAlFormatoDe(grafico(0));
      TFormatodeGraficoDlg d(*g);
      d.show();
      QCOMPARE(d.LabelIndice->text(), QStringLiteral("3"));
      // Sorted as text; neither the graph itself nor a follower of another graph.
      QCOMPARE(Entradas(*d.ListBox1), QStringList({"0", "1", "10", "11", "2", "4", "6", "8", "9"}));
      QCOMPARE(Entradas(*d.ListBox2), QStringList({"5"}));

      // Both lists are selected before the press, so one click exercises both halves. The
      // selection of "10" and "2" must survive the press, although "5" joins that list in between.
      Elegir(*d.ListBox2, {"5"});
      Elegir(*d.ListBox1, {"10", "2"});
      auto* boton = d.findChild<QToolButton*>(QString::fromLatin1(flecha));
      QVERIFY(boton);
      // The press releases the selected followers at once.
      QTest::mousePress(boton, Qt::LeftButton);
      // FEditorDeFormato points to the graph being followed; null means that the graph follows
      // none.
      QCOMPARE(grafico(5)->FEditorDeFormato, nullptr);
      QVERIFY(Entradas(*d.ListBox1).contains("5"));
      QVERIFY(Entradas(*d.ListBox2).isEmpty());
      // The release subscribes the graphs selected on the left.
      QTest::mouseRelease(boton, Qt::LeftButton);
      QCOMPARE(grafico(10)->FEditorDeFormato, g);
      QCOMPARE(grafico(2)->FEditorDeFormato, g);
      // The order counts in this comparison: 10 comes before 2, as in the list's rows and not as
      // in the indices.
      QCOMPARE(SeguidoresDeFormato(*g), (std::vector<TGrafico*>{grafico(10), grafico(2)}));
      QCOMPARE(Entradas(*d.ListBox2), QStringList({"10", "2"}));
      // Nine entries, plus the released "5", minus "10" and "2", give eight. "5" stays here
      // because it came in unselected, so the release did not subscribe it again.
      QCOMPARE(Entradas(*d.ListBox1), QStringList({"0", "1", "11", "4", "5", "6", "8", "9"}));
      // Cancel only closes: the changes stay.
      d.CancelBtn->click();
      QVERIFY(!d.isVisible());
      QCOMPARE(grafico(10)->FEditorDeFormato, g);
      QCOMPARE(grafico(7)->FEditorDeFormato, grafico(0));
    }
  }

  void elMenuHabilitaLosItemsDeFormatoSegunLosEnlaces() {
    EscenaDeHerramientas e;
    for (int i = 0; i < 3; ++i) e.Llenar({"s"});
    TGraphForm& w = *e.grafica;
    TGrafico* g = G;
    QCOMPARE(g, Graficos->GetGrafico(2));
    // "seguido" means that another graph follows G, "seguidor" that G follows another one.
    struct Caso {
      const char* nombre;
      bool seguido, seguidor;
      bool copiar, subscribir, cancelar, preferencias;
    };
    // A free graph has nothing to cancel. A followed one may neither copy nor subscribe, and keeps
    // only its preferences. A follower may change or cancel its subscription, but not copy or edit
    // preferences.
    const Caso casos[] = {
        {"libre", false, false, true, true, false, true},
        {"seguido", true, false, false, false, false, true},
        {"seguidor", false, true, false, true, true, false},
    };
    for (const Caso& c : casos) {
      // The rows share one graph, so the links of the previous row must go first; otherwise
      // "seguidor" would start with graph 1 still following G.
      g->CancelarSubscripciones();
      if (c.seguido) Graficos->GetGrafico(1)->SubsCribirAlFormatoDe(g);
      if (c.seguidor) g->SubsCribirAlFormatoDe(Graficos->GetGrafico(0));
      // Emitting the signal by hand makes the menu update its items without opening a popup.
      emit w.MainGraphPopUpMenu->aboutToShow();
      // A submenu's entry in its parent menu is its menuAction(), so that is where the enabled
      // state is read.
      QVERIFY2(w.CopiarFormatodelGrafico1->menuAction()->isEnabled() == c.copiar, c.nombre);
      QVERIFY2(w.Subscribiralformatodelgrafico1->menuAction()->isEnabled() == c.subscribir,
               c.nombre);
      QVERIFY2(w.ItemCancelarsubscripciondeformato->isEnabled() == c.cancelar, c.nombre);
      QVERIFY2(w.ItemPreferenciasdecopiaysubscripcion->isEnabled() == c.preferencias, c.nombre);
    }
    // Copy lists every graph; subscribe those that follow nothing and are not G, the one G
    // follows checked.
    g->CancelarSubscripciones();
    g->SubsCribirAlFormatoDe(Graficos->GetGrafico(0));
    emit w.MainGraphPopUpMenu->aboutToShow();
    QStringList copiar, subscribir;
    for (QAction* a : w.CopiarFormatodelGrafico1->actions()) copiar << a->text();
    for (QAction* a : w.Subscribiralformatodelgrafico1->actions()) subscribir << a->text();
    QCOMPARE(copiar, QStringList({"0", "1", "2"}));
    QCOMPARE(subscribir, QStringList({"0", "1"}));
    QVERIFY(ItemDe(*w.Subscribiralformatodelgrafico1, "0")->isChecked());
    QVERIFY(!ItemDe(*w.Subscribiralformatodelgrafico1, "1")->isChecked());
    g->CancelarSubscripciones();
  }

  void lasOrdenesDeFormatoDesdeElMenuHastaLasHerramientas() {
    EscenaDeHerramientas e;
    e.Mostrar();
    for (int i = 0; i < 3; ++i) e.Llenar({"s"});
    TGraphForm& w = *e.grafica;
    TGrafico* g = G;
    // Two different colours let the later checks on FColor tell which graph the format came from.
    Graficos->GetGrafico(1)->FColor = 0x00FF00;
    Graficos->GetGrafico(0)->FColor = 0x0000FF;
    QCOMPARE(w.CopiarFormatodelGrafico1->menuAction()->text(),
             QStringLiteral("Copiar formato desde..."));
    QCOMPARE(w.Subscribiralformatodelgrafico1->menuAction()->text(),
             QStringLiteral("Subscribir al formato del gráfico..."));
    QCOMPARE(w.ItemCancelarsubscripciondeformato->text(), QStringLiteral("Cancelar subscripción"));
    QCOMPARE(w.ItemPreferenciasdecopiaysubscripcion->text(),
             QStringLiteral("Preferencias para la copia y subscripción de formatos"));
    QVERIFY(w.MainGraphPopUpMenu->actions().contains(w.CopiarFormatodelGrafico1->menuAction()));

    // Copy once from graph 1.
    emit w.MainGraphPopUpMenu->aboutToShow();
    ItemDe(*w.CopiarFormatodelGrafico1, "1")->trigger();
    // The copy changes the current graph in place: G stays the same and no subscription is left
    // behind.
    QCOMPARE(G, g);
    QCOMPARE(g->FColor, TColor(0x00FF00));
    QCOMPARE(g->FEditorDeFormato, nullptr);
    QWidget& h = *e.herramientas;
    // A name without a widget also counts as disabled. The same three names are therefore checked
    // as enabled once the subscription ends, which proves that they are found.
    const auto habilitado = [&h](const char* nombre) {
      QWidget* control = h.findChild<QWidget*>(QString::fromLatin1(nombre));
      return control && control->isEnabled();
    };
    QVERIFY(habilitado("cbTituloVisible"));

    // Follow graph 0: drawn with its format, its inherited controls locked.
    emit w.MainGraphPopUpMenu->aboutToShow();
    ItemDe(*w.Subscribiralformatodelgrafico1, "0")->trigger();
    QCOMPARE(g->FEditorDeFormato, Graficos->GetGrafico(0));
    QCOMPARE(g->FColor, TColor(0x0000FF));
    for (const char* bloqueado : {"cbTituloVisible", "SbTituloFuente", "cbEjeXVisible"})
      QVERIFY2(!habilitado(bloqueado), bloqueado);
    // Following locks only part of the window: the title's edit box and the series list stay
    // enabled.
    QVERIFY(habilitado("edTitulo"));
    QVERIFY(habilitado("LbSeries"));

    // Stop following: everything enabled again.
    emit w.MainGraphPopUpMenu->aboutToShow();
    w.ItemCancelarsubscripciondeformato->trigger();
    QCOMPARE(g->FEditorDeFormato, nullptr);
    QVERIFY(SeguidoresDeFormato(*Graficos->GetGrafico(0)).empty());
    for (const char* libre : {"cbTituloVisible", "SbTituloFuente", "cbEjeXVisible"})
      QVERIFY2(habilitado(libre), libre);

    // The preferences: G's dialog, modal.
    QString indice;
    bool modal = false;
    // The timer has to be set before the trigger, which does not return while the modal dialog is
    // open; it fires inside the dialog's own event loop. Clicking OK there ends that loop, and
    // "modal" stays false if no such dialog came up.
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<TFormatodeGraficoDlg*>(QApplication::activeModalWidget());
      if (!d) return;
      modal = true;
      indice = d->LabelIndice->text();
      d->OKBtn->click();
    });
    // The preferences item was disabled while G followed graph 0, and a disabled action does not
    // trigger, so the menu must be refreshed after the cancellation.
    emit w.MainGraphPopUpMenu->aboutToShow();
    w.ItemPreferenciasdecopiaysubscripcion->trigger();
    QVERIFY(modal);
    QCOMPARE(indice, QStringLiteral("2"));
  }
};

}  // namespace corvana::format_copy_dialog_widget_test

// The macro stands outside the namespace, hence the full name. The moc include after it is needed
// because a Q_OBJECT class is defined in a source file and not in a header.
CORVANA_WIDGET_TEST(corvana::format_copy_dialog_widget_test::FormatCopyDialogTest)
#include "format_copy_dialog_widget_test.moc"
