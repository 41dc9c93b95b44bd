#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QMap>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace brevolt::test {

inline constexpr const char* TestSiteScheme = "brevolt-test";

inline void RegisterTestSiteScheme() {
    QWebEngineUrlScheme scheme(TestSiteScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// A web site without a network: pages by path, anything else not found.
class TestSite : public QWebEngineUrlSchemeHandler {
  public:
    QMap<QString, QByteArray> pages;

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
};

}  // namespace brevolt::test
