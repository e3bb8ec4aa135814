#include "tests/fuzz/variant_runner.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/errors.h"
#include "tests/fuzz/allocation_limit.h"

namespace corvana::prueba {

namespace {

using Reloj = std::chrono::steady_clock;

// The address space the child holds now, in bytes.
std::size_t EspacioDeDirecciones() {
  std::ifstream statm("/proc/self/statm");
  std::size_t paginas = 0;
  statm >> paginas;
  return paginas * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The processor time a process has used, in seconds (user and system, from /proc): the
// watch on a running variant counts this, so that a machine busy with other work does not
// make a reader look hung.
double SegundosDeProcesador(pid_t proceso) {
  std::ifstream stat("/proc/" + std::to_string(proceso) + "/stat");
  std::string texto((std::istreambuf_iterator<char>(stat)), {});
  const std::size_t cierre = texto.rfind(')');
  if (cierre == std::string::npos) return 0;
  std::istringstream campos(texto.substr(cierre + 2));
  std::string campo;
  // After the name: state and ten more fields, then utime and stime.
  for (int i = 0; i < 11 && campos >> campo; ++i) {
  }
  double usuario = 0, sistema = 0;
  campos >> usuario >> sistema;
  return (usuario + sistema) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The processor time this process has used, in microseconds.
long long MicrosegundosDeProcesadorPropios() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// However loaded the machine, a variant that has not answered after this many times its
// limit in real time counts as hung even if it used little processor time (it waits).
constexpr double PlazoRealPorLimite = 10;

void FijarEspacio(rlim_t bytes) {
  rlimit r{};
  getrlimit(RLIMIT_AS, &r);
  r.rlim_cur = bytes < r.rlim_max ? bytes : r.rlim_max;
  setrlimit(RLIMIT_AS, &r);
}

void Escribir(int fd, const std::string& linea) {
  std::size_t hecho = 0;
  while (hecho < linea.size()) {
    const ssize_t n = write(fd, linea.data() + hecho, linea.size() - hecho);
    if (n <= 0) _exit(3);
    hecho += static_cast<std::size_t>(n);
  }
}

std::string UnaLinea(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

// The child: runs the variants from `desde` on, telling the parent "S i" before variant i,
// "E i why" for a fault and "T i us" after it, with the processor time the reader took in
// microseconds; "Z" when every variant ran. The child times itself so that the time is the
// variant's alone however late the parent gets to read the line.
[[noreturn]] void Hijo(int fd, std::size_t desde, const std::vector<Variante>& variantes,
                       const LectorBajoPrueba& leer, const LimitesDeVariante& limites) {
  const rlimit sinNucleo{0, 0};
  setrlimit(RLIMIT_CORE, &sinNucleo);
  // Slack for the libraries' own mappings and the stack, beyond what the file may cost.
  constexpr std::size_t kHolgura = 256u << 20;
  for (std::size_t i = desde; i < variantes.size(); ++i) {
    const Variante& v = variantes[i];
    Escribir(fd, "S " + std::to_string(i) + "\n");
    const std::size_t memoria = limites.Memoria(v.bytes.size());
    FijarEspacio(EspacioDeDirecciones() + memoria + kHolgura);
    LimitarMemoria(memoria);
    std::string motivo;
    const long long procesadorAntes = MicrosegundosDeProcesadorPropios();
    try {
      motivo = leer(v);
    } catch (const std::exception& e) {
      motivo = std::string("exception escaped the reader: ") + e.what();
    } catch (...) {
      motivo = "unknown exception escaped the reader";
    }
    const long long usados = MicrosegundosDeProcesadorPropios() - procesadorAntes;
    LiberarLimiteDeMemoria();
    FijarEspacio(RLIM_INFINITY);
    if (const std::size_t rechazada = ReservaRechazada())
      motivo += (motivo.empty() ? "" : "; ") + std::string("asked for ") +
                std::to_string(rechazada) + " bytes at once, beyond the ceiling of " +
                std::to_string(memoria) + " for a file of " + std::to_string(v.bytes.size()) +
                " bytes";
    if (!motivo.empty()) Escribir(fd, "E " + std::to_string(i) + " " + UnaLinea(motivo) + "\n");
    Escribir(fd, "T " + std::to_string(i) + " " + std::to_string(usados) + "\n");
  }
  Escribir(fd, "Z\n");
  _exit(0);
}

std::string ComoTerminoElHijo(int estado) {
  if (WIFSIGNALED(estado)) {
    const int s = WTERMSIG(estado);
    return std::string("crashed with signal ") + std::to_string(s) + " (" + strsignal(s) + ")";
  }
  if (WIFEXITED(estado)) return "ended the process with code " + std::to_string(WEXITSTATUS(estado));
  return "ended the process";
}

}  // namespace

std::string CarpetaDeFallas() {
  const char* propia = std::getenv("CORVANA_FUZZ_FAILURES");
  if (propia != nullptr && *propia != '\0') return propia;
  return QDir::tempPath().toStdString() + "/corvana-fuzz-failures";
}

std::string InformeDeVariantes::Texto() const {
  std::string t = std::to_string(fallas.size()) + " of " + std::to_string(probadas) +
                  " variants failed (the slowest took " + std::to_string(segundosMaximo) + " s)";
  for (const FallaDeVariante& f : fallas)
    t += "\n  " + f.variante + ": " + f.motivo + "\n    replay: CORVANA_FUZZ_REPLAY=" + f.archivo +
         " with this test's --gtest_filter";
  return t;
}

std::string SoloErroresClaros(const std::function<std::string()>& leer) {
  try {
    return leer();
  } catch (const ErrorCorvana&) {
    return {};
  } catch (const std::exception& e) {
    return std::string("raised ") + typeid(e).name() + " instead of the reader's error: " +
           e.what();
  }
}

InformeDeVariantes ProbarVariantes(const std::string& lector, const std::string& extension,
                                   const std::vector<Variante>& variantes,
                                   const LectorBajoPrueba& leer, const LimitesDeVariante& limites) {
  InformeDeVariantes informe;
  if (const char* repetir = std::getenv("CORVANA_FUZZ_REPLAY"); repetir && *repetir) {
    // One saved variant, read in this very process so that a debugger stops at the fault.
    std::ifstream entrada(repetir, std::ios::binary);
    const Variante v{repetir, std::string(std::istreambuf_iterator<char>(entrada), {})};
    informe.probadas = 1;
    if (std::string motivo = leer(v); !motivo.empty())
      informe.fallas.push_back({v.nombre, std::move(motivo), repetir});
    return informe;
  }
  informe.probadas = variantes.size();
  const auto fallar = [&](std::size_t i, std::string motivo) {
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::path(CarpetaDeFallas()) / lector;
    std::error_code error;
    fs::create_directories(carpeta, error);
    const fs::path archivo = carpeta / (lector + "-" + std::to_string(i) + extension);
    std::ofstream(archivo, std::ios::binary) << variantes[i].bytes;
    informe.fallas.push_back({variantes[i].nombre, std::move(motivo), archivo.string()});
  };

  std::size_t desde = 0;
  while (desde < variantes.size()) {
    int tubo[2];
    if (pipe(tubo) != 0) {
      fallar(desde, "cannot make a pipe");
      return informe;
    }
    std::fflush(nullptr);
    const pid_t hijo = fork();
    if (hijo == 0) {
      close(tubo[0]);
      Hijo(tubo[1], desde, variantes, leer, limites);
    }
    close(tubo[1]);
    // The variant under way, when there is one.
    bool enCurso = false;
    std::size_t actual = 0;
    Reloj::time_point inicio;
    double procesadorAlInicio = 0;
    bool completo = false;
    bool colgado = false;
    std::string pendiente;
    char bloque[4096];
    while (!completo) {
      int espera = 30000;  // between variants the child does next to nothing
      if (enCurso) {
        const double pasados = std::chrono::duration<double>(Reloj::now() - inicio).count();
        const double usados = SegundosDeProcesador(hijo) - procesadorAlInicio;
        const double limite = limites.Segundos(variantes[actual].bytes.size());
        if (usados > limite || pasados > PlazoRealPorLimite * limite) {
          colgado = true;
          break;
        }
        // Look again when the limit could have been reached.
        espera = static_cast<int>((limite - usados) * 1000) + 10;
      }
      pollfd p{tubo[0], POLLIN, 0};
      const int listo = poll(&p, 1, espera);
      if (listo == 0) {
        if (!enCurso) break;
        continue;  // the time check above decides
      }
      const ssize_t n = read(tubo[0], bloque, sizeof bloque);
      if (n <= 0) break;
      pendiente.append(bloque, static_cast<std::size_t>(n));
      for (std::size_t fin; (fin = pendiente.find('\n')) != std::string::npos;) {
        const std::string linea = pendiente.substr(0, fin);
        pendiente.erase(0, fin + 1);
        const char tipo = linea.empty() ? '?' : linea[0];
        if (tipo == 'Z') {
          completo = true;
          break;
        }
        const std::size_t i = std::strtoul(linea.c_str() + 2, nullptr, 10);
        if (tipo == 'S') {
          enCurso = true;
          actual = i;
          inicio = Reloj::now();
          procesadorAlInicio = SegundosDeProcesador(hijo);
        } else if (tipo == 'E') {
          fallar(i, linea.substr(linea.find(' ', 2) + 1));
        } else if (tipo == 'T') {
          // What the child counted for the reader alone.
          const long long micro =
              std::strtoll(linea.c_str() + linea.find(' ', 2) + 1, nullptr, 10);
          const double s = static_cast<double>(micro) / 1e6;
          if (s > informe.segundosMaximo) informe.segundosMaximo = s;
          const double limite = limites.Segundos(variantes[i].bytes.size());
          if (s > limite)
            fallar(i, "took " + std::to_string(s) + " s, more than " + std::to_string(limite) +
                          " s");
          enCurso = false;
          desde = i + 1;
        }
      }
    }
    if (colgado) kill(hijo, SIGKILL);
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (completo) break;
    if (enCurso) {
      fallar(actual, colgado ? "hung: no result after " +
                                   std::to_string(limites.Segundos(variantes[actual].bytes.size())) +
                                   " s"
                              : ComoTerminoElHijo(estado));
      desde = actual + 1;
    } else {
      // The child stopped between two variants: nothing to blame a variant for, but the
      // run cannot go on as if it had passed.
      fallar(desde < variantes.size() ? desde : variantes.size() - 1,
             "the reading process stopped between variants: " + ComoTerminoElHijo(estado));
      ++desde;
    }
  }
  return informe;
}

}  // namespace corvana::prueba
