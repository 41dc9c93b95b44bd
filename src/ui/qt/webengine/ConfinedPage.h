#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>

namespace brevolt {

// A web page that shows only the folder of the address it is sent to and the pages below it: a
// link clicked elsewhere opens in the user's browser, and every other way out of the folder is
// refused. It reads no local file and saves none, takes no drop, opens no window, shows no PDF,
// grants no permission and keeps nothing after it is gone. When the page cannot be reached it says
// so in one line with the link, instead of showing the browser's error page.
class ConfinedPage : public QWebEnginePage {
  public:
    explicit ConfinedPage(QObject* parent);

    // Confines the page to the folder of the address and loads the address.
    void Navigate(const QUrl& address);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;

  private:
    void Follow(const QUrl& url);
    void ShowUnreachable();

    QUrl address_;
    QUrl folder_;
    bool showingMessage_ = false;
};

}  // namespace brevolt
