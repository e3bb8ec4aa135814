#include "core/platform/file_associations.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QImage>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/folders.h"
#include "core/platform/whole_file.h"
#include "core/services/text_helpers.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr const char* kEntrada = "corvana.desktop";
constexpr const char* kSeccionDePredeterminados = "[Default Applications]";
constexpr const char* kEspacioDeTipos = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr int kLadoDelIcono = 48;

std::string PaqueteDeTipos() {
  return carpetas::DatosDelEscritorio() + "mime/packages/corvana.xml";
}
std::string EntradaDelPrograma() {
  return carpetas::DatosDelEscritorio() + "applications/" + kEntrada;
}
std::string ListaDePredeterminados() {
  return carpetas::ConfiguracionDelEscritorio() + "mimeapps.list";
}
std::string IconoDelTipo(const std::string& tipo) {
  std::string nombre = tipo;
  std::replace(nombre.begin(), nombre.end(), '/', '-');
  return carpetas::DatosDelEscritorio() + "icons/hicolor/" + std::to_string(kLadoDelIcono) + "x" +
         std::to_string(kLadoDelIcono) + "/mimetypes/" + nombre + ".png";
}

std::string Unidas(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\n";
  return texto;
}

// Replaces the file with the bytes unless it holds them already; true when it wrote.
bool Actualizar(const std::string& ruta, const std::string& bytes) {
  if (LeerArchivoCompleto(ruta) == bytes) return false;
  const std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
  if (!fs::CrearCarpeta(carpeta) || !EscribirArchivoAtomico(ruta, bytes))
    throw ErrorCorvana(Formatear(Texto::NoSePuedeCrearElArchivo, ruta));
  return true;
}

// Rebuilds a cache of the desktop after a change, when the system has the tool.
void Reconstruir(const char* herramienta, const std::string& carpeta) {
  const QString programa = QStandardPaths::findExecutable(QString::fromLatin1(herramienta));
  if (programa.isEmpty()) return;
  QProcess proceso;
  proceso.setStandardOutputFile(QProcess::nullDevice());
  proceso.setStandardErrorFile(QProcess::nullDevice());
  proceso.start(programa, {QString::fromStdString(carpeta)});
  if (proceso.waitForStarted()) proceso.waitForFinished(30000);
}

// The type package: each type with its name patterns, in the order they came.
using Paquete = std::vector<std::pair<std::string, std::vector<std::string>>>;

Paquete LeerPaquete(const std::string& bytes) {
  Paquete paquete;
  QXmlStreamReader lector(QByteArray::fromStdString(bytes));
  while (!lector.atEnd() && lector.readNext() != QXmlStreamReader::Invalid) {
    if (!lector.isStartElement()) continue;
    if (lector.name() == u"mime-type") {
      paquete.emplace_back(
          lector.attributes().value(QStringLiteral("type")).toString().toStdString(),
          std::vector<std::string>{});
    } else if (lector.name() == u"glob" && !paquete.empty()) {
      paquete.back().second.push_back(
          lector.attributes().value(QStringLiteral("pattern")).toString().toStdString());
    }
  }
  // A damaged package is rebuilt from what could be read of it.
  std::erase_if(paquete, [](const auto& tipo) { return tipo.first.empty(); });
  return paquete;
}

std::string EscribirPaquete(const Paquete& paquete) {
  QByteArray bytes;
  QXmlStreamWriter escritor(&bytes);
  escritor.setAutoFormatting(true);
  escritor.writeStartDocument();
  escritor.writeDefaultNamespace(QString::fromLatin1(kEspacioDeTipos));
  escritor.writeStartElement(QStringLiteral("mime-info"));
  for (const auto& [tipo, patrones] : paquete) {
    escritor.writeStartElement(QStringLiteral("mime-type"));
    escritor.writeAttribute(QStringLiteral("type"), QString::fromStdString(tipo));
    for (const std::string& patron : patrones) {
      escritor.writeEmptyElement(QStringLiteral("glob"));
      escritor.writeAttribute(QStringLiteral("pattern"), QString::fromStdString(patron));
      // Above the weight of the system's own types, one of which claims "*.cgb".
      escritor.writeAttribute(QStringLiteral("weight"), QStringLiteral("60"));
    }
    escritor.writeEndElement();
  }
  escritor.writeEndDocument();
  return bytes.toStdString();
}

// Adds the pattern to the type in the package; true when the package changed.
bool AgregarPatron(const std::string& tipo, const std::string& patron) {
  Paquete paquete = LeerPaquete(LeerArchivoCompleto(PaqueteDeTipos()).value_or(""));
  auto entrada =
      std::find_if(paquete.begin(), paquete.end(), [&](const auto& t) { return t.first == tipo; });
  if (entrada == paquete.end()) entrada = paquete.insert(paquete.end(), {tipo, {}});
  if (std::find(entrada->second.begin(), entrada->second.end(), patron) == entrada->second.end())
    entrada->second.push_back(patron);
  return Actualizar(PaqueteDeTipos(), EscribirPaquete(paquete));
}

// The types the desktop entry already lists.
std::vector<std::string> TiposDeLaEntrada() {
  std::vector<std::string> tipos;
  for (const std::string& linea :
       PartirEnLineas(LeerArchivoCompleto(EntradaDelPrograma()).value_or(""))) {
    if (!linea.starts_with("MimeType=")) continue;
    std::size_t inicio = 9;
    while (inicio < linea.size()) {
      std::size_t fin = linea.find(';', inicio);
      if (fin == std::string::npos) fin = linea.size();
      if (fin > inicio) tipos.push_back(linea.substr(inicio, fin - inicio));
      inicio = fin + 1;
    }
  }
  return tipos;
}

// Writes the desktop entry with the type among its types; true when it changed.
bool AgregarALaEntrada(const std::string& tipo) {
  std::vector<std::string> tipos = TiposDeLaEntrada();
  if (std::find(tipos.begin(), tipos.end(), tipo) == tipos.end()) tipos.push_back(tipo);
  std::string lista;
  for (const std::string& t : tipos) lista += t + ";";
  const std::string programa = QCoreApplication::applicationFilePath().toStdString();
  return Actualizar(
      EntradaDelPrograma(),
      Unidas({"[Desktop Entry]", "Type=Application",
              "Name=" + std::string(TextoDe(Texto::TituloAplicacion)),
              "Exec=" + ComandoDeApertura(programa), "MimeType=" + lista, "NoDisplay=true"}));
}

bool EsCabeceraDeSeccion(const std::string& linea) {
  return !linea.empty() && linea.front() == '[';
}

// Makes the program the type's default opener, keeping every other line of the list.
void HacerPredeterminado(const std::string& tipo) {
  std::vector<std::string> lineas =
      PartirEnLineas(LeerArchivoCompleto(ListaDePredeterminados()).value_or(""));
  const std::string clave = tipo + "=";
  const std::string propia = clave + kEntrada + ";";
  auto seccion = std::find(lineas.begin(), lineas.end(), kSeccionDePredeterminados);
  if (seccion == lineas.end()) {
    lineas.push_back(kSeccionDePredeterminados);
    lineas.push_back(propia);
  } else {
    auto fin = std::find_if(seccion + 1, lineas.end(), EsCabeceraDeSeccion);
    auto linea =
        std::find_if(seccion + 1, fin, [&](const std::string& l) { return l.starts_with(clave); });
    if (linea != fin) {
      *linea = propia;
    } else {
      // After the section's last entry, before the blank lines that close it.
      while (fin != seccion + 1 && (fin - 1)->empty()) --fin;
      lineas.insert(fin, propia);
    }
  }
  Actualizar(ListaDePredeterminados(), Unidas(lineas));
}

// The icon as the desktop wants it: a PNG of the theme's size. A file that is no picture
// leaves the type without an icon.
void EscribirIcono(const std::string& tipo, const std::string& icono) {
  QImage imagen(QString::fromStdString(icono));
  if (imagen.isNull()) return;
  if (imagen.width() != kLadoDelIcono || imagen.height() != kLadoDelIcono)
    imagen =
        imagen.scaled(kLadoDelIcono, kLadoDelIcono, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QByteArray png;
  QBuffer salida(&png);
  salida.open(QIODevice::WriteOnly);
  imagen.save(&salida, "PNG");
  Actualizar(IconoDelTipo(tipo), png.toStdString());
}

}  // namespace

std::string TipoDeArchivoDeExtension(const std::string& ext) {
  const std::string minusculas = QString::fromStdString(ext).toLower().toStdString();
  return minusculas == "r" ? "text/x-r" : "application/x-corvana-" + minusculas;
}

std::string ComandoDeApertura(const std::string& programa) {
  // Inside the quotes: the quote, backtick, dollar and backslash take a backslash, and a
  // percent sign is doubled. The value is then escaped as any string of the entry is.
  std::string citado = "\"";
  for (const char c : programa) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') citado += '\\';
    if (c == '%') citado += '%';
    citado += c;
  }
  citado += "\"";
  std::string valor;
  for (const char c : citado) {
    switch (c) {
      case '\\':
        valor += "\\\\";
        break;
      case '\n':
        valor += "\\n";
        break;
      case '\t':
        valor += "\\t";
        break;
      case '\r':
        valor += "\\r";
        break;
      default:
        valor += c;
    }
  }
  return valor + " %f";
}

void RegistrarExtension(const std::string& ext, const std::string& icono, bool soloIcono) {
  const std::string tipo = TipoDeArchivoDeExtension(ext);
  if (!soloIcono) {
    const bool tipos = AgregarPatron(tipo, "*." + ext);
    const bool entrada = AgregarALaEntrada(tipo);
    HacerPredeterminado(tipo);
    if (tipos) Reconstruir("update-mime-database", carpetas::DatosDelEscritorio() + "mime");
    if (entrada)
      Reconstruir("update-desktop-database", carpetas::DatosDelEscritorio() + "applications");
  }
  if (fs::Existe(icono)) EscribirIcono(tipo, icono);
}

void RegistrarExtensiones(const std::string& carpetaDelPrograma) {
  static const std::pair<const char*, const char*> kTipos[] = {
      {"cdb", "data.ico"},         {"cdb2", "data2.ico"},  {"cgb", "graph.ico"},
      {"cxres", "Resultados.ico"}, {"r", "Rprograma.ico"},
  };
  // An installation that put the desktop entry, the types and their icons in the system's
  // places beside its data (share/applications beside share/corvana) leaves only the user's
  // default openers to set: an entry of the same name in the user's places would take the
  // system's place, and a second package would repeat its types.
  const bool delSistema = fs::Existe(carpetaDelPrograma + "../applications/" + kEntrada);
  try {
    for (const bool mayusculas : {false, true})
      for (const auto& [ext, icono] : kTipos) {
        const std::string extension = mayusculas ? MayusculasLatinas(ext) : std::string(ext);
        if (delSistema)
          HacerPredeterminado(TipoDeArchivoDeExtension(extension));
        else
          RegistrarExtension(extension, carpetaDelPrograma + "recursos/" + icono, false);
      }
  } catch (const ErrorCorvana&) {  // a place that cannot be written ends the registration
  }
}

}  // namespace corvana
