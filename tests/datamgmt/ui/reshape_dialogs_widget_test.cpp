// The four tools that build new tables, run from their data-menu items with the registered
// dialogs: the stacking dialog's controls, its divisibility message and one table per
// partition named after its key; the rows-to-columns question; the partition dialog's caption,
// its "Aceptar" waiting for a folder and the folder starting the output; and the unique cases
// running straight after the selector.
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "data/data_management_services.h"
#include "data/window/data_tool_launchers.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/partition_dialog.h"
#include "datamgmt/ui/stack_columns_dialog.h"
#include "datamgmt/ui/unique_cases_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::reshape_dialogs_widget_test {

using Textos = std::vector<std::string>;

// Runs `paso` once on the first modal widget of class W that comes up.
template <class W>
class AlMostrarse {
 public:
  explicit AlMostrarse(std::function<void(W&)> paso) : paso_(std::move(paso)) {
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
        reloj_.stop();
        paso_(*w);
      }
    });
    reloj_.start(5);
  }

 private:
  QTimer reloj_;
  std::function<void(W&)> paso_;
};

// The table A1, A2, B1, B2, G, P of three rows, active and its data-tool selector scripted.
struct Escena {
  Escena() : tabla(6, 3) {
    const std::pair<const char*, Textos> columnas[] = {
        {"A1", {"1", "2", "3"}},    {"A2", {"4", "5", "6"}}, {"B1", {"7", "8", "9"}},
        {"B2", {"10", "11", "12"}}, {"G", {"a", "b", "a"}},  {"P", {"1", "2", "1"}}};
    for (int j = 1; j <= 6; ++j) {
      tabla->GrabarEtiqueta(j, columnas[j - 1].first);
      prueba::LlenarColumna(*tabla, j, j == 5 ? tdCategoria : tdEntero, columnas[j - 1].second);
    }
    tabla->FNombreTabla = "datos";
    tabla->MiDSelvar = &selector;
    RegistrarGestionDeDatos();
  }
  ~Escena() {
    tabla->MiDSelvar = nullptr;
    RegistroDeGestion() = {};
  }
  void Lanzar(const char* comando) {
    lastdata = tabla.tabla.get();
    const LanzadorDeHerramienta* l = LanzadorDe(comando);
    QVERIFY(l && l->disponible());
    l->ejecutar(VentanaDelLanzador{tabla.tabla.get(), {}, {}});
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::VentanaPrincipalDeTablasNuevas principal;
  prueba::SelectorQueElige selector;
};

class ReshapeDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The block size 3 does not divide four columns: the message names it and the dialog stays;
  // 2 does, and the box of the first block's names, shown once the size changed, names the
  // value columns. With P as by-variable each partition gets its table, named after its key.
  void stackingFromTheMenu() {
    Escena e;
    e.selector.roles = {{TCajaDeRol::Y, {"A1"}},
                        {TCajaDeRol::Y, {"A2"}},
                        {TCajaDeRol::Y, {"B1"}},
                        {TCajaDeRol::Y, {"B2"}},
                        {TCajaDeRol::By, {"P"}}};
    // The dialog is shown once for each partition.
    int mostrado = 0;
    QTimer reloj;
    connect(&reloj, &QTimer::timeout, [&] {
      auto* d =
          qobject_cast<TFConcatenarColumnasVerticalmenteDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      ++mostrado;
      QCOMPARE(d->windowTitle(), QString("FConcatenarColumnasVerticalmenteDialog"));
      QCOMPARE(d->cbpreservarNombreColumnasPrimerBloque->text(),
               QString("Preservar mombre de columnas de primer bloque"));
      QCOMPARE(d->SpinEdit1->minimum(), 1);
      QCOMPARE(d->SpinEdit1->maximum(), 32000);
      QCOMPARE(d->BitBtn1->text(), QString("Aceptar"));
      QCOMPARE(d->BitBtn2->text(), QString("Cancelar"));
      if (mostrado == 1) {
        QCOMPARE(d->SpinEdit1->value(), 1);
        QVERIFY(!d->cbpreservarNombreColumnasPrimerBloque->isVisible());
        d->SpinEdit1->setValue(3);
        QVERIFY(d->cbpreservarNombreColumnasPrimerBloque->isVisible());
        QVERIFY(d->cbpreservarNombreColumnasPrimerBloque->isChecked());
        d->BitBtn1->click();
        QCOMPARE(e.ui.ui.Textos(),
                 Textos{"El número de columnas seleccionadas no es divisible por 3"});
        QVERIFY(d->isVisible());
        d->SpinEdit1->setValue(2);
      }
      d->BitBtn1->click();
    });
    reloj.start(5);
    e.Lanzar("ItemExtenderverticalmente");
    QCOMPARE(mostrado, 2);
    QCOMPARE(e.principal.ventanas.size(), std::size_t{2});
    QCOMPARE(e.principal.Nombre(0), std::string("1"));
    QCOMPARE(e.principal.Nombre(1), std::string("2"));
    TGrilla& t = e.principal.Tabla(0);
    QCOMPARE(t.LeerEtiqueta(2), std::string("A1"));
    QCOMPARE(e.principal.Columna(0, 1), (Textos{"1_A1...", "1_A1...", "2_B1...", "2_B1..."}));
    QCOMPARE(e.principal.Columna(0, 3), (Textos{"4", "6", "10", "12"}));
  }

  void rowsToColumnsFromTheMenu() {
    Escena e;
    e.selector.roles = {{TCajaDeRol::Y, {"A1"}}, {TCajaDeRol::X, {"G"}}};
    e.ui.ui.respuestas = {Respuesta::No};
    e.Lanzar("ItemExpandirfilascomocolumnas");
    QCOMPARE(e.ui.ui.preguntas,
             Textos{"¿Agregar el identificador ( _A1 )  al nombre de las columnas a generar?"});
    QCOMPARE(e.principal.ventanas.size(), std::size_t{1});
    QCOMPARE(e.principal.Tabla(0).LeerEtiqueta(1), std::string("a"));
    QCOMPARE(e.principal.Tabla(0).LeerEtiqueta(2), std::string("b"));
    QCOMPARE(e.principal.Columna(0, 1), (Textos{"1", "3"}));
    QCOMPARE(e.principal.Columna(0, 2), (Textos{"2", ""}));
  }

  // "Particionar en 2 tablas"; the text files' "Aceptar" waits for a folder, which, once
  // chosen, starts the output at once.
  void partitionFromTheMenu() {
    Escena e;
    prueba::CarpetasDePrueba carpetas;
    e.selector.roles = {{TCajaDeRol::Y, {"G"}}};
    int carpetasPedidas = 0;
    QTimer dialogoDeCarpeta;
    connect(&dialogoDeCarpeta, &QTimer::timeout, [&] {
      auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!f) return;
      QCOMPARE(f->windowTitle(), QString("Seleccionar directorio de trabajo"));
      if (++carpetasPedidas == 1) {
        f->reject();
      } else {
        f->setDirectory(QString::fromStdString(carpetas.Raiz()));
        static_cast<QDialog*>(f)->accept();  // QFileDialog::accept, which is protected
      }
    });
    dialogoDeCarpeta.start(5);
    AlMostrarse<TFParticionarTablaDlog> dialogo([&](TFParticionarTablaDlog& d) {
      QCOMPARE(d.windowTitle(), QString("Particionar en 2 tablas"));
      QVERIFY(d.OKBtn->isEnabled());
      QCOMPARE(d.OKBtn->text(), QString("Aceptar"));
      const QList<QRadioButton*> items = d.RadioGroup1->findChildren<QRadioButton*>();
      QCOMPARE(items.size(), 4);
      QCOMPARE(items[0]->text(), QString("Tablas Corvana"));
      QCOMPARE(items[3]->text(), QString("Excel (.xlsx)"));
      items[1]->click();  // the folder dialog cancelled
      QVERIFY(d.mydirectory.empty());
      QVERIFY(!d.OKBtn->isEnabled());
      QVERIFY(d.isVisible());
      items[1]->click();  // a folder chosen: the dialog closes with OK
    });
    e.Lanzar("ItemPartircionartabla");
    QCOMPARE(carpetasPedidas, 2);
    QVERIFY(std::filesystem::exists(carpetas.Ruta("datos_a.txt")));
    QCOMPARE(prueba::CarpetasDePrueba::Leer(carpetas.Ruta("datos_b.txt")),
             std::string("A1\tA2\tB1\tB2\tG\tP\r\n2\t5\t8\t11\tb\t2\r\n"));
    QCOMPARE(e.ui.ui.Textos(), Textos{"Final de exportación"});
    QVERIFY(e.principal.ventanas.empty());
  }

  void uniqueCasesFromTheMenu() {
    Escena e;
    e.selector.roles = {{TCajaDeRol::Y, {"G"}}};
    e.Lanzar("ItemSeleccionarregistrosnicos");
    QCOMPARE(e.principal.ventanas.size(), std::size_t{1});
    QCOMPARE(e.principal.Columna(0, 1), (Textos{"a", "b"}));
    QCOMPARE(e.principal.Tabla(0).LeerNroCampos(), 1);
    // The registry keeps the one form for the run.
    const auto a = RegistroDeGestion().DialogoDeHerramienta(HerramientaDeDatos::TFormUniqueDialog);
    const auto b = RegistroDeGestion().DialogoDeHerramienta(HerramientaDeDatos::TFormUniqueDialog);
    QCOMPARE(a.get(), b.get());
    auto* forma = dynamic_cast<QDialog*>(a.get());
    QVERIFY(forma && !forma->isVisible());
    // Its caption until the operator's run captions it with the method's title.
    QCOMPARE(TFormUniqueDialog().windowTitle(), QString("Unique"));
  }
};

}  // namespace corvana::reshape_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::reshape_dialogs_widget_test::ReshapeDialogsTest)
#include "reshape_dialogs_widget_test.moc"
