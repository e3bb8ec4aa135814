// The converter of version-1 tables, offscreen: each showing clears its log and asks for
// several files; files that are not .CDB, or that no reader opens, are logged as not
// converted (the latter with a message each) and nothing is written; with a reader for the
// version-1 format registered, each table is saved beside its file as a version-2 table.
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QPlainTextEdit>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/services/file_names.h"
#include "data/analysis_services.h"
#include "data/table/grilla.h"
#include "data/ui/table_converter_dialog.h"
#include "data/window/table_formats.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::table_converter_dialog_widget_test {

namespace {

using Textos = std::vector<std::string>;

class SalidaDeConversion final : public VentanaDeResultados {
 public:
  bool Maximizada() const override { return maximizada; }
  void Normalizar() override {
    maximizada = false;
    ++normalizada;
  }
  bool maximizada = true;
  int normalizada = 0;
};

struct Conversion {
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::CarpetasDePrueba carpeta;

  // Shows the converter and closes it once `listo` holds, as the user does after reading the
  // log; the log as it then stood.
  QStringList Mostrar(const std::function<bool(const QPlainTextEdit&)>& listo) {
    QStringList log;
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
      auto* d = dynamic_cast<TFConvertirtablasCDBDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible() || !listo(*d->Memo1)) return;
      reloj.stop();
      const QString texto = d->Memo1->toPlainText();
      log = texto.isEmpty() ? QStringList{} : texto.split(QLatin1Char('\n'));
      d->reject();
    });
    reloj.start();
    // A step that never comes true must not leave the test waiting.
    QTimer::singleShot(20000, &reloj, [] {
      if (QWidget* d = QApplication::activeModalWidget()) d->close();
    });
    MostrarConvertidorDeTablas(nullptr);
    return log;
  }
  static std::function<bool(const QPlainTextEdit&)> Lineas(int n) {
    return [n](const QPlainTextEdit& log) { return log.blockCount() == n && !log.toPlainText().isEmpty(); };
  }
  bool HayTablasNuevas() const {
    for (const auto& e : std::filesystem::directory_iterator(carpeta.Raiz()))
      if (ExtensionEnMayusculas(e.path().string()) == ".CDB2") return true;
    return false;
  }
};

}  // namespace

class TableConverterTest : public QObject {
  Q_OBJECT

 private slots:
  void choosingNoFileLeavesAnEmptyLog() {
    Conversion c;
    const QStringList log =
        c.Mostrar([&c](const QPlainTextEdit&) { return c.ui.ui.pedidos.size() == 1; });
    QVERIFY(log.isEmpty());
    QCOMPARE(c.ui.ui.pedidos[0].filtro, FiltroParaDialogo("Corvana *.CDB|*.CDB"));
    TFConvertirtablasCDBDialog* d = FConvertirtablasCDBDialog();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Convertidor de formato CDB-CDB2"));
    QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(d->Memo1->isReadOnly());
  }

  void withoutAReaderEveryFileIsNotConvertedAndNothingIsWritten() {
    Conversion c;
    const std::string a = c.carpeta.Escribir("a.CDB", "version 1");
    const std::string b = c.carpeta.Escribir("b.cdb", "version 1");
    const std::string texto = c.carpeta.Escribir("c.txt", "x\n1\n");
    c.ui.ui.listasDeArchivos.push_back({a, texto, b});
    SalidaDeConversion salida;
    InstalarOutPutForm(&salida);
    const QStringList log = c.Mostrar(Conversion::Lineas(3));
    InstalarOutPutForm(nullptr);
    QCOMPARE(log, (QStringList{QString::fromStdString("**** Tabla " + a + " NO convertida****"),
                               QString::fromStdString("**** Tabla " + texto + " NO convertida****"),
                               QString::fromStdString("**** Tabla " + b + " NO convertida****")}));
    QCOMPARE(c.ui.ui.Textos(), (Textos{"La tabla " + a + " no pudo abrirse",
                                       "La tabla " + b + " no pudo abrirse"}));
    QVERIFY(!c.HayTablasNuevas());
    QCOMPARE(salida.normalizada, 1);

    // The converter is kept, and the next showing starts with an empty log.
    TFConvertirtablasCDBDialog* primero = FConvertirtablasCDBDialog();
    const QStringList otro =
        c.Mostrar([&c](const QPlainTextEdit&) { return c.ui.ui.pedidos.size() == 2; });
    QVERIFY(otro.isEmpty());
    QCOMPARE(FConvertirtablasCDBDialog(), primero);
  }

  void aRegisteredReaderConvertsEachTableBesideItsFile() {
    Conversion c;
    // Stands in for a reader of the version-1 format: 2 columns by 2 rows, or Cancel for a
    // file whose name says so.
    FormatosRegistrados().LeerTablaCDB = [](TGrilla& t, const std::string& archivo) {
      if (archivo.find("cancelada") != std::string::npos) return 2;
      t.GrabarNroCampos(2);
      t.GrabarNroRegistros(2);
      for (int j = 1; j <= 2; ++j) t.AsignarColumna(j);
      prueba::LlenarColumna(t, 1, tdEntero, {"1", "2"});
      prueba::LlenarColumna(t, 2, tdReal, {"1.5", "2.5"});
      t.GrabarEtiqueta(1, "Parcela");
      t.GrabarEtiqueta(2, "Peso");
      return 1;
    };
    const std::string x = c.carpeta.Escribir("ensayo.CDB", "version 1");
    const std::string cancelada = c.carpeta.Escribir("cancelada.CDB", "version 1");
    // A table that cannot be saved (a folder stands where its file would go) is no conversion.
    const std::string bloqueada = c.carpeta.Escribir("bloqueada.CDB", "version 1");
    std::filesystem::create_directory(bloqueada + "2");
    c.ui.ui.listasDeArchivos.push_back({x, cancelada, bloqueada});
    const QStringList log = c.Mostrar(Conversion::Lineas(3));
    QCOMPARE(log, (QStringList{QString::fromStdString("Tabla " + x + " convertida"),
                               QString::fromStdString("**** Tabla " + cancelada +
                                                      " NO convertida****"),
                               QString::fromStdString("**** Tabla " + bloqueada +
                                                      " NO convertida****")}));
    QVERIFY(!std::filesystem::exists(cancelada + "2"));
    QVERIFY(std::filesystem::is_directory(bloqueada + "2"));

    prueba::TablaDePrueba leida(0);
    QCOMPARE(leida->leertablaCDB2DesdeUnArchivo(x + "2"), 1);
    QCOMPARE(prueba::Etiquetas(*leida), (Textos{"Parcela", "Peso"}));
    QCOMPARE(prueba::Columna(*leida, 2), (Textos{"1.5", "2.5"}));
  }
};

}  // namespace corvana::table_converter_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::table_converter_dialog_widget_test::TableConverterTest)
#include "table_converter_dialog_widget_test.moc"
