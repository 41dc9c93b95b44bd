// SPDX-License-Identifier: GPL-3.0-or-later
// Qt WebEngine behind two plain functions, so that the program loads it only on demand, once it has
// made the OpenGL context that Qt WebEngine shares.
#include <QString>
#include <QUrl>
#include <QWebEngineView>

#include "ui/qt/webengine/ConfinedPage.h"

extern "C" {

Q_DECL_EXPORT QWidget* BrevoltCreateWebView(QWidget* parent) {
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
