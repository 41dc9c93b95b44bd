// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <vector>

namespace brevolt::test {

inline constexpr const char* TestSiteScheme = "brevolt-test";

inline void RegisterTestSiteScheme() {
    QWebEngineUrlScheme scheme(TestSiteScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// A web site without a network: pages by path, anything else not found. The same pages are served
// over HTTP on 127.0.0.1 once Listen() is called, for what only a web address does (fetch, XHR,
// downloads); every path asked of that server is kept as it was sent.
class TestSite : public QWebEngineUrlSchemeHandler {
  public:
    QMap<QString, QByteArray> pages;
    std::vector<QByteArray> requested;

    bool Listen() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket,
                        [this, socket] { Answer(*socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return server_.listen(QHostAddress::LocalHost);
    }

    QUrl Http(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const auto page = pages.find(job->requestUrl().path());
        if (page == pages.end()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* body = new QBuffer(job);
        body->setData(*page);
        body->open(QIODevice::ReadOnly);
        job->reply("text/html", body);
    }

  private:
    // One request a connection: a file ending in .bin is an attachment, anything else a page.
    void Answer(QTcpSocket& socket) {
        QByteArray& head = heads_[&socket];
        head += socket.readAll();
        if (!head.contains("\r\n\r\n")) return;
        const QByteArray path = head.split(' ').value(1);
        heads_.remove(&socket);
        requested.push_back(path);
        const auto page = pages.find(QString::fromLatin1(path));
        const QByteArray body = page == pages.end() ? QByteArray() : *page;
        QByteArray reply =
            page == pages.end() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n";
        reply +=
            path.endsWith(".bin")
                ? "Content-Type: application/octet-stream\r\nContent-Disposition: attachment\r\n"
                : "Content-Type: text/html\r\n";
        reply +=
            "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        socket.write(reply + body);
        socket.disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> heads_;
};

}  // namespace brevolt::test
