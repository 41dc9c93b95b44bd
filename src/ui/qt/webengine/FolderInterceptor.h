// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace brevolt {

// Blocks every request of a page that leaves its folder: frames, scripts, pictures, fetch and
// XHR as well as navigations, so that nothing the page asks for is fetched from elsewhere.
class FolderInterceptor final : public QWebEngineUrlRequestInterceptor {
  public:
    // The folder is the page's own, read at each request.
    FolderInterceptor(const QUrl& folder, QObject* parent);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

  private:
    const QUrl& folder_;
};

}  // namespace brevolt
