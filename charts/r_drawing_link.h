// The little of R that a series drawn by R asks for: run a command and name R's working
// folder. The program installs its R connector here at start-up; until then every request
// fails as the connector's failed requests do.
#pragma once

#include <string>

namespace corvana {

class EnlaceConRParaGraficos {
 public:
  virtual ~EnlaceConRParaGraficos() = default;
  // Runs R code without a result; any failure raises "Error (<code>)".
  virtual void ENR(const std::string& codigo) = 0;
  // R's working folder, without a closing "/".
  virtual std::string getWorkingDirectory() = 0;
};

// The link in force: the installed one, or one that fails every request.
EnlaceConRParaGraficos& RParaGraficos();
// Installs a link (not owned); nullptr goes back to the failing one.
void InstalarRParaGraficos(EnlaceConRParaGraficos* enlace);

}  // namespace corvana
