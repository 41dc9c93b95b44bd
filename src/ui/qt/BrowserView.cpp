#include "ui/qt/BrowserView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibrary>
#include <QWidget>

namespace brevolt {
namespace {

using CreateFunction = QWidget* (*)(QWidget*);
using NavigateFunction = void (*)(QWidget*, const QString&);

struct WebEngine {
    CreateFunction create = nullptr;
    NavigateFunction navigate = nullptr;
};

// Looked for beside the program (a build tree), then where it is installed.
const WebEngine& LoadWebEngine() {
    static const WebEngine engine = [] {
        WebEngine loaded;
        for (const QString& dir :
             {QCoreApplication::applicationDirPath(), QStringLiteral(BREVOLT_PLUGIN_DIR)}) {
            QLibrary library(dir + "/libbrevolt-webengine");
            if (!library.load()) continue;
            loaded.create =
                reinterpret_cast<CreateFunction>(library.resolve("BrevoltCreateWebView"));
            loaded.navigate =
                reinterpret_cast<NavigateFunction>(library.resolve("BrevoltNavigateWebView"));
            if (loaded.create && loaded.navigate) break;
            loaded = {};
        }
        return loaded;
    }();
    return engine;
}

// Without Qt WebEngine: the address as a link to the system browser.
class LinkView : public QLabel {
  public:
    explicit LinkView(QWidget* parent) : QLabel(parent) {
        setAlignment(Qt::AlignCenter);
        setOpenExternalLinks(true);
        setTextInteractionFlags(Qt::TextBrowserInteraction);
        setWordWrap(true);
    }
};

}  // namespace

QWidget* CreateBrowserView(QWidget* parent) {
    const WebEngine& engine = LoadWebEngine();
    if (engine.create)
        if (QWidget* view = engine.create(parent)) return view;
    return new LinkView(parent);
}

void NavigateBrowserView(QWidget* view, const QString& address) {
    if (auto* link = dynamic_cast<LinkView*>(view)) {
        link->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
        return;
    }
    if (const WebEngine& engine = LoadWebEngine(); engine.navigate) engine.navigate(view, address);
}

}  // namespace brevolt
