#include "ui/qt/webengine/ConfinedPage.h"

#include <QDesktopServices>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <utility>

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
ConfinedPage::ConfinedPage(QObject* parent) : QWebEnginePage(PrivateProfile(), parent) {
    profile()->setParent(this);
    RestrictSettings(*settings());
    // A download is never accepted, so nothing is saved; the user's browser can fetch it.
    connect(profile(), &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { OpenInBrowser(download->url()); });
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

bool ConfinedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool) {
    if (IsWithin(url, folder_) || url == QUrl("about:blank")) return true;
    // The message is shown as a data address, once.
    if (std::exchange(showingMessage_, false) && url.scheme() == "data") return true;
    if (type == NavigationTypeLinkClicked) OpenInBrowser(url);
    return false;
}

QStringList ConfinedPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) {
    return {};
}

void ConfinedPage::Follow(const QUrl& url) {
    if (IsWithin(url, folder_)) {
        load(url);
    } else {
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
