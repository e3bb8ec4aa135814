// A stand-in for the R connector: a loopback HTTP server in the test's own thread that
// records each request and answers with scripted replies, so that a client's exact requests
// can be checked without R. The client's blocking wait runs the event loop that serves it.
#pragma once

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvana::prueba {

struct PedidoRecibido {
  std::string metodo;
  std::string destino;  // path and query, as sent
  std::string cuerpo;
  std::vector<std::string> encabezados;  // "Name: value" lines
};

struct RespuestaGuionada {
  int estado = 200;
  std::string cuerpo = "{}";
};

// The R code a request carried.
inline std::string CodigoDePedido(const PedidoRecibido& p) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(p.cuerpo))
      .object()
      .value("expresion")
      .toString()
      .toStdString();
}

class ConectorFalso {
 public:
  ConectorFalso();
  int Puerto() const { return servidor_.serverPort(); }
  // The replies to give, in order; when they run out, 200 with "{}".
  void Responder(std::vector<RespuestaGuionada> respuestas);
  const std::vector<PedidoRecibido>& Pedidos() const { return pedidos_; }
  // The R code of every request, in order.
  std::vector<std::string> Codigos() const {
    std::vector<std::string> codigos;
    for (const PedidoRecibido& p : pedidos_) codigos.push_back(CodigoDePedido(p));
    return codigos;
  }
  // Called with each request before it is answered, for a test that looks at the files the
  // request names while they exist.
  std::function<void(const PedidoRecibido&)> alRecibir;

 private:
  QTcpServer servidor_;
  std::deque<RespuestaGuionada> respuestas_;
  std::vector<PedidoRecibido> pedidos_;
};

inline ConectorFalso::ConectorFalso() {
  servidor_.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* s = servidor_.nextPendingConnection()) {
      auto datos = std::make_shared<QByteArray>();
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, datos] {
        datos->append(s->readAll());
        const qsizetype fin = datos->indexOf("\r\n\r\n");
        if (fin < 0) return;
        PedidoRecibido pedido;
        const QList<QByteArray> lineas = datos->left(fin).split('\n');
        const QList<QByteArray> primera = lineas.front().trimmed().split(' ');
        pedido.metodo = primera.value(0).toStdString();
        pedido.destino = primera.value(1).toStdString();
        qsizetype largo = 0;
        for (qsizetype i = 1; i < lineas.size(); ++i) {
          const QByteArray linea = lineas[i].trimmed();
          pedido.encabezados.push_back(linea.toStdString());
          if (linea.toLower().startsWith("content-length:"))
            largo = linea.mid(15).trimmed().toLongLong();
        }
        if (datos->size() < fin + 4 + largo) return;
        pedido.cuerpo = datos->mid(fin + 4, largo).toStdString();
        pedidos_.push_back(std::move(pedido));
        if (alRecibir) alRecibir(pedidos_.back());
        RespuestaGuionada r;
        if (!respuestas_.empty()) {
          r = respuestas_.front();
          respuestas_.pop_front();
        }
        const QByteArray cuerpo = QByteArray::fromStdString(r.cuerpo);
        s->write("HTTP/1.1 " + QByteArray::number(r.estado) + " X\r\n" +
                 "Content-Type: application/json\r\nX-Prueba: si\r\nConnection: close\r\n" +
                 "Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
        s->disconnectFromHost();
      });
      QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
  });
}

inline void ConectorFalso::Responder(std::vector<RespuestaGuionada> respuestas) {
  respuestas_.assign(respuestas.begin(), respuestas.end());
}

}  // namespace corvana::prueba
