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
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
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
// button that clicks or opens links over that very link, or a press of Enter while that link has
// the focus, on the view itself. Space scrolls, and follows no link.
enum class Input { None, Click, Key };
Input UserInput(const QEvent& event) {
    if (!event.spontaneous()) return Input::None;
    if (event.type() == QEvent::MouseButtonRelease) {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::LeftButton || button == Qt::MiddleButton ? Input::Click : Input::None;
    }
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        return enter && !key.isAutoRepeat() ? Input::Key : Input::None;
    }
    return Input::None;
}

// Long enough for the engine to turn the input into a navigation, even on a busy machine; too
// short for a page to keep a click for later. A link opened in the browser is not opened again
// within it either, as a double click would.
constexpr std::chrono::seconds UserActivationLifetime{1};

// The address of the page's link at a point (in CSS pixels) or, without one, of the link with the
// keyboard focus; or nothing.
QString LinkAt(const std::optional<QPointF>& point) {
    const QString element =
        point ? QStringLiteral("document.elementFromPoint(%1, %2)").arg(point->x()).arg(point->y())
              : QStringLiteral("document.activeElement");
    return "(() => { const e = " + element +
           "; const a = e && e.closest('a[href]'); return a ? String(a.href) : ''; })()";
}

// Errors of the way to the site, as opposed to an answer from it.
bool IsUnreachable(const QWebEngineLoadingInfo& loading) {
    const auto domain = loading.errorDomain();
    return loading.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
           (domain == QWebEngineLoadingInfo::ConnectionErrorDomain ||
            domain == QWebEngineLoadingInfo::DnsErrorDomain ||
            domain == QWebEngineLoadingInfo::CertificateErrorDomain);
}

// In every frame, before the page's own scripts: no WebRTC connection to make, whose packets
// would go past the folder's requests.
constexpr const char* WithoutWebRtc =
    "for (const name of ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel',"
    " 'RTCRtpSender', 'RTCRtpReceiver', 'RTCIceCandidate', 'RTCSessionDescription']) {"
    "  try { Object.defineProperty(window, name, {value: undefined, writable: false,"
    "    configurable: false}); } catch (e) {} }";

QWebEngineScript WithoutWebRtcScript() {
    QWebEngineScript script;
    script.setName(QStringLiteral("brevolt-without-webrtc"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QString::fromLatin1(WithoutWebRtc));
    return script;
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
    scripts().insert(WithoutWebRtcScript());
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
            [this](QWebEngineNewWindowRequest& request) { Follow(request.requestedUrl()); });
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
    if (IsWithin(url, folder_) || url == QUrl("about:blank")) return true;
    // The message is shown as a data address, once.
    if (std::exchange(showingMessage_, false) && url.scheme() == "data") return true;
    // A frame's links never lead out.
    if (type == NavigationTypeLinkClicked && isMainFrame) OpenForUser(url);
    return false;
}

QStringList ConfinedPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) {
    return {};
}

bool ConfinedPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    } else if (const Input input = UserInput(*event); input != Input::None) {
        Activation activation{std::chrono::steady_clock::now(), std::nullopt};
        if (input == Input::Click)
            activation.click = static_cast<QMouseEvent*>(event)->position() / zoomFactor();
        activation_ = activation;
    }
    return QWebEnginePage::eventFilter(watched, event);
}

void ConfinedPage::OpenForUser(const QUrl& url) {
    // Each address the page asks for just after the input is held to the link the input was on,
    // asked of the page: a script's click or window elsewhere leads nowhere, and the link itself
    // out, once.
    if (!activation_ ||
        std::chrono::steady_clock::now() - activation_->at >= UserActivationLifetime)
        return;
    runJavaScript(LinkAt(activation_->click), QWebEngineScript::ApplicationWorld,
                  [this, url](const QVariant& link) {
                      if (QUrl(link.toString()) == url) OpenOnce(url);
                  });
}

void ConfinedPage::OpenOnce(const QUrl& url) {
    const auto now = std::chrono::steady_clock::now();
    if (lastOpened_ && lastOpened_->first == url &&
        now - lastOpened_->second < UserActivationLifetime)
        return;
    lastOpened_ = {url, now};
    OpenInBrowser(url);
}

void ConfinedPage::Follow(const QUrl& url) {
    if (IsWithin(url, folder_)) {
        load(url);
    } else {
        OpenForUser(url);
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
