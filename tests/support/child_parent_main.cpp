// A stand-in for the program as the parent of what it starts, for the tests that kill the
// parent: starts a child with the program's own start code, from its main thread, writes the
// child's identifier (and for the connector its address) as one line on standard output,
// and waits until it is killed.
//   corvana_child_parent program <executable> [arguments...]
//   corvana_child_parent connector <per-user connector folder>
//   corvana_child_parent batch <working folder> <R script> <R output>
// The batch parent runs R on the script as the program's batch runs do, from its event loop
// and with the program's watch on the termination signals, and writes "done" when the run
// ends; a watched signal ends it with 128 + the signal's number.
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/process_control.h"
#include "core/platform/termination_signals.h"
#include "core/services/globals.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "r/r_session.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return 2;
  std::unique_ptr<corvana::ProcesoHijo> hijo;
  if (args[0] == "program") {
    hijo = corvana::ejecutarCMD(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (!hijo) return 1;
    std::printf("%u\n", hijo->id());
  } else if (args[0] == "connector") {
    corvana::RutaRoaming = args[1];
    corvana::RCon = corvana::TRConnector::Create(false);
    std::printf("%u %s\n", corvana::RCon->procID(), corvana::port.c_str());
  } else if (args[0] == "batch" && args.size() == 4) {
    corvana::RUTATEMPORAL = args[1];
    corvana::AvisoDeTerminacion aviso([](int senal) { QCoreApplication::exit(128 + senal); });
    QTimer::singleShot(0, [&args] {
      corvana::StartRAndWait({"CMD", "BATCH", args[2], args[3]});
      std::printf("done\n");
      std::fflush(stdout);
    });
    return app.exec();
  } else {
    return 2;
  }
  std::fflush(stdout);
  return app.exec();
}
