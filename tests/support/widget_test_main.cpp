// The main of every widget test program: runs the one registered test object named by the
// first argument, as QTEST_MAIN would run it alone (offscreen application, 96 dpi), and passes
// the remaining arguments to Qt Test. Without a name it lists the registered ones. The
// application object is the program's own, so events reach the windows as in the program.
#include <QtCore/QtGlobal>
#include <QtTest/QtTest>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/ui/guarded_application.h"
#include "tests/support/widget_tests.h"

namespace corvana::prueba {
namespace {

struct Registro {
  const char* archivo;
  FabricaDePruebaDeVentana fabrica;
};

std::map<std::string, Registro>& Registros() {
  static std::map<std::string, Registro> registros;
  return registros;
}

// "tests/charts/ui/graph_units_dialog_widget_test.cpp" -> "graph_units_dialog_widget_test".
std::string NombreDeArchivo(const char* archivo) {
  std::string nombre(archivo);
  if (const auto barra = nombre.find_last_of('/'); barra != std::string::npos) {
    nombre.erase(0, barra + 1);
  }
  if (const auto punto = nombre.rfind('.'); punto != std::string::npos) nombre.erase(punto);
  return nombre;
}

}  // namespace

bool RegistrarPruebaDeVentana(const char* archivo, FabricaDePruebaDeVentana fabrica) {
  // CTest names a case by its file's name, so two files of one name would run one test twice
  // and the other never: the program refuses to start.
  if (!Registros().emplace(NombreDeArchivo(archivo), Registro{archivo, fabrica}).second) {
    std::fprintf(stderr, "two widget tests share the name of %s\n", archivo);
    std::abort();
  }
  return true;
}

}  // namespace corvana::prueba

int main(int argc, char** argv) {
  using corvana::prueba::Registros;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <widget test> [Qt Test options]\n", argv[0]);
    for (const auto& [nombre, registro] : Registros())
      std::fprintf(stderr, "  %s\n", nombre.c_str());
    return 2;
  }
  const auto registro = Registros().find(argv[1]);
  if (registro == Registros().end()) {
    std::fprintf(stderr, "%s: no widget test called %s\n", argv[0], argv[1]);
    return 2;
  }
  // Qt Test reads the program name and its own options; the test's name is neither.
  argv[1] = argv[0];
  --argc;
  ++argv;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  corvana::AplicacionProtegida app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  const std::unique_ptr<QObject> prueba = registro->second.fabrica();
  QTest::setMainSourcePath(registro->second.archivo);
  return QTest::qExec(prueba.get(), argc, argv);
}
