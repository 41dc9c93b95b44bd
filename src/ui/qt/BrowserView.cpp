// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/BrowserView.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>

#include "ui/qt/Painted.h"
#include "ui/qt/Translated.h"

// Qt's own setter of the shared context, exported by QtGui; Qt WebEngine sets it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace brevolt {
namespace {

using CreateFunction = QWidget* (*)(QWidget*);
using NavigateFunction = void (*)(QWidget*, const QString&);

struct WebEngine {
    CreateFunction create = nullptr;
    NavigateFunction navigate = nullptr;
};

// Qt WebEngine draws through an OpenGL context shared with Qt, and warns as it is loaded when there
// is none. Made here, on the panel's first opening: Qt::AA_ShareOpenGLContexts set before the
// application would make it at every start, which would pay time and memory for a panel that is
// seldom opened; no other window of the program uses OpenGL.
bool ShareOpenGLContext() {
    if (QOpenGLContext::globalShareContext()) return true;
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    if (!shared->create()) {
        delete shared;
        return false;
    }
    qt_gl_set_global_share_context(shared);
    return true;
}

// Looked for beside the program (a build tree), then where it is installed.
const WebEngine& LoadWebEngine() {
    static const WebEngine engine = [] {
        WebEngine loaded;
        if (!ShareOpenGLContext()) return loaded;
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

// Without Qt WebEngine: one sentence with the address as a link to the user's browser.
class LinkView : public QLabel {
  public:
    explicit LinkView(QWidget* parent) : QLabel(parent) {
        setAlignment(Qt::AlignCenter);
        setOpenExternalLinks(true);
        setTextInteractionFlags(Qt::TextBrowserInteraction);
        setWordWrap(true);
    }

    void Show(const QString& sentence, const QString& address) {
        sentence_ = sentence;
        address_ = address;
        Write();
        // Screen readers name the view by its control and read the sentence as its description.
        setAccessibleDescription(sentence.arg(address));
    }

  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && !address_.isEmpty()) Write();
        QLabel::changeEvent(event);
    }

  private:
    // The link takes the palette's colour of links when it is written, made readable on the
    // view's background; written again when the palette changes.
    void Write() {
        const QColor link = ReadableOn(ToRgb(palette().color(QPalette::Link)),
                                       palette().color(backgroundRole()), ReadableText);
        setText(sentence_.arg(QStringLiteral("<a href=\"%1\" style=\"color:%2\">%1</a>")
                                  .arg(address_.toHtmlEscaped(), link.name())));
    }

    QString sentence_;
    QString address_;
};

}  // namespace

QWidget* CreateBrowserView(QWidget* parent) {
    // Chromium's sandbox cannot start as root, and no page is shown without it.
    if (::geteuid() != 0) {
        const WebEngine& engine = LoadWebEngine();
        if (engine.create)
            if (QWidget* view = engine.create(parent)) return view;
    }
    return new LinkView(parent);
}

void NavigateBrowserView(QWidget* view, const QString& address) {
    if (auto* link = dynamic_cast<LinkView*>(view)) {
        link->Show(Translated("BrowserView", "Open the update page in your browser: %1"), address);
        return;
    }
    if (const WebEngine& engine = LoadWebEngine(); engine.navigate) engine.navigate(view, address);
}

}  // namespace brevolt
