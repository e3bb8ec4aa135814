// The data window's commands on its cases, offscreen, in an MDI area whose main window
// opens new tables as the program's does: activation from the menu with the status line
// refreshed, the extraction into a second window, "Borrar casos desactivados" taking the
// old window's place, size and name without a save question, and the colour codes, which
// wait for whole columns.
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/window/table_types.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::data_window_case_commands_widget_test {

namespace {

using Textos = std::vector<std::string>;

// A data window's frame that asks the window before it closes and is released once closed,
// as the program's is.
class MarcoDeCasos final : public QMdiSubWindow {
 public:
  MarcoDeCasos() { setAttribute(Qt::WA_DeleteOnClose); }

 protected:
  void closeEvent(QCloseEvent* evento) override {
    auto* datos = dynamic_cast<TDatos*>(widget());
    if (datos && !datos->FormClose())
      evento->ignore();
    else
      evento->accept();
  }
};

// The main window's opening of new tables: a data window in a frame of the area, named
// "Nueva tabla", read as a new table, at the top left corner, active and edited.
class VentanaPrincipalDeCasos final : public prueba::ServiciosDeVentanaDePrueba {
 public:
  VentanaPrincipalDeCasos() { area.resize(1400, 900); }
  QSize TamanioDeVentana() const override { return {1400, 900}; }
  void AbrirTabla(const std::optional<std::string>& archivo) override {
    QVERIFY(!archivo.has_value());
    Abrir("Nueva tabla")->move(0, 0);
  }

  // A window on a new table of the name, shown and active.
  QMdiSubWindow* Abrir(const std::string& nombre) {
    auto* datos = new TDatos;
    auto* marco = new MarcoDeCasos;
    marco->setWidget(datos);
    area.addSubWindow(marco);
    datos->SetFileName(nombre);
    datos->AbrirTabla(datos->GetFileName());
    marco->show();
    area.setActiveSubWindow(marco);
    datos->FormActivate();
    datos->LaTabla()->SetEditada(true);
    return marco;
  }
  static TDatos* Datos(QMdiSubWindow* marco) { return dynamic_cast<TDatos*>(marco->widget()); }

  QMdiArea area;
};

// Ten rows of two integer columns A (1..10) and B (10..100); the window is active.
struct Entorno {
  Entorno() {
    InstalarCorvaMainForm(&principal);
    area.show();
  }
  ~Entorno() {
    for (QMdiSubWindow* marco : principal.area.subWindowList()) {
      if (TDatos* d = VentanaPrincipalDeCasos::Datos(marco)) d->LaTabla()->SetEditada(false);
      delete marco;
    }
    InstalarCorvaMainForm(nullptr);
    lastdata = nullptr;
  }
  // A new table that then takes the file name, as one saved there.
  TDatos& Ventana(const std::string& nombre) {
    marco = principal.Abrir("Nueva tabla");
    TDatos& v = *VentanaPrincipalDeCasos::Datos(marco);
    v.SetFileName(nombre);
    TGrilla& t = *v.LaTabla();
    t.AgregarFilas(9);
    Textos a, b;
    for (int i = 1; i <= 10; ++i) {
      a.push_back(std::to_string(i));
      b.push_back(std::to_string(10 * i));
    }
    prueba::LlenarColumna(t, 1, tdEntero, a);
    prueba::LlenarColumna(t, 2, tdEntero, b);
    t.GrabarEtiqueta(1, "A");
    t.GrabarEtiqueta(2, "B");
    return v;
  }
  static void Ejecutar(TDatos& v, const char* nombre) {
    v.ActualizarAcciones();
    QAction* a = v.Accion(nombre);
    QVERIFY2(a && a->isEnabled(), nombre);
    a->trigger();
  }

  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::PortapapelesDePrueba portapapeles;
  prueba::EntornoDeVentanaDeDatos entorno;
  VentanaPrincipalDeCasos principal;
  QMdiArea& area = principal.area;
  QMdiSubWindow* marco = nullptr;
};

std::string Banderas(const TGrilla& t) {
  std::string b;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i) b += t.GetFilaSeleccionada(i) ? 'T' : 'F';
  return b;
}

}  // namespace

class DataWindowCaseCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void activationFromTheMenuRefreshesTheStatusLine() {
    Entorno e;
    TDatos& v = e.Ventana("/datos/ensayo.cdb2");
    TGrilla& t = *v.LaTabla();
    t.Setselection({1, 3, 2, 5});
    Entorno::Ejecutar(v, "ActionDesactivarsNoSeleccionados");
    QCOMPARE(Banderas(t), std::string("FFTTTFFFFF"));
    QCOMPARE(t.Fcasosdesactivados, 7);
    QCOMPARE(v.PanelReg->text(), QStringLiteral("  Registros: 10= [ 3 + (7) ]*2"));
    Entorno::Ejecutar(v, "ActionInvertirActivacion");
    QCOMPARE(Banderas(t), std::string("TTFFFTTTTT"));
    QCOMPARE(v.PanelReg->text(), QStringLiteral("  Registros: 10= [ 7 + (3) ]*2"));
    Entorno::Ejecutar(v, "ActionActivarSeleccion");
    QCOMPARE(t.Fcasosdesactivados, 0);
    t.Setselection({1, 9, 1, 10});
    Entorno::Ejecutar(v, "ActionDesactivarSeleccion");
    QCOMPARE(Banderas(t), std::string("TTTTTTTTFF"));
    // A gap in the selection deactivates its row; the other rows are not looked at.
    t.LeerColumnas(2)->SetString(4, "");
    t.LeerColumnas(2)->SetString(6, "");
    t.Setselection({1, 3, 2, 4});
    Entorno::Ejecutar(v, "ActionDesactivarCasosDatosFaltantes");
    QCOMPARE(Banderas(t), std::string("TTTFTTTTFF"));
  }

  void extractionOpensASecondWindowWithTheActiveRows() {
    Entorno e;
    TDatos& v = e.Ventana("/datos/ensayo.cdb2");
    TGrilla& t = *v.LaTabla();
    // Without an inactive row there is nothing to extract.
    v.ActualizarAcciones();
    QVERIFY(!v.Accion("ActionExtraerCasosActivos")->isEnabled());
    QVERIFY(!v.Accion("ActionEliminarDatosDesactivados")->isEnabled());
    t.SetFilaSeleccionada(2, false);
    t.SetFilaSeleccionada(7, false);
    Entorno::Ejecutar(v, "ActionExtraerCasosActivos");
    QCOMPARE(e.area.subWindowList().size(), qsizetype{2});
    TDatos* nueva = VentanaPrincipalDeCasos::Datos(e.area.activeSubWindow());
    QVERIFY(nueva && nueva != &v);
    QCOMPARE(lastdata, nueva->LaTabla());
    QCOMPARE(nueva->GetFileName(), std::string("Nueva tabla"));
    QCOMPARE(prueba::Columna(*nueva->LaTabla(), 2),
             (Textos{"10", "30", "40", "50", "60", "80", "90", "100"}));
    QCOMPARE(e.area.activeSubWindow()->pos(), QPoint(0, 0));
    // The source window stays as it was.
    QCOMPARE(t.Fcasosdesactivados, 2);
    QCOMPARE(v.GetFileName(), std::string("/datos/ensayo.cdb2"));
  }

  void deletingTheInactiveRowsReplacesTheWindowInPlace() {
    Entorno e;
    TDatos& v = e.Ventana("/datos/ensayo.cdb2");
    QPointer<QMdiSubWindow> vieja = e.marco;
    vieja->setGeometry(40, 30, 900, 500);
    TGrilla& t = *v.LaTabla();
    t.SetFilaSeleccionada(1, false);
    t.SetFilaSeleccionada(10, false);
    QVERIFY(t.FEditada);
    Entorno::Ejecutar(v, "ActionEliminarDatosDesactivados");
    // The old window went without a question.
    QTRY_VERIFY(vieja.isNull());
    QVERIFY(e.ui.ui.preguntas.empty());
    QCOMPARE(e.area.subWindowList().size(), qsizetype{1});
    QMdiSubWindow* marco = e.area.subWindowList().front();
    QCOMPARE(marco->geometry(), QRect(40, 30, 900, 500));
    TDatos& nueva = *VentanaPrincipalDeCasos::Datos(marco);
    QCOMPARE(nueva.GetFileName(), std::string("/datos/ensayo.cdb2"));
    QCOMPARE(nueva.FTipoTabla(), CDB2Table);
    QCOMPARE(lastdata, nueva.LaTabla());
    QCOMPARE(prueba::Columna(*nueva.LaTabla(), 1), (Textos{"2", "3", "4", "5", "6", "7", "8", "9"}));
    QCOMPARE(nueva.LaTabla()->Fcasosdesactivados, 0);
    QCOMPARE(e.principal.abiertas, (Textos{"/datos/ensayo.cdb2"}));
    // The new table is edited: closing it asks to save (a Cancel keeps it).
    QVERIFY(nueva.LaTabla()->FEditada);
    e.ui.ui.respuestas.push_back(Respuesta::Cancelar);
    QVERIFY(!marco->close());
    QCOMPARE(e.ui.ui.preguntas.size(), std::size_t{1});
  }

  void colourCodesWaitForWholeColumns() {
    Entorno e;
    TDatos& v = e.Ventana("/datos/ensayo.cdb2");
    TGrilla& t = *v.LaTabla();
    t.Setcolor(4, 2, 0x0000FF);
    t.Setselection({2, 1, 2, 10});
    t.FSeleccionCol = false;
    v.ActualizarAcciones();
    QVERIFY(!v.Accion("ActionGenerarClasificacionPorCodigoDeColores")->isEnabled());
    t.FSeleccionCol = true;
    Entorno::Ejecutar(v, "ActionGenerarClasificacionPorCodigoDeColores");
    QCOMPARE(prueba::Etiquetas(t), (Textos{"A", "B", "ColCod_B"}));
    QCOMPARE(prueba::Columna(t, 3), (Textos{"0", "0", "0", "1", "0", "0", "0", "0", "0", "0"}));
  }
};

}  // namespace corvana::data_window_case_commands_widget_test

CORVANA_WIDGET_TEST(corvana::data_window_case_commands_widget_test::DataWindowCaseCommandsTest)
#include "data_window_case_commands_widget_test.moc"
