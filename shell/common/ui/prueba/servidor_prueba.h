/*
 * A test HTTP server that listens on a port the system picks and parses each connection's request.
 * For every connection, bytes pile up in a buffer private to that socket until the header block
 * ends. The path is then recorded in rutas and the socket is answered according to modo_. In
 * Inunda mode, Vierte refills the socket whenever a write drains, and enviado counts those bytes
 * across every connection of this server.
 */
#pragma once
// For the update-check tests of both programs: a tiny HTTP server on
// 127.0.0.1 that answers every request with one body, never answers, or
// pours an endless body, and keeps the paths it was asked for.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <string>

namespace zv::prueba {

class Servidor : public QObject {
 public:
  enum class Modo { Responde, Calla, Inunda };
  explicit Servidor(Modo m, QByteArray cuerpo = {}) : modo_(m), cuerpo_(std::move(cuerpo)) {
    // Port 0 lets the system choose a free port, which Url reads back through serverPort.
    srv_.listen(QHostAddress::LocalHost, 0);
    connect(&srv_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = srv_.nextPendingConnection()) Atiende(s);
    });
  }
  std::string Url(const char* ruta) const {
    return "http://127.0.0.1:" + std::to_string(srv_.serverPort()) + "/" + ruta;
  }
  QList<QByteArray> rutas;
  qint64 enviado = 0;

 private:
  // Parenting the socket to the server deletes it with the server, and the shared buffer lives as
  // long as the socket's lambda.
  void Atiende(QTcpSocket* s) {
    s->setParent(this);
    auto peticion = std::make_shared<QByteArray>();
    connect(s, &QTcpSocket::readyRead, s, [this, s, peticion] {
      *peticion += s->readAll();
      if (!peticion->contains("\r\n\r\n") || peticion->isEmpty()) return;
      // For a request line like "GET /v.txt HTTP/1.1", the second space-separated word is
      // "/v.txt"; value gives an empty array when that word is missing.
      rutas << peticion->split(' ').value(1);
      peticion->clear();
      if (modo_ == Modo::Responde) {
        s->write(
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
            "Content-Length: " +
            QByteArray::number(cuerpo_.size()) + "\r\n\r\n" + cuerpo_);
        s->disconnectFromHost();
      } else if (modo_ == Modo::Inunda) {
        // The announced length, 104857600, equals the 100 * 1024 * 1024 cap that Vierte stops at.
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n");
        Vierte(s);
        connect(s, &QTcpSocket::bytesWritten, s, [this, s] { Vierte(s); });
      }
    });
  }
  void Vierte(QTcpSocket* s) {
    // Writes only while under 1 MiB is queued, so at most about 1.25 MiB waits at once, and stops
    // when the socket leaves the connected state.
    static const QByteArray trozo(256 * 1024, 'x');
    while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 1024 * 1024 &&
           enviado < 100LL * 1024 * 1024) {
      s->write(trozo);
      enviado += trozo.size();
    }
  }
  Modo modo_;
  QByteArray cuerpo_;
  QTcpServer srv_;
};

}  // namespace zv::prueba
