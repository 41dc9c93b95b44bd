// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/webengine/FolderInterceptor.h"

#include "ui/qt/webengine/PageScope.h"

namespace brevolt {

FolderInterceptor::FolderInterceptor(const QUrl& folder, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), folder_(folder) {}

void FolderInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    // A data address holds its content and asks no server for anything; the page's own message is
    // one.
    const QUrl& url = info.requestUrl();
    if (url.scheme() != "data" && !IsWithin(url, folder_)) info.block(true);
}

}  // namespace brevolt
