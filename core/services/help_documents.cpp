#include "core/services/help_documents.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/platform/document_opener.h"
#include "core/platform/file_system.h"
#include "core/platform/internet.h"
#include "core/services/folder_services.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "texts/core.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string ReemplazarTodo(std::string texto, const std::string& de, const std::string& a) {
  for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + a.size()))
    texto.replace(i, de.size(), a);
  return texto;
}

// English manuals carry "_eng" where the Spanish ones carry "_esp".
std::string EnElIdioma(const std::string& nombre, const IdiomaDeAyuda& idioma) {
  return idioma.texto == "English" ? ReemplazarTodo(nombre, "_esp", "_eng") : nombre;
}

std::string Extension(const std::string& nombre) {
  return std::filesystem::path(nombre).extension().string();
}

bool EsPdf(const std::string& extension) {
  std::string e = extension;
  std::transform(e.begin(), e.end(), e.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return e == ".pdf";
}

std::string SinBarrasDobles(std::string carpeta) {
  for (std::size_t i = carpeta.find("//"); i != std::string::npos; i = carpeta.find("//", i))
    carpeta.erase(i, 1);
  return carpeta;
}

void InformarFallo(int resultado, const std::string& nombre, const std::string& carpeta) {
  std::string mensaje;
  switch (resultado) {
    case 2:
      mensaje = Formatear(Texto::DocumentoNoEncontrado, nombre);
      break;
    case 3:
      mensaje = Formatear(Texto::DirectorioNoEncontrado, carpeta);
      break;
    case 5:
    case 27:
      mensaje = Formatear(Texto::AccesoDenegadoAlDocumento, nombre);
      break;
    case 8:
      mensaje = TextoDe(Texto::MemoriaInsuficiente);
      break;
    case 11:
      mensaje = TextoDe(Texto::ErrorDeFormatoAlAbrir);
      break;
    case 26:
    case 28:
    case 29:
    case 30:
    case 32:
      mensaje = TextoDe(Texto::ErrorInespecificoAlAbrir);
      break;
    case 31:
      mensaje = TextoDe(Texto::NecesitaLectorDePdf);
      break;
    default:
      return;
  }
  Ui().Informacion(mensaje);
}

}  // namespace

IdiomaDeAyuda IdiomaDelPrograma() {
  return {std::string(TextoDe(Texto::IdiomaDeAyuda)), std::string(TextoDe(Texto::CodigoDeIdioma))};
}

std::string CarpetaDeAyuda() { return DefaultPath + "/" + std::string(TextoDe(Texto::Ayuda)); }

bool EsDireccionWeb(const std::string& texto) {
  for (const char* marca : {"www.", "WWW.", "http://", "HTTP://", "https://", "HTTPs://"})
    if (texto.find(marca) != std::string::npos) return true;
  return false;
}

void AbrirHelp(const std::string& tema) { AbrirHelp(tema, IdiomaDelPrograma()); }

void AbrirHelp(const std::string& tema, const IdiomaDeAyuda& idioma) {
  if (tema.empty()) return;
  const std::string carpeta = CarpetaDeAyuda();
  const std::string extension = Extension(tema);
  std::string manual;
  if (extension.empty()) {
    manual = Formatear("%s_%s.pdf", tema, idioma.codigo);
    if (fs::Existe(carpeta + "/" + manual)) {
      AbrirDocumento(manual, carpeta);
      return;
    }
  }
  if (EsPdf(extension) && fs::Existe(carpeta + "/" + tema)) {
    AbrirDocumento(tema, carpeta);
    return;
  }
  const bool enLinea = isInternetConnected();
  if (EsDireccionWeb(tema) && enLinea) {
    escritorio::Abrir(EnElIdioma(tema, idioma), "");
    return;
  }
  manual = EnElIdioma(manual, idioma);
  if (!enLinea) {
    Ui().Informacion(std::string(TextoDe(Texto::SinConexionAInternet)));
    return;
  }
  if (!escritorio::FueAbierto(escritorio::Abrir(DireccionAyudaWEB + manual, "")))
    Ui().Informacion(Formatear(Texto::AyudaNoEstaEnRepositorioWeb, manual));
}

void AbrirDocumento(const std::string& nombre, const std::string& carpeta) {
  const std::string documento = SacarEspacio(nombre);
  if (documento.starts_with("https:") && isInternetConnected()) {
    escritorio::Abrir(documento, "");
    return;
  }
  const std::string base = fs::ConSeparador(SinBarrasDobles(carpeta));
  if (!fs::Existe(base + documento)) {
    Ui().Informacion(Formatear(Texto::ArchivoNoEstaEnCarpeta, documento, base));
    return;
  }
  const int resultado = escritorio::Abrir(base + documento, base);
  if (!escritorio::FueAbierto(resultado)) InformarFallo(resultado, documento, base);
}

void AbrirHelpRGenerico(const std::string& direccion, const std::string& documento,
                        const std::string& carpeta) {
  if (!direccion.empty() && isInternetConnected())
    escritorio::Abrir(direccion, "");
  else if (!documento.empty())
    AbrirDocumento(documento, carpeta);
  else if (!carpeta.empty())
    AbrirDocumento("Help.pdf", carpeta);
}

std::vector<std::string> NombresDeReferencias() {
  std::vector<std::string> nombres;
  if (!fs::EsCarpeta(DirectorioReferencias)) return nombres;
  FindFilesAndFoldersAll(fs::ConSeparador(DirectorioReferencias) + "*.*", faAnyFile, nombres);
  std::erase_if(nombres, [](const std::string& n) { return n.starts_with('.'); });
  return nombres;
}

}  // namespace corvana
