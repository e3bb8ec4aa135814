// The connector's R process never outlives the program: killed with SIGKILL (as a crash ends
// it), the program cannot stop it, so the system does (the start ties the child to its
// parent) and, should that fail, the connector sees its parent gone and ends by itself; a
// program ended by SIGTERM, SIGINT or SIGHUP stops it on its way out.
#include <signal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <filesystem>

#include "core/platform/file_system.h"
#include "core/platform/process_control.h"
#include "r/connector_port_file.h"
#include "tests/r/connector_folder.h"
#include "tests/support/child_parent.h"

namespace corvana {
namespace connector_lifetime_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

// How long a test waits for a connector to start serving: beyond the program's own wait, so
// that a start on a busy machine is decided by the program and not cut short here.
constexpr int kPlazoDeArranqueMs = 120000;

// Nobody listens on the loopback port: a server of ours can take it.
bool PuertoLibre(int puerto) {
  QTcpServer s;
  return s.listen(QHostAddress::LocalHost, static_cast<quint16>(puerto));
}

// The process has ended and its port is free, both before `reloj` passes plazoMs. (A process
// counts as ended once its main thread has; its other threads may hold the socket a moment
// longer.)
void EsperarFinYPuerto(std::uint32_t id, int puerto, const QElapsedTimer& reloj, int plazoMs) {
  EXPECT_TRUE(EsperarFin(
      id, static_cast<int>(std::max<qint64>(0, plazoMs - reloj.elapsed()))));
  while (!PuertoLibre(puerto) && reloj.elapsed() < plazoMs) QThread::msleep(10);
  EXPECT_TRUE(PuertoLibre(puerto)) << "after " << reloj.elapsed() << " ms";
}

int PuertoDe(const std::string& direccion) {
  return std::stoi(direccion.substr(0, direccion.find('/')));
}

// The identifiers of the running children of a process.
std::vector<std::uint32_t> HijosDe(std::int64_t padre) {
  std::vector<std::uint32_t> hijos;
  for (const auto& e : stdfs::directory_iterator("/proc")) {
    const std::string nombre = e.path().filename();
    if (nombre.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string estado = CarpetasDePrueba::Leer(e.path() / "stat");
    const std::size_t cierre = estado.rfind(')');
    if (cierre == std::string::npos) continue;
    std::istringstream resto(estado.substr(cierre + 2));
    char letra = 0;
    std::int64_t ppid = 0;
    resto >> letra >> ppid;
    if (ppid == padre && letra != 'Z')
      hijos.push_back(static_cast<std::uint32_t>(std::stoul(nombre)));
  }
  return hijos;
}

// Until the connector renews its port file, which it does once it serves; its port then.
int EsperarPuerto(const std::string& archivo, const std::string& antes, int plazoMs) {
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < plazoMs) {
    const std::string ahora = fs::IdentidadDeArchivo(archivo);
    if (!ahora.empty() && ahora != antes) {
      Tconfig config;
      config.setPorts(archivo);
      return std::stoi(config.getCurrentPort());
    }
    QThread::msleep(25);
  }
  return 0;
}

// R's own temporary folder goes into the scratch folder: a killed R cannot remove it.
QProcessEnvironment EntornoCon(const CarpetasDePrueba& c) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("TMPDIR", QString::fromStdString(c.Raiz()));
  return entorno;
}

class ConnectorLifetime : public prueba::CarpetaDelConector {};

TEST_F(ConnectorLifetime, EndsWithinThreeSecondsOfItsParentsSigkillAndFreesItsPort) {
  InstalarConector(prueba::PuertoLibre());
  prueba::PadreDePrueba padre({"connector", QString::fromStdString(RutaRoaming)}, EntornoCon(c));
  const std::string linea = padre.Linea(kPlazoDeArranqueMs);
  const std::size_t blanco = linea.find(' ');
  ASSERT_NE(blanco, std::string::npos) << linea << Log();
  const auto id = static_cast<std::uint32_t>(std::stoul(linea.substr(0, blanco)));
  const std::string direccion = linea.substr(blanco + 1);
  ASSERT_TRUE(existsProcessByID(id)) << Log();
  ASSERT_FALSE(direccion.empty()) << Log();
  const int puerto = PuertoDe(direccion);
  ASSERT_FALSE(PuertoLibre(puerto));

  QElapsedTimer reloj;
  reloj.start();
  padre.Matar();
  EsperarFinYPuerto(id, puerto, reloj, 3000);
  killProcessByID(id);  // nothing when it ended, as it should have
}

TEST_F(ConnectorLifetime, EndsByItselfOnceTheParentItWasGivenIsGone) {
  // A parent that ties nothing to its life: only the connector's own watch can end it.
  InstalarConector(prueba::PuertoLibre());
  const std::string puertos = RutaRoaming + "config.xml";
  const std::string antes = fs::IdentidadDeArchivo(puertos);
  QProcess padre;
  QProcessEnvironment entorno = EntornoCon(c);
  entorno.insert("RCORVANA_TOKEN", "t0k3n");
  entorno.insert("RCORVANA_SUBDOMAIN", "SBD1");
  padre.setProcessEnvironment(entorno);
  padre.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  padre.start("/bin/sh", {"-c", "RCORVANA_PARENT=$$ \"$0\" false & echo $!; wait",
                          QString::fromStdString(RutaRoaming + "RCorvana")});
  ASSERT_TRUE(padre.waitForReadyRead(10000));
  const auto id = static_cast<std::uint32_t>(padre.readLine().trimmed().toULong());
  const int puerto = EsperarPuerto(puertos, antes, kPlazoDeArranqueMs);
  ASSERT_NE(puerto, 0);
  ASSERT_TRUE(existsProcessByID(id));

  QElapsedTimer reloj;
  reloj.start();
  ::kill(static_cast<pid_t>(padre.processId()), SIGKILL);
  padre.waitForFinished(5000);
  EsperarFinYPuerto(id, puerto, reloj, 3000);
  killProcessByID(id);  // nothing when it ended, as it should have
}

// The program itself, offscreen, with its connector: a signal from outside ends the run as
// "Salir" does, without a question, and leaves neither the connector nor the working folder.
TEST_F(ConnectorLifetime, TheProgramEndedByASignalStopsItsConnectorAndRemovesItsWorkingFolder) {
  for (const int senal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(senal);
    CarpetasDePrueba carpetas;
    const std::string conector = carpetas.Ruta("datos/RCorvana/");
    stdfs::create_directories(conector);
    for (const char* archivo : {"RCorvana", "RCorvana.R"})
      stdfs::copy_file(carpetas::Programa() + "connector/" + archivo, conector + archivo);
    const std::string puertos = carpetas.Escribir("datos/RCorvana/config.xml",
                                                  prueba::ArchivoDePuertos(prueba::PuertoLibre()));
    const std::string antes = fs::IdentidadDeArchivo(puertos);
    const std::string tabla = carpetas.Ruta("tabla.cdb2");
    stdfs::copy_file(carpetas::Programa() + "tests/fixtures/variedades.cdb2", tabla);
    const std::string contenido = CarpetasDePrueba::Leer(tabla);

    QProcess programa;
    QProcessEnvironment entorno = EntornoCon(carpetas);
    entorno.insert("CORVANA_CONFIG", QString::fromStdString(carpetas.Ruta("config/")));
    entorno.insert("CORVANA_DATA", QString::fromStdString(carpetas.Ruta("datos/")));
    entorno.insert("CORVANA_TMP", QString::fromStdString(carpetas.Ruta("tmp/")));
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    programa.setProcessEnvironment(entorno);
    programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programa.setStandardOutputFile(QProcess::nullDevice());
    programa.start(QCoreApplication::applicationDirPath() + "/corvana",
                   {QString::fromStdString(tabla)});
    ASSERT_TRUE(programa.waitForStarted(10000));
    const std::string trabajo =
        carpetas.Ruta("tmp/instance-" + std::to_string(programa.processId()));
    const int puerto = EsperarPuerto(puertos, antes, kPlazoDeArranqueMs);
    ASSERT_NE(puerto, 0);
    const std::vector<std::uint32_t> hijos = HijosDe(programa.processId());
    ASSERT_EQ(hijos.size(), 1u);
    ASSERT_TRUE(stdfs::is_directory(trabajo));

    ::kill(static_cast<pid_t>(programa.processId()), senal);
    ASSERT_TRUE(programa.waitForFinished(20000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 128 + senal);
    QElapsedTimer reloj;
    reloj.start();
    EsperarFinYPuerto(hijos[0], puerto, reloj, 3000);
    EXPECT_FALSE(stdfs::exists(trabajo));
    EXPECT_EQ(CarpetasDePrueba::Leer(tabla), contenido);
    if (programa.state() != QProcess::NotRunning) programa.kill();
  }
}

}  // namespace connector_lifetime_test
}  // namespace corvana
