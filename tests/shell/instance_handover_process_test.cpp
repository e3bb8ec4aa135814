// A second start of the real program hands its file to the instance listening in the same
// private folder: the test listens there as the running instance would, and starts the
// program offscreen as the desktop does.
#include <gtest/gtest.h>
#include <signal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "core/platform/file_system.h"
#include "core/platform/folders.h"
#include "core/platform/instance_handover.h"
#include "core/platform/instance_lock.h"
#include "core/platform/text_file.h"
#include "core/services/globals.h"
#include "tests/support/handover_folder.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace instance_handover_process_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

class SegundoArranque : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::PrepararCarpetaDeEntrega(c);
    stdfs::create_directories(c.Ruta("otra"));
  }
  void TearDown() override {
    for (auto& p : procesos_)
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
  }

  // Starts the program with the file, from `carpeta`, with scratch desktop places.
  QProcess& Iniciar(const std::string& archivo, const std::string& carpeta, int esperaMs = 10000) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("XDG_DATA_HOME", QString::fromStdString(c.Ruta("escritorio/datos")));
    entorno.insert("XDG_CONFIG_HOME", QString::fromStdString(c.Ruta("escritorio/config")));
    entorno.insert("CORVANA_HANDOVER_WAIT", QString::number(esperaMs));
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(entorno);
    p->setWorkingDirectory(QString::fromStdString(carpeta));
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationDirPath() + "/corvana",
             {QString::fromStdString(archivo)});
    EXPECT_TRUE(p->waitForStarted(10000));
    procesos_.push_back(std::move(p));
    return *procesos_.back();
  }

  // Runs this process's events until `listo` holds or `plazoMs` passes.
  static bool EsperarA(const std::function<bool()>& listo, int plazoMs) {
    QElapsedTimer reloj;
    reloj.start();
    while (!listo() && reloj.elapsed() < plazoMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
    return listo();
  }

  CarpetasDePrueba c;

 private:
  std::vector<std::unique_ptr<QProcess>> procesos_;
};

// The running instance's side: the marker and the name it found in the hand-over file.
struct Recibido {
  int marca = 0;
  std::string archivo;
};

// `demoraMs`: the time the instance takes over each file before it reads the name, as one
// opening a large table does, while other starts may already be writing theirs.
std::function<void(int)> Anotar(std::vector<Recibido>& recibidos, int demoraMs = 0) {
  return [&recibidos, demoraMs](int marca) {
    QThread::msleep(static_cast<unsigned long>(demoraMs));
    const auto entrega = LeerArchivoDeTexto(ArchivoDeEntrega());
    recibidos.push_back({marca, entrega && !entrega->lineas.empty() ? entrega->lineas[0] : ""});
  };
}

TEST_F(SegundoArranque, HandsARelativeNameOverAbsoluteAndEndsWithoutAWindow) {
  std::vector<Recibido> recibidos;
  ReceptorDeEntrega receptor(Anotar(recibidos));
  ASSERT_TRUE(receptor.Escuchar());

  QElapsedTimer reloj;
  reloj.start();
  QProcess& segundo = Iniciar("sub dir/la tabla.cdb2", c.Ruta("otra"));
  // The program ends by itself only when it never got to its window.
  ASSERT_TRUE(EsperarA([&] { return segundo.state() == QProcess::NotRunning; }, 20000));
  EXPECT_LT(reloj.elapsed(), 20000);
  EXPECT_EQ(segundo.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(segundo.exitCode(), 0);
  ASSERT_EQ(recibidos.size(), 1u);
  EXPECT_EQ(recibidos[0].marca, MarcaDeArchivoEntregado);
  EXPECT_EQ(recibidos[0].archivo, c.Ruta("otra/sub dir/la tabla.cdb2"));
  // Neither the hand-over file nor its turn nor a working folder stays behind.
  EXPECT_EQ(prueba::RestosDeEntrega(), std::vector<std::string>{});
}

TEST_F(SegundoArranque, StartsAtTheSameMomentHandOverEveryFile) {
  std::vector<Recibido> recibidos;
  ReceptorDeEntrega receptor(Anotar(recibidos, 300));
  ASSERT_TRUE(receptor.Escuchar());

  // As a file manager starts the program once for each of the files selected.
  const std::set<std::string> archivos = {c.Ruta("uno.cdb2"), c.Ruta("dos.cgb"),
                                          c.Ruta("tres.cxres"), c.Ruta("cuatro.R")};
  std::vector<QProcess*> segundos;
  for (const std::string& archivo : archivos) segundos.push_back(&Iniciar(archivo, c.Ruta("otra")));
  ASSERT_TRUE(EsperarA(
      [&] {
        return std::all_of(segundos.begin(), segundos.end(),
                           [](QProcess* p) { return p->state() == QProcess::NotRunning; });
      },
      30000));
  for (QProcess* p : segundos) EXPECT_EQ(p->exitCode(), 0);
  std::set<std::string> nombres;
  for (const Recibido& r : recibidos) nombres.insert(r.archivo);
  EXPECT_EQ(recibidos.size(), archivos.size());
  EXPECT_EQ(nombres, archivos);
  EXPECT_EQ(prueba::RestosDeEntrega(), std::vector<std::string>{});
}

TEST_F(SegundoArranque, AnInstanceThatNeverAnswersIsWaitedForOnlyUntilTheSetting) {
  // An instance that takes the connection and then hangs.
  QLocalServer colgado;
  colgado.setSocketOptions(QLocalServer::UserAccessOption);
  ASSERT_TRUE(colgado.listen(QString::fromStdString(CanalDeEntrega())));
  QByteArray llegado;
  int conexiones = 0;
  QObject::connect(&colgado, &QLocalServer::newConnection, [&] {
    while (QLocalSocket* s = colgado.nextPendingConnection()) {
      ++conexiones;
      QObject::connect(s, &QLocalSocket::readyRead, [&llegado, s] { llegado += s->readAll(); });
    }
  });
  const std::string tabla = c.Ruta("variedades.cdb2");
  stdfs::copy_file(carpetas::Programa() + "tests/fixtures/variedades.cdb2", tabla);

  QElapsedTimer reloj;
  reloj.start();
  QProcess& segundo = Iniciar(tabla, c.Ruta("otra"), 500);
  // Given up on the answer, it starts as an instance of its own: it takes its working folder,
  // and its main window, finding the hung instance on the socket, comes to listen no more.
  const std::string trabajo = c.Ruta("tmp/instance-" + std::to_string(segundo.processId()));
  ASSERT_TRUE(
      EsperarA([&] { return conexiones >= 2 || segundo.state() == QProcess::NotRunning; }, 20000));
  EXPECT_EQ(segundo.state(), QProcess::Running);
  EXPECT_TRUE(fs::Existe(MarcaDeInstancia::ArchivoDe(trabajo)));
  EXPECT_GE(reloj.elapsed(), 500);
  EXPECT_LT(reloj.elapsed(), 10000);
  EXPECT_EQ(llegado.left(4), QByteArray("255\n"));
  EXPECT_FALSE(fs::Existe(ArchivoDeEntrega()));
  EXPECT_FALSE(fs::Existe(ArchivoDeEntrega() + ".lock"));

  ::kill(static_cast<pid_t>(segundo.processId()), SIGTERM);
  ASSERT_TRUE(EsperarA([&] { return segundo.state() == QProcess::NotRunning; }, 20000));
  EXPECT_EQ(segundo.exitCode(), 128 + SIGTERM);
  EXPECT_FALSE(stdfs::exists(trabajo));
}

}  // namespace instance_handover_process_test
}  // namespace corvana
