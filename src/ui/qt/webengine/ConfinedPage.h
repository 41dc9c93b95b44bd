// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <chrono>
#include <optional>
#include <utility>

namespace brevolt {

// A web page that shows only the folder of the address it is sent to and the pages below it, and
// requests nothing from elsewhere: a link out of the folder that the user clicks opens in the
// user's browser, and every other way out is refused. It reads no local file and saves none,
// downloads nothing, takes no drop, opens no window, shows no PDF, grants no permission and keeps
// nothing after it is gone. When the page cannot be reached it says so in one line with the link,
// instead of showing the browser's error page.
class ConfinedPage : public QWebEnginePage {
  public:
    // The view shows the page and is its parent; only the user's input on it lets a link out. A
    // page without a view opens nothing outside.
    explicit ConfinedPage(QWidget* view);

    // Confines the page to the folder of the address and loads the address.
    void Navigate(const QUrl& address);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The user's last click or key that may follow a link: when it came, and for a click where
    // the pointer was (a key's link is the one with the focus).
    struct Activation {
        std::chrono::steady_clock::time_point at;
        std::optional<QPointF> click;
    };

    // Leads `url` out to the user's browser when the user's last input was on that link, once.
    void OpenForUser(const QUrl& url);
    void OpenOnce(const QUrl& url);
    void Follow(const QUrl& url);
    void ShowUnreachable();

    QUrl address_;
    QUrl folder_;
    bool showingMessage_ = false;
    std::optional<Activation> activation_;
    std::optional<std::pair<QUrl, std::chrono::steady_clock::time_point>> lastOpened_;
};

}  // namespace brevolt
