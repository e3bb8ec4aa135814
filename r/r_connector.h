// TRConnector: the program's one channel to the R connector process, which runs R and serves
// it over HTTP with JSON bodies on the loopback address. Every operation is one blocking
// request; a failed one raises ErrorCorvana.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corvana {

class ProcesoHijo;

class TRConnector {
 public:
  using Parametros = std::vector<std::pair<std::string, std::string>>;

  // Starts the connector of the per-user connector folder (RutaRoaming) and returns its
  // client, logging each step in the folder's logs/. Raises ErrorCorvana("RConnector not
  // installed") when the launcher is missing; any other failure is logged and the client is
  // returned, so that its first request fails. Waits, within EsperaDelConector(), until the
  // connector serves (it renews the port file when it does). The connector ends with this
  // program by any road, so call from the main thread (see ejecutarCMD).
  static std::unique_ptr<TRConnector> Create(bool useInstalledR);

  // A client of the connector that `port` addresses; starts nothing.
  TRConnector();
  // Stops the process this client started (close), so that no R process outlives it.
  ~TRConnector();
  TRConnector(const TRConnector&) = delete;
  TRConnector& operator=(const TRConnector&) = delete;

  void SetprocID(std::uint32_t id) { FprocID = id; }
  std::uint32_t procID() const { return FprocID; }

  // Runs R code; any failure raises "Error (<code>)".
  void ENR(const std::string& codigo);
  bool booleanEvaluate(const std::string& expresion);
  std::int32_t intEvaluate(const std::string& expresion);
  double doubleEvaluate(const std::string& expresion);  // NA: MissingValue
  std::string stringEvaluate(const std::string& expresion);
  std::vector<bool> getBooleanVector(const std::string& expresion);
  std::vector<std::int32_t> getIntVector(const std::string& expresion);
  std::vector<double> getDoubleVector(const std::string& expresion);
  std::vector<std::string> getStringVector(const std::string& expresion);

  void setBooleanVector(const std::string& varName, const std::vector<bool>& valores);
  void setIntVector(const std::string& varName, const std::vector<std::int32_t>& valores);
  void setDoubleVector(const std::string& varName, const std::vector<double>& valores);
  void setStringVector(const std::string& varName, const std::vector<std::string>& valores);

  std::string getWorkingDirectory();
  void setWorkingDirectory(const std::string& carpeta);
  void setSource(const std::string& archivo);
  void setStringVar(const std::string& varName, const std::string& valor);
  // The text of an R expression, through a temporary R variable that is removed afterwards.
  std::string getStringVar(const std::string& expresion);

  // Stops the process this client started, when it still runs; nothing otherwise.
  void close();

  // The three request forms; each returns the reply body. post and get wait without limit,
  // postVector 30 s.
  std::string post(const std::string& codigo, const std::string& recurso);
  std::string postVector(const std::string& json, const std::string& recurso);
  // The caller's parameters, then "token".
  std::string get(const Parametros& parametros, const std::string& recurso);

 private:
  std::uint32_t FprocID = 0;
  std::unique_ptr<ProcesoHijo> Fproceso;  // the started connector; FprocID is its identifier
  std::string Ftoken;
};

// The one client of the run, or none.
inline std::unique_ptr<TRConnector> RCon;

}  // namespace corvana
