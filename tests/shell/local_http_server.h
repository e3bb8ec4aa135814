// A small HTTP server on 127.0.0.1 and a port of its own, for the tests of the check for a
// newer version: it answers each request by a function of its request line, counts the
// connections it accepts, and can stay silent to let a transfer time out.
#pragma once

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <functional>
#include <string>
#include <vector>

namespace corvana::prueba {

class ServidorLocal {
 public:
  // An empty answer leaves the connection open and silent.
  explicit ServidorLocal(std::function<std::string(const std::string&)> respuesta)
      : respuesta_(std::move(respuesta)) {
    servidor_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        ++conexiones;
        QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
          pedido_ += s->readAll().toStdString();
          if (pedido_.find("\r\n\r\n") == std::string::npos) return;
          const std::string linea = pedido_.substr(0, pedido_.find("\r\n"));
          pedido_.clear();
          lineas.push_back(linea);
          const std::string r = respuesta_(linea);
          if (!r.empty()) s->write(r.data(), static_cast<qint64>(r.size()));
        });
      }
    });
  }
  bool Escuchando() const { return servidor_.isListening(); }
  std::string Base() const {
    return "http://127.0.0.1:" + std::to_string(servidor_.serverPort()) + "/";
  }
  int conexiones = 0;               // the connections accepted
  std::vector<std::string> lineas;  // the request lines received

 private:
  QTcpServer servidor_;
  std::function<std::string(const std::string&)> respuesta_;
  std::string pedido_;
};

// A whole HTTP/1.1 answer with the status and the body, the connection then closed.
inline std::string RespuestaHttp(int estado, const std::string& cuerpo,
                                 const std::string& extra = {}) {
  return "HTTP/1.1 " + std::to_string(estado) + (estado == 200 ? " OK" : " Other") +
         "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(cuerpo.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + cuerpo;
}

// A base address where nobody listens: a server's own port, once it has closed.
inline std::string BaseSinServidor() {
  ServidorLocal efimero([](const std::string&) { return std::string(); });
  return efimero.Base();
}

}  // namespace corvana::prueba
