#include "shell/version_check.h"

#include <QtCore/QEventLoop>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <memory>
#include <stdexcept>

#include "core/platform/file_system.h"
#include "core/platform/text_file.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/ui_services.h"
#include "shell/program_identity.h"
#include "shell/program_settings.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

namespace {

constexpr std::string_view kNombreDeLaAplicacion = "Corvana";

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// A date serial as the user reads dates.
std::string FechaCorta(double serial) {
  return RtlFormat::FechaATexto(serial, MisFormatingSettings);
}

}  // namespace

TServidorDeVersiones& ServidorDeVersiones() {
  static TServidorDeVersiones servidor{std::string(ServidorDeActualizaciones),
                                       PlazoDeVerificacionMs};
  return servidor;
}

std::string NombreDelDocumentoDeVersion(std::string_view lugar) {
  return std::string(lugar) + std::string(kNombreDeLaAplicacion) + "CurrentVersion.htm";
}

double LeerDocumentoDeVersion(std::string_view texto) {
  std::size_t i = 0;
  while (i < texto.size() && !EsDigito(texto[i])) ++i;
  std::size_t fin = i;
  while (fin < texto.size() && EsDigito(texto[fin])) ++fin;
  const std::string cifras = convertirnumeromalescrito(std::string(texto.substr(i, fin - i)));
  return EsUnNumero(cifras) ? StrToFloat(cifras) : 0;
}

double CheckForNewVersion() {
  const TServidorDeVersiones& servidor = ServidorDeVersiones();
  QNetworkAccessManager red;
  QNetworkRequest pedido(QUrl(QString::fromStdString(NombreDelDocumentoDeVersion(servidor.base))));
  pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::NoLessSafeRedirectPolicy);
  pedido.setTransferTimeout(servidor.plazoMs);
  std::unique_ptr<QNetworkReply> respuesta(red.get(pedido));
  if (!respuesta->isFinished()) {
    QEventLoop espera;
    QObject::connect(respuesta.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
    espera.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (respuesta->error() != QNetworkReply::NoError)
    throw std::runtime_error(respuesta->errorString().toStdString());
  const double x = LeerDocumentoDeVersion(respuesta->readAll().toStdString());
  // A number past the calendar's last day could not be shown as a date: no version either.
  static const double ultimoDia = RtlFormat::CodificarFecha(9999, 12, 31);
  return x > FechaUltimaActualizacion && x <= ultimoDia ? x : 0;
}

void VerificarSiHayUnaNuevaVersion() {
  double x = 0;
  try {
    x = CheckForNewVersion();
  } catch (const std::runtime_error& e) {
    Ui().Error(e.what());
    return;
  }
  if (x <= 0) {
    Ui().Informacion(Formatear(Texto::VersionActualizada, FechaCorta(FechaUltimaActualizacion)));
    return;
  }
  if (Ui().PreguntarSiNo(Formatear(Texto::NuevaVersionDisponible, FechaCorta(x))) == Respuesta::Si)
    AbrirSitioWeb();
}

void GenerarArchivoVersion_htm() {
  const std::string archivo = NombreDelDocumentoDeVersion(fs::ConSeparador(DefaultPath));
  ArchivoDeTexto documento;
  documento.lineas = {std::to_string(FechaUltimaActualizacion)};
  if (!EscribirArchivoDeTexto(archivo, documento)) {
    Ui().Error(Formatear(Texto::NoSePuedeCrearElArchivo, archivo));
    return;
  }
  Ui().Informacion(Formatear(Texto::DocumentoDeVersionGenerado, archivo));
}

}  // namespace corvana
