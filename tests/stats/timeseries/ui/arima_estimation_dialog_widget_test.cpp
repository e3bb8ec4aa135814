// The ARIMA estimation dialog offscreen: its operator and the defaults of both pages; the
// preparation on the same and on another table; the model kinds with their pictures and
// seasonal controls; the starting-value columns; the grid keys; the variance check; and a run
// of two partitions that shows the dialog once and writes one report per partition.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/timeseries/ui/arima_estimation_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/timeseries/time_series_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::arima_estimation_dialog_widget_test {

// lh in column 1 (its mean 2.4 rounds to 2), and in column 2 the partitions a and b of 24
// records each.
struct BancoARIMA {
  // Fills the table, makes it the current one through lastdata and hands it with the selector to
  // the operator. The operator receives the addresses of members of this object, so runs must take
  // place while the object lives.
  explicit BancoARIMA(TOperGen& metodo, bool particiones = false) : tabla{3, 48} {
    std::vector<std::string> y, sitio;
    for (double v : prueba::referencia_series::kLh) {
      y.push_back(std::to_string(v));
      // The size is read after push_back, so the 24th value still gets "a" and the 25th is the
      // first "b".
      sitio.push_back(y.size() <= 24 ? "a" : "b");
    }
    prueba::LlenarColumna(*tabla, 1, tdReal, y);
    tabla->GrabarEtiqueta(1, "lh");
    prueba::LlenarColumna(*tabla, 2, tdCategoria, sitio);
    tabla->GrabarEtiqueta(2, "sitio");
    tabla->GrabarNroRegistros(48);
    lastdata = tabla.tabla.get();
    s.roles = {{TCajaDeRol::Y, {"lh"}}};
    // Without this role the 48 records form a single run; with it the operator works through two
    // partitions.
    if (particiones) s.roles.push_back({TCajaDeRol::By, {"sitio"}});
    metodo.setFuenteDatos(tabla.tabla.get());
    metodo.SetSelector(&s);
  }
  // lastdata lives outside this object and would otherwise keep pointing to a destroyed table.
  ~BancoARIMA() { lastdata = nullptr; }
  // A copy would not be the object whose addresses the operator and lastdata hold, and its
  // destructor would reset lastdata while the first is still in use.
  BancoARIMA(const BancoARIMA&) = delete;
  BancoARIMA& operator=(const BancoARIMA&) = delete;

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  // Built before the constructor body runs, so the decimal point is in force when the cells are
  // filled with the text of std::to_string.
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
};

QString Celda(const QTableWidget* g, int fila, int columna) {
  // QTableWidget returns null for a cell that never received an item. Such a cell reads as empty
  // text, the same as an item without text.
  const QTableWidgetItem* i = g->item(fila, columna);
  return i ? i->text() : QString();
}

// The preparation for the operator's partition, in a run that shows nothing.
void Preparar(TFSTEstimARIMA& d) {
  TOperGen& m = *d.Metodo;
  // A copy and not a reference, because the next statement replaces the member; the copy is put
  // back after the run.
  const auto algoritmo = m.Algoritmo;
  // FormShow needs the operator in the middle of a run, with its partition ready. This algorithm
  // calls it there and sets the flag itself, without opening the dialog.
  m.Algoritmo = [&d](TOperGen& o) {
    d.FormShow(o);
    o.AlgoritmoEjecutado = true;
  };
  QVERIFY(m.Ejecutar());
  m.Algoritmo = algoritmo;
}

int TablasDelResultado(const TOperGen& m) {
  int n = 0;
  // Counts opening lines, one per table; a line must be exactly "<TBL>" to count.
  for (const std::string& l : m.Resultado->Lineas())
    if (l == "<TBL>") ++n;
  return n;
}

class ArimaEstimationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void operatorAndDefaults() {
    TFSTEstimARIMA d;
    // No table is attached and nothing runs here, so what is checked is the state left by the
    // constructor.
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Metodología ARIMA de Box y Jenkins:"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("ARIMA"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("seriesestimacion"));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Series a transformar"));
    QVERIFY(!m.GraphicMethod);
    QCOMPARE(d.PageControlEstim->count(), 2);
    QCOMPARE(d.PageControlEstim->tabText(0), QString("Modelo"));
    QCOMPARE(d.rgEstacionario->ItemIndex(), 0);
    QCOMPARE(d.rgEstacional->ItemIndex(), 0);
    QVERIFY(d.CheckBoxMu->isChecked());
    QVERIFY(!d.CheckBoxS2->isChecked());
    QVERIFY(!d.CheckBoxVinicMu->isChecked());
    QCOMPARE(d.seP->value(), 1);
    QCOMPARE(d.seP->maximum(), 12);
    QCOMPARE(d.seQ->value(), 0);
    QCOMPARE(d.seQ->maximum(), 48);
    QCOMPARE(d.rgPrimerCompEstalARMA->ItemIndex(), 1);
    QCOMPARE(d.rgSegundaCompEstalARMA->ItemIndex(), 1);
    QCOMPARE(d.RadioGroupMetodoNumerico->ItemIndex(), 0);
    QCOMPARE(d.EditMaxIter->text(), QString("1000"));
    QVERIFY(!d.CheckBoxShowResulIter->isChecked());
    QVERIFY(d.CheckBoxHResultEstim->isChecked());
    // The dialog is never shown in this test, so isVisible() would be false for all its controls.
    // isHidden() tells which ones were hidden on purpose.
    QVERIFY(d.EditNumIter->isHidden());
    for (QCheckBox* c : {d.cbMAD, d.cbRango, d.cbKurtosis, d.cbJarqueBera, d.cbIdentifRes})
      QVERIFY(c->isChecked());
    // QVERIFY2 prints the name of the box, since the line number of a failure in the loop would
    // not tell which one it was.
    for (QCheckBox* c :
         {d.cbGuardarResiduos, d.cbGuardarPredichos, d.cbIRF, d.cbGrafRes, d.cbGradResPred,
          d.cbGrafDatosPred, d.cbGrafIRF, d.CheckBox1, d.CheckBoxEscribirPronost,
          d.CheckBoxHResultPronost, d.cbDatosFaltantes, d.CheckBoxEscribirDF, d.CheckBoxHResultDF})
      QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
    QVERIFY(d.cbSobreescribir->isChecked());
    QCOMPARE(d.sePronost->value(), 0);
    QCOMPARE(d.sePronost->maximum(), 12);
    QCOMPARE(d.seBPConf->value(), 95);
    QCOMPARE(d.RadioGroup1->ItemIndex(), 0);
    QCOMPARE(d.seDF->value(), 0);
    QVERIFY(d.sgDF->isHidden());
    QVERIFY(d.EditNombreArchivoASCIIEstim->isReadOnly());
  }

  void formShowResetsOnAnotherTableOnly() {
    TFSTEstimARIMA d;
    // Both tables live through the test, so that the second is surely another table.
    auto primera = std::make_unique<BancoARIMA>(*d.Metodo);
    {
      Preparar(d);
      QCOMPARE(d.EditVinicMu->text(), QString("2"));
      QCOMPARE(d.EditVinicS2->text(), QString("1"));
      QCOMPARE(d.TipoModelo, TipoModeloSet::ARMAconcte);
      QCOMPARE(d.se1erDatoPron->minimum(), 1);
      QCOMPARE(d.se1erDatoPron->maximum(), 48);
      QCOMPARE(d.seUltDatoPron->minimum(), 2);
      QCOMPARE(d.seUltDatoPron->value(), 48);
      QVERIFY(QString::fromStdString(d.ArchivoDeEcuacion())
                  .endsWith("/recursos/econometria/ImageARMAconcte.bmp"));
      // From here the test changes both what must survive on the same table, such as orders and
      // starting values, and what must be reset, such as the restriction, seDF and the forecast
      // file. The order is raised first because row 2 of the grid belongs to AR(2).
      d.seP->setValue(3);
      d.seQ->setValue(2);
      d.CheckBoxVinicAR->setChecked(true);
      d.sgRestriccionesAR->item(2, 1)->setText("0");
      // The grid takes ownership of the new item, so it is not deleted here.
      d.sgRestriccionesAR->setItem(2, 2, new QTableWidgetItem("0.25"));
      d.EditVinicMu->setText("7");
      d.seDF->setValue(2);
      d.CheckBoxHResultPronost->setChecked(true);
      QVERIFY(!d.EditNombreArchivoASCIIPronost->isReadOnly());
      // The same table: orders and starting values kept, restrictions back to "1".
      Preparar(d);
      QCOMPARE(d.seP->value(), 3);
      QCOMPARE(d.seQ->value(), 2);
      // One heading row plus AR(1) to AR(3).
      QCOMPARE(d.sgRestriccionesAR->rowCount(), 4);
      QCOMPARE(Celda(d.sgRestriccionesAR, 2, 0), QString("AR(2)"));
      QCOMPARE(Celda(d.sgRestriccionesAR, 2, 1), QString("1"));
      QCOMPARE(Celda(d.sgRestriccionesAR, 2, 2), QString("0.25"));
      QCOMPARE(Celda(d.sgRestriccionesMA, 2, 0), QString("MA(2)"));
      QCOMPARE(d.EditVinicMu->text(), QString("7"));
      QCOMPARE(d.seDF->value(), 0);
      QVERIFY(d.sgDF->isHidden());
      QVERIFY(d.EditNombreArchivoASCIIPronost->isReadOnly());
    }
    // Another table: p 1, q 0, the rounded mean, "V.Iniciales" unticked.
    BancoARIMA otro(*d.Metodo);
    // The second bench has put its own table and selector into the same operator, which is what
    // makes this preparation start afresh. The values checked next were all changed by hand above.
    Preparar(d);
    QCOMPARE(d.seP->value(), 1);
    QCOMPARE(d.seQ->value(), 0);
    QVERIFY(d.sgRestriccionesMA->isHidden());
    QVERIFY(!d.CheckBoxVinicAR->isChecked());
    QCOMPARE(d.EditVinicMu->text(), QString("2"));
    QCOMPARE(d.PageControlEstim->currentIndex(), 0);
  }

  void modelKindsChooseTheirPictureAndSeasonalControls() {
    struct Caso {
      int estacionario, estacional, primero;
      bool constante;
      TipoModeloSet tipo;
      const char* imagen;
      bool arima, arma;  // seasonal controls shown
    };
    using T = TipoModeloSet;
    // The first index chooses between ARMA and ARIMA and the second adds the seasonal part. In the
    // seasonal ARMA rows, primero 0 gives the Estal kinds and 1 the BiEstal ones. Each setting
    // comes without and with the constant.
    const Caso casos[] = {
        {0, 0, 1, false, T::ARMAsincte, "ImageARMAsincte.bmp", false, false},
        {0, 0, 1, true, T::ARMAconcte, "ImageARMAconcte.bmp", false, false},
        {0, 1, 0, false, T::ARMAEstalsincte, "ImageARMAestalsincte.bmp", false, true},
        {0, 1, 0, true, T::ARMAEstalconcte, "ImageARMAestalconcte.bmp", false, true},
        {0, 1, 1, false, T::ARMABiEstalsincte, "ImageARMAbiestalsincte.bmp", false, true},
        {0, 1, 1, true, T::ARMABiEstalconcte, "ImageARMAbiestalconcte.bmp", false, true},
        {1, 0, 1, false, T::ARIMAsincte, "ImageARIMAsincte.bmp", false, false},
        {1, 0, 1, true, T::ARIMAconcte, "ImageARIMAconcte.bmp", false, false},
        {1, 1, 1, false, T::ARIMAEstalsincte, "ImageARIMAestalsincte.bmp", true, false},
        {1, 1, 1, true, T::ARIMAEstalconcte, "ImageARIMAestalconcte.bmp", true, false},
    };
    // One dialog goes through all the cases, so each row also checks that controls shown for an
    // earlier row are hidden again.
    TFSTEstimARIMA d;
    for (const Caso& c : casos) {
      d.rgEstacionario->SetItemIndex(c.estacionario);
      d.rgEstacional->SetItemIndex(c.estacional);
      d.rgPrimerCompEstalARMA->SetItemIndex(c.primero);
      d.CheckBoxMu->setChecked(c.constante);
      // Called directly, so the outcome does not hang on which of the setters above emits a
      // signal. A setter given the value it already has may emit nothing.
      d.rgEstacionarioClick();
      QCOMPARE(d.TipoModelo, c.tipo);
      QVERIFY(QString::fromStdString(d.ArchivoDeEcuacion()).endsWith(c.imagen));
      QCOMPARE(!d.rgComponenteEstalARIMA->isHidden(), c.arima);
      QCOMPARE(!d.seCompEstalARIMA->isHidden(), c.arima);
      QCOMPARE(!d.rgPrimerCompEstalARMA->isHidden(), c.arma);
      QCOMPARE(!d.rgSegundaCompEstalARMA->isHidden(), c.arma);
      // Needs both conditions: the rows without a seasonal part also have primero 1, and there the
      // control stays hidden.
      QCOMPARE(!d.seDCompEstalAnualARMA->isHidden(), c.arma && c.primero == 1);
      QCOMPARE(!d.CheckBoxVinicMu->isHidden(), c.constante);
    }
    // The last case left the constant ticked, so ticking the variance as well must give the state
    // with both, muVarianza.
    d.CheckBoxS2->setChecked(true);
    d.rgEstacionarioClick();
    QVERIFY(!d.CheckBoxVinicS2->isHidden());
    QCOMPARE(EstadoARMA().MuS2Set, TipoMuS2Set::muVarianza);
  }

  void startingValuesSwitchTheGridColumns() {
    TFSTEstimARIMA d;
    const std::pair<QCheckBox*, QTableWidget*> grillas[] = {
        {d.CheckBoxVinicAR, d.sgRestriccionesAR}, {d.CheckBoxVinicMA, d.sgRestriccionesMA}};
    for (auto [casilla, grilla] : grillas) {
      // Placed while the column is still hidden, to show below that the tick box only hides and
      // shows the column and leaves its text alone.
      grilla->setItem(1, 2, new QTableWidgetItem("0.5"));
      QVERIFY(grilla->isColumnHidden(2));
      QCOMPARE(grilla->width(), 93);
      casilla->setChecked(true);
      QVERIFY(!grilla->isColumnHidden(2));
      // The grid grows by 36, from 93 to 129, to make room for the third column, and must shrink
      // no text away when it is hidden again.
      QCOMPARE(grilla->width(), 129);
      QCOMPARE(Celda(grilla, 0, 2), QString("VInicial"));
      casilla->setChecked(false);
      QVERIFY(grilla->isColumnHidden(2));
      QCOMPARE(Celda(grilla, 1, 2), QString("0.5"));
    }
  }

  void gridKeysMoveTheCurrentRow() {
    TFSTEstimARIMA d;
    d.seP->setValue(3);
    QTableWidget* g = d.sgRestriccionesAR;
    g->setCurrentCell(1, 1);
    // Starting at row 1 of three, Return goes to 2 and Right to 3, where Enter stays because it is
    // the last row. Left goes back to 2 and 1 and then stays, since row 0 is the heading.
    const std::pair<Qt::Key, int> pasos[] = {{Qt::Key_Return, 2}, {Qt::Key_Right, 3},
                                             {Qt::Key_Enter, 3},  {Qt::Key_Left, 2},
                                             {Qt::Key_Left, 1},   {Qt::Key_Left, 1}};
    for (auto [tecla, fila] : pasos) {
      QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
      // sendEvent delivers the key at once and needs no focus, so the current row can be read
      // straight away. It does not take ownership, which is why the event may live on the stack.
      QApplication::sendEvent(g, &e);
      QCOMPARE(g->currentRow(), fila);
    }
  }

  void varianceMustBePositiveWhenEditingEnds() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    TFSTEstimARIMA d;
    // Each text goes with the number of messages it must cause. Zero is refused just like a
    // negative number.
    const std::pair<const char*, std::size_t> casos[] = {{"0.5", 0}, {"0", 1}, {"-2", 1}};
    for (auto [texto, mensajes] : casos) {
      // Drops the messages of the previous case, so the count concerns one text only.
      ui.ui.mensajes.clear();
      d.EditVinicS2->setText(texto);
      // setText does not emit editingFinished, which normally follows Return or loss of focus, so
      // the test emits it.
      emit d.EditVinicS2->editingFinished();
      QCOMPARE(ui.ui.mensajes.size(), mensajes);
      // Guards the index: the accepted text leaves the list empty.
      if (mensajes > 0)
        QCOMPARE(QString::fromStdString(ui.ui.mensajes[0].texto),
                 QString("Varianza no puede ser =< que cero!"));
    }
  }

  void twoPartitionsReuseTheFirstShowing() {
    TFSTEstimARIMA d;
    BancoARIMA banco(*d.Metodo, true);
    int mostrado = 0;
    QTimer reloj;
    reloj.setInterval(5);
    // Ejecutar blocks while the modal dialog is open, but its event loop still serves timers. This
    // handler presses OK from inside that loop; otherwise the test would wait for a user.
    connect(&reloj, &QTimer::timeout, &d, [&] {
      // The timer may fire before the dialog is up or while it is not the active modal window;
      // those ticks must neither count nor click.
      if (!d.isVisible() || QApplication::activeModalWidget() != &d) return;
      // The timer keeps running after the first OK, so a second showing would be closed too and
      // would raise this count to 2.
      ++mostrado;
      // The number of tables expected below holds for a run with this box unticked.
      d.cbIdentifRes->setChecked(false);
      d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    reloj.start();
    QVERIFY(d.Metodo->Ejecutar());
    // Two partitions are run but only the first opens the dialog; the second uses the choices
    // already made.
    QCOMPARE(mostrado, 1);
    // Per partition: general information, estimates, validation.
    QCOMPARE(TablasDelResultado(*d.Metodo), 6);
    // Before a run the nickname is "ARIMA", as operatorAndDefaults checks; the run leaves it with
    // a suffix.
    QCOMPARE(QString::fromStdString(d.Metodo->MethodNickName), QString("ARIMA_NM"));
    // The estimates came back as the next starting values.
    QVERIFY(Celda(d.sgRestriccionesAR, 1, 2).size() > 5);
    QVERIFY(banco.ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::arima_estimation_dialog_widget_test

// A class with Q_OBJECT defined in a .cpp needs its generated .moc included in the same file after
// the class, or its private slots would have no meta-object to be called through.
CORVANA_WIDGET_TEST(corvana::arima_estimation_dialog_widget_test::ArimaEstimationDialogTest)
#include "arima_estimation_dialog_widget_test.moc"
