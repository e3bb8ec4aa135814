// The R connector's port file (config.xml): the port it serves now and three more ports.
#pragma once

#include <string>

namespace corvana {

class TLoger;

class Tconfig {
 public:
  // The log, when given, receives the note of openPorts.
  explicit Tconfig(TLoger* log = nullptr) : log_(log) {}

  // Reads the port file: from each line the text after its first ">" and before the next
  // "<", kept when it is not blank, in file order. Raises ErrorCorvana when the file cannot
  // be read, holds fewer than four values or its first value is not a port number (1 to
  // 65535, blanks around it allowed). Then openPorts.
  void setPorts(const std::string& archivo);
  // Windows reserved the three ports' addresses for the user here. The connector binds the
  // loopback address only, which needs no reservation, so this only notes that in the log.
  void openPorts();
  const std::string& getCurrentPort() const { return currentPort; }

  std::string currentPort;
  std::string Port1;
  std::string Port2;
  std::string Port3;

 private:
  TLoger* log_;
};

}  // namespace corvana
