// Qt WebEngine behind two plain functions, so that the program loads it only on demand.
#include <unistd.h>

#include <QString>
#include <QUrl>
#include <QWebEngineView>

extern "C" {

Q_DECL_EXPORT QWidget* BrevoltCreateWebView(QWidget* parent) {
    // Chromium's sandbox cannot start as root (as in CI); every other user keeps it.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return new QWebEngineView(parent);
}

Q_DECL_EXPORT void BrevoltNavigateWebView(QWidget* view, const QString& address) {
    if (auto* web = qobject_cast<QWebEngineView*>(view)) web->load(QUrl(address));
}
}
