// Starting a program as a child tied to this one, and finding and stopping processes. Only the
// processes of the user who runs the program are ever seen or stopped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace corvana {

class ProcesoHijo;

// Starts the program hidden, with no shell and no standard handles, its arguments as a list
// (so that a path with blanks is taken whole) and the given variables added to this
// program's environment (a secret passed there is visible to this user only, unlike the
// command line). The program runs in a process group of its own, so that an interrupt typed
// at this program's terminal does not reach it, and as this program's child, tied to its
// life: when this program ends by any road, a crash or SIGKILL included, the system stops it.
// The tie is to the thread that calls, so call from the main thread. Returns the started
// process, or none when it could not start.
std::unique_ptr<ProcesoHijo> ejecutarCMD(const std::string& ejecutable,
                                         const std::vector<std::string>& argumentos,
                                         const std::map<std::string, std::string>& entorno = {});

// A process that ejecutarCMD started. Letting it go stops the process when it still runs
// (as killProcessByID does) and collects its end, so that no zombie stays behind.
class ProcesoHijo {
 public:
  explicit ProcesoHijo(std::unique_ptr<QProcess> proceso);
  ~ProcesoHijo();
  ProcesoHijo(const ProcesoHijo&) = delete;
  ProcesoHijo& operator=(const ProcesoHijo&) = delete;

  std::uint32_t id() const { return id_; }

 private:
  std::unique_ptr<QProcess> proceso_;
  std::uint32_t id_;
};

// True when a running (not ended) process of this user has the identifier.
bool existsProcessByID(std::uint32_t id);

// True once no running process has the identifier, within plazoMs milliseconds.
bool EsperarFin(std::uint32_t id, int plazoMs);

// Stops the process of this user with the identifier: SIGTERM, then SIGKILL when it is still
// running after a short grace period. False when no such process runs; true once it ended.
// Raises ESystemError when the system refuses the signal for another reason.
bool killProcessByID(std::uint32_t id);

// True when a running process of this user has the name (TProcess::TieneNombre).
bool processExists(const std::string& nombre);

}  // namespace corvana
