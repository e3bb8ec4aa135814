#include "shell/version_check.h"

#include <QtCore/QEventLoop>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <memory>
#include <stdexcept>

#include "core/services/number_text.h"
#include "shell/program_settings.h"

namespace corvana {

namespace {

constexpr std::string_view kNombreDeLaAplicacion = "Corvana";

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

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
  QNetworkRequest pedido(
      QUrl(QString::fromStdString(NombreDelDocumentoDeVersion(servidor.base))));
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
  return x > FechaUltimaActualizacion ? x : 0;
}

}  // namespace corvana
