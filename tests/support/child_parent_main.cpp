// A stand-in for the program as the parent of what it starts, for the tests that kill the
// parent: starts a child with the program's own start code, from its main thread, writes the
// child's identifier (and for the connector its address) as one line on standard output,
// and waits until it is killed.
//   corvana_child_parent program <executable> [arguments...]
//   corvana_child_parent connector <per-user connector folder>
#include <QtCore/QCoreApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/process_control.h"
#include "core/services/globals.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"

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
  } else {
    return 2;
  }
  std::fflush(stdout);
  return app.exec();
}
