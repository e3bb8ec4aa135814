#include "r/r_connector.h"

#include <cxxabi.h>
#include <unistd.h>

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/process_control.h"
#include "core/platform/user.h"
#include "core/services/globals.h"
#include "r/connector_constants.h"
#include "r/connector_log.h"
#include "r/connector_port_file.h"
#include "r/connector_records.h"
#include "r/connector_settings.h"
#include "r/http_exchange.h"

namespace corvana {

namespace {

constexpr int kPlazoDeVectores = 30000;  // ms, the HTTP client's default for postVector
const char* const kVariableDeTexto = "my.utf8.converted.var.wopk.name";

std::string Direccion(const std::string& recurso) {
  return "http://127.0.0.1:" + port + "/" + recurso;
}

// The reply body; no answer, or a server error, raises the answer's header lines.
std::string Cuerpo(const RespuestaHttp& r) {
  if (!r.contestada || r.estado >= 500) throw ErrorCorvana(r.encabezados);
  return r.cuerpo;
}

std::string Codificado(const std::string& s) {
  return QByteArray::fromStdString(s).toPercentEncoding().toStdString();
}

std::string NombreDeClase(const std::exception& e) {
  int estado = 0;
  char* nombre = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &estado);
  std::string texto = estado == 0 && nombre != nullptr ? nombre : typeid(e).name();
  std::free(nombre);
  return texto;
}

void Registrar(TLoger& log, const std::exception& e) {
  log.add("Exception class name = " + NombreDeClase(e));
  log.add("Exception message = " + std::string(e.what()));
}

// Until the process ends or renews its port file, which it does once it serves; true then.
bool EsperarAlConector(std::uint32_t id, const std::string& archivo, const std::string& antes,
                       int plazoMs) {
  QElapsedTimer reloj;
  reloj.start();
  while (existsProcessByID(id)) {
    const std::string ahora = fs::IdentidadDeArchivo(archivo);
    if (!ahora.empty() && ahora != antes) return true;
    if (reloj.elapsed() >= plazoMs) return false;
    QThread::msleep(25);
  }
  return false;
}

}  // namespace

TRConnector::TRConnector() : Ftoken(TokenDelConector()) {}

TRConnector::~TRConnector() {
  try {
    close();
  } catch (...) {  // releasing a client never fails
  }
}

std::unique_ptr<TRConnector> TRConnector::Create(bool useInstalledR) {
  auto cliente = std::make_unique<TRConnector>();
  port.clear();  // no request may reach an earlier connector
  const std::string subdominio =
      "SBD" + std::to_string(QRandomGenerator::system()->bounded(1000000));
  const std::string exePath = RutaRoaming + "RCorvana";
  const std::string configXml = RutaRoaming + "config.xml";
  TLoger log(RutaRoaming + "logs/", NombreDelLogDelConector());
  for (const std::string& linea :
       {std::string(), std::string("###### DECLARACIONES #########"), std::string(),
        "Subdominio=" + subdominio, "userName=" + NombreDelEquipo(),
        std::string("exeName=RCorvana.exe"), "exePath=" + exePath, "configXml=" + configXml,
        std::string(), std::string("###### EJECUTA LINEA DE COMANDOS #########")})
    log.add(linea);
  if (!fs::Existe(exePath)) throw ErrorCorvana("RConnector not installed");

  const std::string puertosAntes = fs::IdentidadDeArchivo(configXml);
  try {
    // The token and the subdomain go in the environment, which only this user can read; so
    // does this program's identifier, which the connector watches so as to end with it. R's
    // own temporary folder goes into the working folder, which goes when this program ends.
    std::map<std::string, std::string> entorno = {{"RCORVANA_TOKEN", cliente->Ftoken},
                                                  {"RCORVANA_SUBDOMAIN", subdominio},
                                                  {"RCORVANA_PARENT", std::to_string(::getpid())}};
    if (!RUTATEMPORAL.empty() && fs::EsCarpeta(RUTATEMPORAL)) entorno["TMPDIR"] = RUTATEMPORAL;
    cliente->Fproceso = ejecutarCMD(exePath, {useInstalledR ? "true" : "false"}, entorno);
    cliente->SetprocID(cliente->Fproceso ? cliente->Fproceso->id() : 0);
  } catch (const std::exception& e) {
    Registrar(log, e);
  }
  for (const char* linea : {"", "###### ESPERA QUE RCorvana ESTE ACTIVO #########", "", "",
                            "###### INTENTA ABRIR PUERTOS #########", ""})
    log.add(linea);

  try {
    const bool sirve =
        EsperarAlConector(cliente->FprocID, configXml, puertosAntes, EsperaDelConector());
    if (!existsProcessByID(cliente->FprocID))
      throw ErrorCorvana("Something went wrong. maybe ports are locked");
    // Until the connector renews the port file, its port may be another program's.
    if (!sirve)
      throw ErrorCorvana("The R connector did not state its port within " +
                         std::to_string(EsperaDelConector()) + " ms");
    Tconfig config(&log);
    config.setPorts(configXml);
    port = config.getCurrentPort() + "/" + subdominio;
    log.add("Port=" + port);
    cliente->ENR(
        "wpb<- winProgressBar(title=\"w\", min = 0,  max =1, width = 50);close(wpb);rm(wpb)");
  } catch (const std::exception& e) {
    Registrar(log, e);
  }
  return cliente;
}

// --- Request forms.

std::string TRConnector::post(const std::string& codigo, const std::string& recurso) {
  return Cuerpo(IntercambioHttp(MetodoHttp::Post, Direccion(recurso),
                                EvaluateDTO{Ftoken, codigo}.ToJson(), 0));
}

std::string TRConnector::postVector(const std::string& json, const std::string& recurso) {
  return Cuerpo(IntercambioHttp(MetodoHttp::Post, Direccion(recurso), json, kPlazoDeVectores));
}

std::string TRConnector::get(const Parametros& parametros, const std::string& recurso) {
  std::string consulta;
  for (const auto& [nombre, valor] : parametros)
    consulta += Codificado(nombre) + "=" + Codificado(valor) + "&";
  consulta += "token=" + Codificado(Ftoken);
  return Cuerpo(IntercambioHttp(MetodoHttp::Get, Direccion(recurso) + "?" + consulta, {}, 0));
}

// --- Operations.

void TRConnector::ENR(const std::string& codigo) {
  try {
    post(codigo, "evaluateNoResult");
  } catch (const std::exception&) {
    throw ErrorCorvana("Error (" + codigo + ")");
  }
}

bool TRConnector::booleanEvaluate(const std::string& expresion) {
  return EvaluateBooleanDTOResult::FromJson(post(expresion, "evalExpresionForBoolResult")).Fresult;
}

std::int32_t TRConnector::intEvaluate(const std::string& expresion) {
  return EvaluateIntDTOResult::FromJson(post(expresion, "evalExpresionForIntResult")).Fresult;
}

double TRConnector::doubleEvaluate(const std::string& expresion) {
  return EvaluateDoubleDTOResult::FromJson(post(expresion, "evalExpresionForDoubleResult")).Fresult;
}

std::string TRConnector::stringEvaluate(const std::string& expresion) {
  return EvaluateStringDTOResult::FromJson(
             post("enc2utf8(as.character(" + expresion + "))", "evalExpresionForStringResult"))
      .Fresult;
}

std::vector<bool> TRConnector::getBooleanVector(const std::string& expresion) {
  return RBooleanVectorResult::FromJson(post(expresion, "getBooleanVector")).Fresult;
}

std::vector<std::int32_t> TRConnector::getIntVector(const std::string& expresion) {
  return RIntVectorResult::FromJson(post(expresion, "getIntVector")).Fresult;
}

std::vector<double> TRConnector::getDoubleVector(const std::string& expresion) {
  return RDoubleVectorResult::FromJson(post(expresion, "getDoubleVector")).Fresult;
}

std::vector<std::string> TRConnector::getStringVector(const std::string& expresion) {
  return RStringVectorResult::FromJson(
             post("enc2utf8(as.character(" + expresion + "))", "getStringVector"))
      .Fresult;
}

void TRConnector::setBooleanVector(const std::string& varName, const std::vector<bool>& valores) {
  postVector(BooleanVectorDTO{Ftoken, valores, varName}.ToJson(), "setBooleanVector");
}

void TRConnector::setIntVector(const std::string& varName,
                               const std::vector<std::int32_t>& valores) {
  postVector(IntVectorDTO{Ftoken, valores, varName}.ToJson(), "setIntVector");
}

void TRConnector::setDoubleVector(const std::string& varName, const std::vector<double>& valores) {
  postVector(DoubleVectorDTO{Ftoken, valores, varName}.ToJson(), "setDoubleVector");
}

void TRConnector::setStringVector(const std::string& varName,
                                  const std::vector<std::string>& valores) {
  postVector(StringVectorDTO{Ftoken, valores, varName}.ToJson(), "setStringVector");
}

std::string TRConnector::getWorkingDirectory() {
  return EvaluateStringDTOResult::FromJson(get({}, "getWorkingDirectory")).Fresult;
}

void TRConnector::setWorkingDirectory(const std::string& carpeta) {
  get({{"directory", carpeta}}, "setWorkingDirectory");
}

void TRConnector::setSource(const std::string& archivo) {
  get({{"fileName", archivo}}, "setSource");
}

void TRConnector::setStringVar(const std::string& varName, const std::string& valor) {
  get({{"varName", varName}, {"value", valor}}, "setStringVar");
}

std::string TRConnector::getStringVar(const std::string& expresion) {
  ENR(std::string(kVariableDeTexto) + "=enc2utf8(as.character(" + expresion + "))");
  const std::string valor =
      RStringResult::FromJson(get({{"varName", kVariableDeTexto}}, "getStringVarByName")).Fresult;
  ENR("rm(" + std::string(kVariableDeTexto) + ")");
  return valor;
}

void TRConnector::close() {
  if (FprocID != 0 && existsProcessByID(FprocID)) killProcessByID(FprocID);
  Fproceso.reset();
  FprocID = 0;
}

}  // namespace corvana
