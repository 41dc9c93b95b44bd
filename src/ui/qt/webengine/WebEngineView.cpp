// Qt WebEngine behind two plain functions, so that the program loads it only on demand.
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

#include "ui/qt/webengine/ConfinedPage.h"

// Qt's own setter of the shared context, exported by QtGui; Qt WebEngine sets it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

extern "C" {

Q_DECL_EXPORT QWidget* BrevoltCreateWebView(QWidget* parent) {
    // Qt WebEngine draws through an OpenGL context shared with Qt. Made here, on the panel's first
    // opening, rather than at every start of the program, which would pay time and memory for a
    // panel that is seldom opened; no other window of the program uses OpenGL.
    if (!QOpenGLContext::globalShareContext()) {
        auto* shared = new QOpenGLContext(QCoreApplication::instance());
        if (!shared->create()) return nullptr;
        qt_gl_set_global_share_context(shared);
    }
    auto* view = new QWebEngineView(parent);
    view->setPage(new brevolt::ConfinedPage(view));
    return view;
}

Q_DECL_EXPORT void BrevoltNavigateWebView(QWidget* view, const QString& address) {
    if (auto* web = qobject_cast<QWebEngineView*>(view)) {
        if (auto* page = dynamic_cast<brevolt::ConfinedPage*>(web->page())) {
            page->Navigate(QUrl(address));
        }
    }
}
}
