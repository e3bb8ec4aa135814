/*
 * Gives the microarray code a thin layer over the shared R connector. Except for CorrerComandoR
 * and the package check, each call goes straight to ConectorDeR, so all of them work in the same R
 * session and objects passed by name stay there until removed.
 */
#include "stats/genomics/r_array_commands.h"

#include "core/services/globals.h"
#include "r/r_bridge.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"

namespace corvana {

void EnviarComandoR(const std::string& codigo) { ConectorDeR().ENR(codigo); }

// Failure comes back only as the result, so the caller must test it before relying on what the
// code should have created.
bool CorrerComandoR(const std::string& codigo) {
  return EjecutarComandoR(codigo, nullptr, nullptr, nullptr);
}

std::int32_t LeerEnteroDeR(const std::string& expresion) {
  return ConectorDeR().intEvaluate(expresion);
}

std::vector<std::int32_t> LeerEnterosDeR(const std::string& expresion) {
  return ConectorDeR().getIntVector(expresion);
}

std::vector<double> LeerRealesDeR(const std::string& expresion) {
  return ConectorDeR().getDoubleVector(expresion);
}

std::vector<std::string> LeerTextosDeR(const std::string& expresion) {
  return ConectorDeR().getStringVector(expresion);
}

void PasarTextosAR(const std::string& nombre, const std::vector<std::string>& textos) {
  ConectorDeR().setStringVector(nombre, textos);
}

void PasarRealesAR(const std::string& nombre, const std::vector<double>& valores) {
  ConectorDeR().setDoubleVector(nombre, valores);
}

void PasarEnterosAR(const std::string& nombre, const std::vector<std::int32_t>& valores) {
  ConectorDeR().setIntVector(nombre, valores);
}

// Packages after the first failure are not tried. An empty list gives true.
bool PaquetesDeRDisponibles(const std::vector<std::string>& paquetes) {
  for (const std::string& paquete : paquetes)
    if (!InstalarPaqueteEligiendoRepositorio(paquete)) return false;
  return true;
}

// The name is pasted unquoted, so it must be a valid R name.
void BorrarObjetoDeR(const std::string& nombre) { EnviarComandoR("rm(" + nombre + ")"); }

}  // namespace corvana
