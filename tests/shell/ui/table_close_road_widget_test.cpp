// Closing a table with unsaved edits, on the program's road, offscreen: "Cerrar tabla" (also
// by its shortcut Ctrl+W, which holds Ctrl by itself) and the frame's close ask the save
// question the program's exit asks; a text still open in the cell editor counts as an edit;
// "Sí" saves, "No" discards, "Cancelar" keeps the window; Ctrl held while the frame closes
// skips the question, as its hint says.
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/ui/grid_control.h"
#include "data/ui/grid_widget.h"
#include "data/ui/grid_widget_factory.h"
#include "shell/ui/main_window.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/widget_tests.h"

namespace corvana::table_close_road_widget_test {

const std::string kPregunta =
    "La tabla \"variedades\" (ha sido modificada, ¿la quiere guardar?\n"
    "(para omitir este diálogo apriete la tecla [Ctrl] mientras cierra la tabla)";

// How the user closes the window.
enum class Cierre { Orden, Atajo, Marco, MarcoConCtrl };

struct Caso {
  const char* nombre;
  Cierre cierre;
  std::vector<Respuesta> respuestas;
  bool pregunta;      // the save question is asked
  bool sigueAbierta;  // the window is still there afterwards
  bool guardada;      // the file holds the typed value afterwards
};

class TableCloseRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void anEditedTableAsksBeforeItCloses() {
    const Caso casos[] = {
        {"menu, no", Cierre::Orden, {Respuesta::No}, true, false, false},
        {"Ctrl+W, cancel", Cierre::Atajo, {Respuesta::Cancelar}, true, true, false},
        {"Ctrl+W, yes", Cierre::Atajo, {Respuesta::Si}, true, false, true},
        {"frame, no", Cierre::Marco, {Respuesta::No}, true, false, false},
        {"frame, cancel", Cierre::Marco, {Respuesta::Cancelar}, true, true, false},
        {"frame, yes", Cierre::Marco, {Respuesta::Si}, true, false, true},
        {"frame with Ctrl", Cierre::MarcoConCtrl, {}, false, false, false},
    };
    // The program's own grid, which the user types into.
    InstalarControlDeGrillaQt();
    bool bien = true;
    for (const Caso& c : casos) bien = Cerrar(c) && bien;
    InstalarFabricaDeControlDeGrilla({});
    QVERIFY(bien);
  }

 private:
  static bool Falla(const Caso& c, const char* que) {
    qWarning("%s: %s", c.nombre, que);
    return false;
  }

  // Opens a copy of the table, types "9.5" over its first yield without leaving the cell
  // editor, closes the window as the case says and checks what happened.
  bool Cerrar(const Caso& c) {
    prueba::ProgramaDeCamino programa;
    const std::string archivo = programa.carpetas.Escribir(
        "variedades.cdb2",
        prueba::CarpetasDePrueba::Leer(carpetas::Programa() + "tests/fixtures/variedades.cdb2"));
    bool bien = true;
    const auto verificar = [&](bool condicion, const char* que) {
      if (!condicion) qWarning("%s: %s", c.nombre, que);
      bien = bien && condicion;
    };
    {
      TCorvaMainForm ventana;
      ventana.show();
      if (!QTest::qWaitFor([&] { return !ventana.FUnaVez; })) return Falla(c, "no start-up");
      ventana.AbrirTabla(archivo);
      TGrilla* tabla = lastdata;
      if (!tabla || tabla->FEditada) return Falla(c, "the table did not open unedited");
      QPointer<TDatos> datos;
      // Only the one data window answers to its class, however many widgets the frame holds.
      if (ventana.findChildren<TDatos*>().size() != 1) return Falla(c, "not one data window");
      for (TDatos* d : ventana.findChildren<TDatos*>())
        if (d->LaTabla() == tabla) datos = d;
      auto* grilla = datos ? dynamic_cast<ControlDeGrillaQt*>(datos->GrillaDisplay) : nullptr;
      if (!grilla) return Falla(c, "no grid");
      QPointer<QMdiSubWindow> marco = ventana.AreaMDI()->activeSubWindow();
      if (!marco || marco->widget() != datos) return Falla(c, "no frame");

      grilla->setFocus();
      QTest::keyClick(grilla, Qt::Key_Right);
      QTest::keyClick(grilla, Qt::Key_9);
      QTest::keyClicks(grilla->Editor(), ".5");
      verificar(grilla->EditorMode(), "the editor is open");

      programa.ui.ui.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
      QAction* cerrar = ventana.findChild<QAction*>(QStringLiteral("ItemCerrarTabla"));
      switch (c.cierre) {
        case Cierre::Orden:
          cerrar->trigger();
          break;
        case Cierre::Atajo:
          QTest::keyClick(grilla->Editor(), Qt::Key_W, Qt::ControlModifier);
          break;
        case Cierre::Marco:
          marco->close();
          break;
        case Cierre::MarcoConCtrl:
          QTest::keyPress(ventana.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
          marco->close();
          QTest::keyRelease(ventana.windowHandle(), Qt::Key_Control, Qt::NoModifier);
          break;
      }
      const std::vector<std::string> preguntas = programa.ui.ui.preguntas;
      verificar(preguntas ==
                    (c.pregunta ? std::vector<std::string>{kPregunta} : std::vector<std::string>{}),
                "the save question");
      if (c.sigueAbierta) {
        QCoreApplication::processEvents();
        verificar(!datos.isNull() && ventana.Hijas().size() == 1, "the window stays");
        verificar(!datos.isNull() && datos->LaTabla()->LeerCelda(Row{1}, Col{2}) == "9.5",
                  "the typed value stays");
        programa.ui.ui.respuestas = {Respuesta::No};
        if (marco) marco->close();
      }
      verificar(QTest::qWaitFor([&] { return datos.isNull(); }), "the window is gone");
      verificar(ventana.Hijas().empty(), "no child is left");
    }
    const std::string guardado = prueba::CarpetasDePrueba::Leer(archivo);
    // The file's lines end in CR LF.
    verificar((guardado.find("\n9.5\r\n") != std::string::npos) == c.guardada, "the saved file");
    return bien;
  }
};

}  // namespace corvana::table_close_road_widget_test

CORVANA_WIDGET_TEST(corvana::table_close_road_widget_test::TableCloseRoadTest)
#include "table_close_road_widget_test.moc"
