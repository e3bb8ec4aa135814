// The sending side of the hand-over in this process: when no instance listens, and when the
// hand-over file cannot be written. The hand-over between two real runs of the program is
// tested beside the program (tests/shell/).
#include "core/platform/instance_handover.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtNetwork/QLocalSocket>
#include <cstring>
#include <filesystem>

#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/services/startup.h"
#include "tests/support/handover_folder.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace instance_handover_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

class EntregaDesdeUnSegundoArranque : public ::testing::Test {
 protected:
  void SetUp() override { prueba::PrepararCarpetaDeEntrega(c); }
  void TearDown() override {
    preferencias.clear();
    noconectarconR = false;
  }
  CarpetasDePrueba c;
};

// A socket file that nobody listens on, as an instance that ended abruptly leaves it.
void DejarSocketAbandonado(const std::string& ruta) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un direccion{};
  direccion.sun_family = AF_UNIX;
  std::strncpy(direccion.sun_path, ruta.c_str(), sizeof direccion.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
  ::close(s);
}

TEST_F(EntregaDesdeUnSegundoArranque, WithoutAListeningInstanceStartUpGoesOnAtOnce) {
  for (const bool abandonado : {false, true}) {
    SCOPED_TRACE(abandonado ? "stale socket" : "no socket");
    if (abandonado) DejarSocketAbandonado(CanalDeEntrega());
    noconectarconR = true;
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_TRUE(CheckWin("tabla.cdb2"));
    EXPECT_LT(reloj.elapsed(), 2000);
    EXPECT_FALSE(noconectarconR);
    EXPECT_EQ(prueba::RestosDeEntrega(), std::vector<std::string>{});
    fs::EliminarArchivo(CanalDeEntrega());
  }
}

TEST_F(EntregaDesdeUnSegundoArranque,
       ASecondReceiverLeavesTheChannelToTheLiveOneAndReplacesAStaleOne) {
  DejarSocketAbandonado(CanalDeEntrega());
  std::vector<int> primero;
  ReceptorDeEntrega vivo([&](int marca) { primero.push_back(marca); });
  ASSERT_TRUE(vivo.Escuchar());
  ReceptorDeEntrega otro([](int) { ADD_FAILURE() << "the second receiver took the channel"; });
  EXPECT_FALSE(otro.Escuchar());
  EXPECT_FALSE(otro.Escuchando());

  QLocalSocket cliente;
  cliente.connectToServer(QString::fromStdString(CanalDeEntrega()));
  ASSERT_TRUE(cliente.waitForConnected(1000));
  cliente.write("7\n");
  QElapsedTimer reloj;
  reloj.start();
  while (primero.empty() && reloj.elapsed() < 5000) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  EXPECT_EQ(primero, std::vector<int>{7});
}

TEST_F(EntregaDesdeUnSegundoArranque, AHandOverFileThatCannotBeWrittenEndsTheStartAndSendsNothing) {
  std::vector<int> recibidas;
  ReceptorDeEntrega receptor([&](int marca) { recibidas.push_back(marca); });
  ASSERT_TRUE(receptor.Escuchar());
  stdfs::create_directories(ArchivoDeEntrega());  // a folder where the file should go

  std::vector<std::string> errores;
  bool ventana = false;
  PasosDeArranque pasos;
  pasos.entregarAOtraInstancia = [](const std::string& archivo) { return !CheckWin(archivo); };
  pasos.mostrarError = [&](const std::string& mensaje) { errores.push_back(mensaje); };
  pasos.ejecutarVentanaPrincipal = [&](const std::string&) {
    ventana = true;
    return 0;
  };
  EXPECT_EQ(ArrancarPrograma({"tabla.cdb2"}, pasos), 1);
  EXPECT_EQ(errores,
            std::vector<std::string>{"No se puede crear el archivo " + ArchivoDeEntrega()});
  EXPECT_FALSE(ventana);
  EXPECT_TRUE(noconectarconR);

  // The running instance is not told.
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < 300) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_EQ(recibidas, std::vector<int>{});
  EXPECT_FALSE(stdfs::exists(ArchivoDeEntrega() + ".lock"));
}

}  // namespace instance_handover_test
}  // namespace corvana
