#include "core/platform/process_list.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "core/platform/process_control.h"

namespace corvana {

namespace {

namespace stdfs = std::filesystem;

std::string TextoDelSistema(int codigo) { return std::strerror(codigo); }

std::string Carpeta(std::uint32_t id) { return "/proc/" + std::to_string(id) + "/"; }

// A file of a process' folder, or an empty text when the process is gone: it can end
// between the opening and the reading, and the read then fails ("No such process").
std::string LeerTodo(const std::string& ruta) {
  const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  std::string texto;
  std::array<char, 4096> bloque;
  for (;;) {
    const ::ssize_t n = ::read(descriptor, bloque.data(), bloque.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) texto.clear();
    if (n <= 0) break;
    texto.append(bloque.data(), static_cast<std::size_t>(n));
  }
  ::close(descriptor);
  return texto;
}

std::string NombreDeArchivo(const std::string& ruta) {
  const auto barra = ruta.rfind('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// The name without its last extension, in upper case.
std::string Raiz(const std::string& nombre) {
  const auto barra = nombre.rfind('/');
  const auto punto = nombre.rfind('.');
  std::string raiz = (punto != std::string::npos && (barra == std::string::npos || punto > barra))
                         ? nombre.substr(0, punto)
                         : nombre;
  std::transform(raiz.begin(), raiz.end(), raiz.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return raiz;
}

// The real and effective user of a process, from its status file.
std::optional<std::pair<unsigned, unsigned>> Usuarios(std::uint32_t id) {
  std::istringstream estado(LeerTodo(Carpeta(id) + "status"));
  std::string linea;
  while (std::getline(estado, linea)) {
    if (linea.rfind("Uid:", 0) != 0) continue;
    std::istringstream campos(linea.substr(4));
    unsigned real = 0;
    unsigned efectivo = 0;
    if (campos >> real >> efectivo) return std::make_pair(real, efectivo);
  }
  return std::nullopt;
}

// The state letter of a process ('Z' and 'X' have ended); 0 when it does not exist.
char Estado(std::uint32_t id) {
  const std::string stat = LeerTodo(Carpeta(id) + "stat");
  const auto cierre = stat.rfind(')');
  if (cierre == std::string::npos || cierre + 2 >= stat.size()) return 0;
  return stat[cierre + 2];
}

std::vector<std::string> LineaDeComandos(std::uint32_t id) {
  const std::string texto = LeerTodo(Carpeta(id) + "cmdline");
  std::vector<std::string> argumentos;
  std::string::size_type inicio = 0;
  while (inicio < texto.size()) {
    auto fin = texto.find('\0', inicio);
    if (fin == std::string::npos) fin = texto.size();
    argumentos.push_back(texto.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
  return argumentos;
}

std::string Ejecutable(std::uint32_t id) {
  std::error_code ec;
  std::string ruta = stdfs::read_symlink(Carpeta(id) + "exe", ec).string();
  if (ec) return {};
  const std::string borrado = " (deleted)";
  if (ruta.size() > borrado.size() && ruta.ends_with(borrado))
    ruta.resize(ruta.size() - borrado.size());
  return ruta;
}

std::string NombreCorto(std::uint32_t id) {
  std::string nombre = LeerTodo(Carpeta(id) + "comm");
  while (!nombre.empty() && (nombre.back() == '\n' || nombre.back() == '\r')) nombre.pop_back();
  return nombre;
}

std::string NombreDeCuenta(unsigned uid) {
  std::array<char, 4096> buffer{};
  passwd entrada{};
  passwd* resultado = nullptr;
  if (::getpwuid_r(uid, &entrada, buffer.data(), buffer.size(), &resultado) != 0 ||
      resultado == nullptr || resultado->pw_name == nullptr)
    return {};
  return resultado->pw_name;
}

}  // namespace

ESystemError::ESystemError() : ErrorCorvana(TextoDelSistema(errno)) {}

ESystemError::ESystemError(const std::string& mensaje) : ESystemError(mensaje, errno) {}

ESystemError::ESystemError(const std::string& mensaje, int codigo)
    : ErrorCorvana(mensaje + "\nSystem giving message: " + TextoDelSistema(codigo)) {}

// --- TProcess

TProcess::TProcess(std::uint32_t id, std::string nombre) : FID(id), FName(std::move(nombre)) {
  Query();
}

// A process that ends while it is being read leaves its fields empty rather than failing the
// whole listing: processes come and go all the time.
void TProcess::Query() {
  FPath = Ejecutable(FID);
  for (const std::string& a : LineaDeComandos(FID))
    if (a.rfind("--file=", 0) == 0) {
      FScript = a.substr(7);
      break;
    }
  if (const auto usuarios = Usuarios(FID)) FUser = NombreDeCuenta(usuarios->first);
}

bool TProcess::TieneNombre(const std::string& nombre) const {
  const std::string buscado = Raiz(nombre);
  if (buscado.empty()) return false;
  for (const std::string* c : {&FName, &FPath, &FScript}) {
    if (c->empty()) continue;
    if (Raiz(*c) == buscado || Raiz(NombreDeArchivo(*c)) == buscado) return true;
  }
  return false;
}

// --- TProcesses

void TProcesses::ReadSystem() {
  Clear();
  std::error_code ec;
  for (const auto& e : stdfs::directory_iterator("/proc", ec)) {
    const std::string texto = e.path().filename().string();
    std::uint32_t id = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), id);
    if (error != std::errc() || fin != texto.data() + texto.size() || id == 0) continue;
    if (!existsProcessByID(id)) continue;
    std::string nombre = NombreDeArchivo(Ejecutable(id));
    if (nombre.empty()) nombre = NombreCorto(id);
    Add(id, nombre);
  }
}

int TProcesses::Add(std::uint32_t id, const std::string& nombre) {
  const int i = IndexOf(id);
  if (i >= 0) return i;
  FList.emplace_back(std::to_string(id) + "=" + nombre, std::make_unique<TProcess>(id, nombre));
  return GetCount() - 1;
}

int TProcesses::IndexOf(std::uint32_t id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i).FID == id) return i;
  return -1;
}

int TProcesses::IndexOf(const std::string& nombre) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i).TieneNombre(nombre)) return i;
  return -1;
}

bool TProcesses::Find(std::uint32_t id, TProcess*& proceso) const {
  const int i = IndexOf(id);
  proceso = i >= 0 ? &GetItem(i) : nullptr;
  return i >= 0;
}

bool TProcesses::Find(const std::string& nombre, TProcess*& proceso) const {
  const int i = IndexOf(nombre);
  proceso = i >= 0 ? &GetItem(i) : nullptr;
  return i >= 0;
}

// --- Whether a process runs, read from the same files as the list (process_control.h).

bool existsProcessByID(std::uint32_t id) {
  if (id == 0) return false;
  const char estado = Estado(id);
  if (estado == 0 || estado == 'Z' || estado == 'X' || estado == 'x') return false;
  const auto usuarios = Usuarios(id);
  const unsigned yo = ::getuid();
  return usuarios && usuarios->first == yo && usuarios->second == yo;
}

}  // namespace corvana
