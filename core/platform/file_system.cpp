#include "core/platform/file_system.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace corvana::fs {

namespace stdfs = std::filesystem;

std::vector<Entrada> Listar(const std::string& carpeta) {
  std::vector<Entrada> entradas;
  std::error_code ec;
  stdfs::directory_iterator it(carpeta, ec);
  if (ec) return entradas;
  for (const auto& e : it) {
    Entrada entrada;
    entrada.nombre = e.path().filename().string();
    std::error_code ec2;
    const auto estado = e.symlink_status(ec2);
    entrada.enlace = stdfs::is_symlink(estado);
    entrada.carpeta = stdfs::is_directory(estado);
    entrada.regular = stdfs::is_regular_file(estado);
    entrada.oculta = !entrada.nombre.empty() && entrada.nombre.front() == '.';
    const auto destino = e.status(ec2);
    entrada.leeComoCarpeta = stdfs::is_directory(destino);
    entrada.leeComoArchivo = stdfs::is_regular_file(destino);
    entradas.push_back(std::move(entrada));
  }
  return entradas;
}

bool Existe(const std::string& ruta) {
  std::error_code ec;
  return stdfs::exists(stdfs::symlink_status(ruta, ec));
}

bool EsCarpeta(const std::string& ruta) {
  std::error_code ec;
  return stdfs::is_directory(ruta, ec);
}

bool CrearCarpeta(const std::string& carpeta) {
  std::error_code ec;
  stdfs::create_directories(carpeta, ec);
  return stdfs::is_directory(carpeta, ec);
}

bool EliminarArchivo(const std::string& ruta) { return ::unlink(ruta.c_str()) == 0; }

bool CrearArchivoNuevo(const std::string& ruta, std::string_view bytes) {
  const int descriptor = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  bool entero = true;
  while (entero && !bytes.empty()) {
    const ::ssize_t n = ::write(descriptor, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A short write is followed by the one that fails: the disk is full.
    entero = n > 0;
    if (entero) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::close(descriptor) != 0) entero = false;
  if (!entero) ::unlink(ruta.c_str());
  return entero;
}

bool EliminarCarpetaVacia(const std::string& carpeta) { return ::rmdir(carpeta.c_str()) == 0; }

bool CopiarArchivo(const std::string& origen, const std::string& destino) {
  std::error_code ec;
  return stdfs::copy_file(origen, destino, stdfs::copy_options::skip_existing, ec) && !ec;
}

std::string IdentidadDeArchivo(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" +
         std::to_string(st.st_size);
}

std::optional<std::string> CarpetaPrivada(const std::string& carpeta) {
  std::string ruta = carpeta;
  while (ruta.size() > 1 && ruta.back() == '/') ruta.pop_back();
  struct stat st {};
  if (::lstat(ruta.c_str(), &st) != 0) {
    const stdfs::path padre = stdfs::path(ruta).parent_path();
    std::error_code ec;
    if (!padre.empty()) stdfs::create_directories(padre, ec);
    if (::mkdir(ruta.c_str(), 0700) != 0 && ::lstat(ruta.c_str(), &st) != 0)
      return "cannot create the folder";
    if (::lstat(ruta.c_str(), &st) != 0) return "cannot create the folder";
  }
  if (S_ISLNK(st.st_mode)) return "the folder is a symbolic link";
  if (!S_ISDIR(st.st_mode)) return "the path is not a folder";
  if (st.st_uid != ::geteuid()) return "the folder belongs to another user";
  if ((st.st_mode & 0077) != 0 && ::chmod(ruta.c_str(), 0700) != 0)
    return "the folder cannot be closed to other users";
  return std::nullopt;
}

std::string ConSeparador(std::string carpeta) {
  while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
  if (carpeta != "/") carpeta += '/';
  return carpeta;
}

}  // namespace corvana::fs
