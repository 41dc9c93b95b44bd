// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/BrowserView.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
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

// The module's file, looked for beside the program (a build tree), then where it is installed;
// empty when neither has it, as when the brevolt-update-panel package is not installed.
const QString& ModulePath() {
    static const QString path = [] {
        for (const QString& dir :
             {QCoreApplication::applicationDirPath(), QStringLiteral(BREVOLT_PLUGIN_DIR)}) {
            const QString file = dir + "/libbrevolt-webengine.so";
            if (QFileInfo(file).isFile()) return file;
        }
        return QString();
    }();
    return path;
}

const WebEngine& LoadWebEngine() {
    static const WebEngine engine = [] {
        WebEngine loaded;
        if (ModulePath().isEmpty() || !ShareOpenGLContext()) return loaded;
        QLibrary library(ModulePath());
        if (!library.load()) return loaded;
        loaded.create = reinterpret_cast<CreateFunction>(library.resolve("BrevoltCreateWebView"));
        loaded.navigate =
            reinterpret_cast<NavigateFunction>(library.resolve("BrevoltNavigateWebView"));
        if (!loaded.create || !loaded.navigate) loaded = {};
        return loaded;
    }();
    return engine;
}

// Without Qt WebEngine: one sentence with the address as a link to the user's browser.
class LinkView : public QLabel {
  public:
    LinkView(QWidget* parent, bool panelInstalled)
        : QLabel(parent), panelInstalled_(panelInstalled) {
        setAlignment(Qt::AlignCenter);
        setOpenExternalLinks(true);
        setTextInteractionFlags(Qt::TextBrowserInteraction);
        setWordWrap(true);
    }

    void Show(const QString& address) {
        const QString sentence =
            panelInstalled_
                ? Translated("BrowserView", "Open the update page in your browser: %1")
                : Translated("BrowserView",
                             "The update panel is not installed: open %1 in your browser.");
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

    bool panelInstalled_;
    QString sentence_;
    QString address_;
};

}  // namespace

QWidget* CreateBrowserView(QWidget* parent) {
    const bool installed = !ModulePath().isEmpty();
    // Chromium's sandbox cannot start as root, and no page is shown without it.
    if (installed && ::geteuid() != 0) {
        const WebEngine& engine = LoadWebEngine();
        if (engine.create)
            if (QWidget* view = engine.create(parent)) return view;
    }
    return new LinkView(parent, installed);
}

void NavigateBrowserView(QWidget* view, const QString& address) {
    if (auto* link = dynamic_cast<LinkView*>(view)) {
        link->Show(address);
        return;
    }
    if (const WebEngine& engine = LoadWebEngine(); engine.navigate) engine.navigate(view, address);
}

}  // namespace brevolt
