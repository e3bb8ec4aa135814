#include "r/connector_port_file.h"

#include <vector>

#include "core/errors.h"
#include "core/platform/text_file.h"
#include "core/resource_strings.h"
#include "r/connector_log.h"

namespace corvana {

namespace {

bool EnBlanco(const std::string& s) {
  for (unsigned char c : s)
    if (c > ' ') return false;
  return true;
}

// A port number, 1 to 65535, with blanks around it at most. The current port goes into the
// connector's address, so anything else in its place would address another place.
bool EsPuerto(const std::string& valor) {
  const auto inicio = valor.find_first_not_of(' ');
  if (inicio == std::string::npos) return false;
  const std::string cifras = valor.substr(inicio, valor.find_last_not_of(' ') - inicio + 1);
  if (cifras.size() > 5 || cifras.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int puerto = std::stoi(cifras);
  return puerto >= 1 && puerto <= 65535;
}

}  // namespace

void Tconfig::setPorts(const std::string& archivo) {
  const auto texto = LeerArchivoDeTexto(archivo);
  if (!texto) throw ErrorCorvana(Formatear("Cannot open file \"%s\".", archivo));
  std::vector<std::string> valores;
  for (const std::string& linea : texto->lineas) {
    const auto abre = linea.find('>');
    if (abre == std::string::npos) continue;
    const std::string resto = linea.substr(abre + 1);
    const auto cierra = resto.find('<');
    if (cierra == std::string::npos) continue;
    std::string valor = resto.substr(0, cierra);
    if (!EnBlanco(valor)) valores.push_back(std::move(valor));
  }
  if (valores.size() < 4)
    throw ErrorCorvana(
        Formatear("List index out of bounds (%d)", static_cast<int>(valores.size())));
  if (!EsPuerto(valores[0]))
    throw ErrorCorvana(
        Formatear("\"%s\" in \"%s\" is not a port number", valores[0], archivo));
  currentPort = valores[0];
  Port1 = valores[1];
  Port2 = valores[2];
  Port3 = valores[3];
  openPorts();
}

void Tconfig::openPorts() {
  if (log_ != nullptr)
    log_->add("No URL reservation needed for ports " + Port1 + ", " + Port2 + ", " + Port3 +
              ": the connector serves 127.0.0.1 only");
}

}  // namespace corvana
