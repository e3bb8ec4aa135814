// Running a program and waiting for its end, as batch runs of R need.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// Runs the program with its arguments as a list (no shell reads them, so no argument is ever
// re-read as a command), with no standard handles, this program's environment and folder, in
// a process group of its own. `carpetaTemporal` (when not empty) is made and given to the run
// as TMPDIR, and removed with what it holds when the run ends. The run is tied to this
// program's life: when this program ends by any road (SIGKILL included), every process of the
// run is killed and its temporary folder removed; a request to end this program (a watched
// signal, see AvisoDeTerminacion) stops the run at once and gives false. Otherwise waits
// without limit for its end; the exit code is not looked at. False when the program could not
// be started. Call from the main thread (the tie is to the calling thread). With `salida`, the
// run's standard output and error both go to that file (made anew), as a batch log.
bool EjecutarYEsperar(const std::string& ejecutable, const std::vector<std::string>& argumentos,
                      const std::string& carpetaTemporal, const std::string& salida = {});

}  // namespace corvana
