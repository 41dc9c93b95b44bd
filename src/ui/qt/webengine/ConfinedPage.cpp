// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/webengine/ConfinedPage.h"

#include <QChildEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWidget>
#include <utility>

#include "ui/qt/webengine/FolderInterceptor.h"
#include "ui/qt/webengine/PageScope.h"
#include "ui/qt/webengine/StartWebEngine.h"

namespace brevolt {
namespace {

void RestrictSettings(QWebEngineSettings& settings) {
    using Setting = QWebEngineSettings;
    // JavaScript stays on for the page itself; nothing that reaches beyond the page does.
    for (const Setting::WebAttribute off :
         {Setting::LocalContentCanAccessFileUrls, Setting::LocalContentCanAccessRemoteUrls,
          Setting::NavigateOnDropEnabled, Setting::PdfViewerEnabled, Setting::PluginsEnabled,
          Setting::JavascriptCanOpenWindows, Setting::JavascriptCanAccessClipboard,
          Setting::JavascriptCanPaste, Setting::AllowWindowActivationFromJavaScript,
          Setting::FullScreenSupportEnabled, Setting::ScreenCaptureEnabled, Setting::WebGLEnabled,
          Setting::AllowRunningInsecureContent, Setting::AllowGeolocationOnInsecureOrigins,
          Setting::HyperlinkAuditingEnabled, Setting::ErrorPageEnabled}) {
        settings.setAttribute(off, false);
    }
    settings.setAttribute(Setting::WebRTCPublicInterfacesOnly, true);
    settings.setUnknownUrlSchemePolicy(Setting::DisallowUnknownUrlSchemes);
}

// Only web addresses go to the user's browser; links of other kinds (mailto: among them) lead
// nowhere, as the engine is told to treat every scheme it does not know.
void OpenInBrowser(const QUrl& url) {
    const QString scheme = url.scheme();
    if (scheme == "https" || scheme == "http") QDesktopServices::openUrl(url);
}

// A page's script can click links, assign its location and navigate its frames, but cannot make
// the window system deliver input: so a link leads out only just after a release of the mouse
// button that clicks or opens links, or a press of a key that follows a link or presses a button,
// on the view itself, and only once for each.
bool IsUserActivation(const QEvent& event) {
    if (!event.spontaneous()) return false;
    if (event.type() == QEvent::MouseButtonRelease) {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::LeftButton || button == Qt::MiddleButton;
    }
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return !key.isAutoRepeat() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                                       key.key() == Qt::Key_Space);
    }
    return false;
}

// Long enough for the engine to turn the input into a navigation, even on a busy machine; too
// short for a page to keep a click for later.
constexpr std::chrono::seconds UserActivationLifetime{1};

// Errors of the way to the site, as opposed to an answer from it.
bool IsUnreachable(const QWebEngineLoadingInfo& loading) {
    const auto domain = loading.errorDomain();
    return loading.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
           (domain == QWebEngineLoadingInfo::ConnectionErrorDomain ||
            domain == QWebEngineLoadingInfo::DnsErrorDomain ||
            domain == QWebEngineLoadingInfo::CertificateErrorDomain);
}

// An off-the-record profile of the page's own keeps cookies and cache in memory only. The engine
// is started first, or the profile would start it.
QWebEngineProfile* PrivateProfile() {
    StartWebEngine();
    return new QWebEngineProfile;
}

}  // namespace

// As the page's child, the profile goes after the page, which needs it to the end.
ConfinedPage::ConfinedPage(QWidget* view) : QWebEnginePage(PrivateProfile(), view) {
    profile()->setParent(this);
    profile()->setUrlRequestInterceptor(new FolderInterceptor(folder_, this));
    RestrictSettings(*settings());
    // The view takes input in a child widget it makes for each renderer, so its children are
    // watched as they come.
    if (view) view->installEventFilter(this);
    connect(profile(), &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { download->cancel(); });
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    // No window is ever opened: the address is followed as a clicked link would be.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
                Follow(request.requestedUrl(), TakeUserActivation());
            });
    connect(this, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& loading) {
                if (IsUnreachable(loading)) ShowUnreachable();
            });
}

void ConfinedPage::Navigate(const QUrl& address) {
    address_ = address;
    folder_ = FolderOf(address);
    load(address);
}

bool ConfinedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // One input follows one link, in the folder or out of it; a frame's links never lead out.
    const bool byUser = type == NavigationTypeLinkClicked && isMainFrame && TakeUserActivation();
    if (IsWithin(url, folder_) || url == QUrl("about:blank")) return true;
    // The message is shown as a data address, once.
    if (std::exchange(showingMessage_, false) && url.scheme() == "data") return true;
    if (byUser) OpenInBrowser(url);
    return false;
}

QStringList ConfinedPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) {
    return {};
}

bool ConfinedPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    } else if (IsUserActivation(*event)) {
        userActivation_ = std::chrono::steady_clock::now();
    }
    return QWebEnginePage::eventFilter(watched, event);
}

bool ConfinedPage::TakeUserActivation() {
    const auto activation = std::exchange(userActivation_, std::nullopt);
    return activation && std::chrono::steady_clock::now() - *activation < UserActivationLifetime;
}

void ConfinedPage::Follow(const QUrl& url, bool byUser) {
    if (IsWithin(url, folder_)) {
        load(url);
    } else if (byUser) {
        OpenInBrowser(url);
    }
}

void ConfinedPage::ShowUnreachable() {
    const QString link = address_.toString().toHtmlEscaped();
    showingMessage_ = true;
    setHtml(
        QStringLiteral("<p style=\"font-family: sans-serif\">The update page cannot be reached: "
                       "<a href=\"%1\">%1</a></p>")
            .arg(link));
}

}  // namespace brevolt
