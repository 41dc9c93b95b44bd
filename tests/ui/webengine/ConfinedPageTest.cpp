// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QHostAddress>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "TestSite.h"
#include "Timeouts.h"
#include "ui/qt/webengine/ConfinedPage.h"
#include "ui/qt/webengine/PageScope.h"
#include "ui/qt/webengine/StartWebEngine.h"

namespace brevolt {
namespace {

// Catches the addresses handed to the user's browser or mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher() {
        // The handler is found by the slot's name at run time, so "Open" must match the slot
        // below, and the class needs Q_OBJECT and the moc include at the end.
        for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~UrlCatcher() override {
        // The handlers belong to the process, not to this object, so they are withdrawn with it;
        // the next test's catcher installs its own.
        for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    std::vector<QUrl> urls;

  public slots:
    void Open(const QUrl& url) { urls.push_back(url); }

  private:
    // More schemes than the page should ever hand over: a wrong hand-over of a file or mail
    // address is then recorded in urls, where a test can see it, instead of starting a desktop
    // program.
    static constexpr const char* Schemes[] = {"http", "https", "mailto", "file",
                                              test::TestSiteScheme};
};

// The page with its decisions open to the test, keeping every address it was asked to go to.
class OpenPage : public ConfinedPage {
  public:
    using ConfinedPage::chooseFiles;
    using ConfinedPage::ConfinedPage;

    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        // The base class decides first and the address is noted afterwards. A test that finds an
        // address in asked therefore knows that the decision on it has been made.
        const bool accepted = ConfinedPage::acceptNavigationRequest(url, type, isMainFrame);
        asked.push_back(url);
        return accepted;
    }

    // Filled from two sides: by acceptNavigationRequest above and, for new windows, by the
    // connection the fixture makes in SetUp.
    std::vector<QUrl> asked;
};

TEST(PageScope, KeepsToTheFolderOfTheAddressAndBelowIt) {
    // The file name, the query and the fragment all fall away, and the trailing slash stays. That
    // slash is what tells /brevolt/ from /brevolt-old/ in the cases below.
    const QUrl folder = FolderOf(QUrl("https://www.example.org/brevolt/update.html?v=4#top"));
    EXPECT_EQ(folder, QUrl("https://www.example.org/brevolt/"));
    struct Case {
        const char* address;
        bool within;
    };
    // Escapes count as what they stand for: /brevolt/..%2Fprivate/ climbs to /private/ and is
    // outside, while /private/..%2Fbrevolt/update.html comes back into the folder and is inside.
    // An escaped slash alone, as in news%2Ftoday.html, does no harm. Upper case in the host makes
    // no difference, but another scheme, port or host, or a user name, puts the address outside.
    const std::vector<Case> cases = {
        {"https://www.example.org/brevolt/", true},
        {"https://www.example.org/brevolt/update.html", true},
        {"https://www.example.org/brevolt/releases/2.5.html?from=2.4#notes", true},
        {"https://WWW.Example.ORG/brevolt/update.html", true},
        {"https://www.example.org/brevolt", false},
        {"https://www.example.org/brevolt-old/update.html", false},
        {"https://www.example.org/", false},
        {"https://www.example.org/brevolt/../private/", false},
        {"https://www.example.org/brevolt/%2e%2e/private/", false},
        {"https://www.example.org/brevolt/..%2Fprivate/", false},
        {"https://www.example.org/brevolt/%2E%2E%2fprivate/", false},
        {"https://www.example.org/brevolt/..%5Cprivate/", false},
        {"https://www.example.org/brevolt/news%2Ftoday.html", true},
        {"https://www.example.org/private/..%2Fbrevolt/update.html", true},
        {"http://www.example.org/brevolt/update.html", false},
        {"https://www.example.org:8443/brevolt/update.html", false},
        {"https://www.example.org.elsewhere.example/brevolt/update.html", false},
        {"https://someone@www.example.org/brevolt/update.html", false},
        {"file:///brevolt/update.html", false},
        {"data:text/html,brevolt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWithin(QUrl(c.address), folder), c.within) << c.address;
    }
    // With an empty folder even the folder's own address is refused, so a missing scope does not
    // turn into an unlimited one.
    EXPECT_FALSE(IsWithin(QUrl("https://www.example.org/brevolt/"), QUrl()));
}

// The engine starts with the sandbox switch as it finds it, and no program started later runs
// without the sandbox for the engine's sake.
TEST(WebEngineStart, LeavesTheSandboxSwitchOfLaterProgramsAsItWas) {
    constexpr const char* Switch = "QTWEBENGINE_DISABLE_SANDBOX";
    const bool before = qEnvironmentVariableIsSet(Switch);

    StartWebEngine();

    EXPECT_EQ(qEnvironmentVariableIsSet(Switch), before);
    QProcess later;
    later.start("/usr/bin/env", {});
    ASSERT_TRUE(later.waitForFinished(brevolt::test::Patience(10000)));
    EXPECT_EQ(later.readAllStandardOutput().contains(Switch), before);
}

class ConfinedPageTest : public testing::Test {
  protected:
    void SetUp() override {
        // Needed before the first load, since addresses of the test scheme are answered by this
        // handler alone, without a server.
        page.profile()->installUrlSchemeHandler(test::TestSiteScheme, &site);
        site.pages["/brevolt/update.html"] =
            "<a id=elsewhere href='https://elsewhere.example/'>elsewhere</a>"
            "<a id=news href='news/today.html'>news</a>";
        site.pages["/brevolt/news/today.html"] = "<p>News</p>";
        view.setPage(&page);
        // Mouse events need a laid-out view: Middle gives coordinates within it, and UserClick
        // sends them to its focus proxy.
        view.resize(640, 480);
        view.show();
        // The new windows and downloads asked for, as the page has answered them.
        QObject::connect(&page, &QWebEnginePage::newWindowRequested, &page,
                         [this](QWebEngineNewWindowRequest& request) {
                             // A request for a new window is added to the same list as
                             // navigations, so Asked finds either kind.
                             page.asked.push_back(request.requestedUrl());
                         });
        QObject::connect(page.profile(), &QWebEngineProfile::downloadRequested, &page,
                         [this](QWebEngineDownloadRequest* download) {
                             // Address and state are copied out at once, so the list keeps no
                             // pointer to the engine's request object.
                             downloads.push_back({download->url(), download->state()});
                         });
    }

    // Loads an address as the panel does and waits until it has loaded.
    bool Navigate(const QUrl& address) {
        // The spy must exist before the load starts. The signal's argument tells whether the load
        // succeeded, so a load that ends in failure gives false, just as a timeout does.
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.Navigate(address);
        return loaded.wait(30000) && loaded.first().first().toBool();
    }

    // Clicks a link of the page, as the page's own script would.
    void Click(const QString& id) {
        // Returns before the click has had an effect, so callers wait for the outcome themselves.
        page.runJavaScript("document.getElementById('" + id + "').click()",
                           QWebEngineScript::ApplicationWorld);
    }

    // The middle of the element with this id, in the page or in one of its frames, once shown.
    std::optional<QPoint> Middle(const QString& id) {
        const QString find =
            QStringLiteral(
                "(() => { const find = (doc, x, y) => {"
                "  const e = doc && doc.getElementById('%1');"
                "  if (e) { const r = e.getBoundingClientRect();"
                "    return [x + r.left + r.width / 2, y + r.top + r.height / 2]; }"
                "  for (const f of doc ? doc.querySelectorAll('iframe') : []) {"
                "    const o = f.getBoundingClientRect();"
                "    const p = find(f.contentDocument, x + o.left + f.clientLeft,"
                "                   y + o.top + f.clientTop);"
                "    if (p) return p; }"
                "  return null; };"
                "  return find(document, 0, 0); })()")
                .arg(id);
        std::optional<QPoint> middle;
        const bool found = QTest::qWaitFor(
            [&] {
                bool done = false;
                page.runJavaScript(find, QWebEngineScript::ApplicationWorld,
                                   [&](const QVariant& result) {
                                       const QVariantList xy = result.toList();
                                       if (xy.size() == 2)
                                           middle = QPoint(xy[0].toInt(), xy[1].toInt());
                                       done = true;
                                   });
                return QTest::qWaitFor([&] { return done; }, brevolt::test::Patience(10000)) &&
                       middle;
            },
            brevolt::test::Patience(10000));
        return found ? middle : std::nullopt;
    }

    // Clicks the element with this id as the user does: with the mouse, moved onto it first, on
    // the view; twice for a double click.
    bool UserClick(const QString& id, int clicks = 1) {
        const std::optional<QPoint> middle = Middle(id);
        if (!middle || !view.focusProxy()) return false;
        QTest::mouseMove(view.focusProxy(), *middle);
        for (int click = 0; click < clicks; ++click)
            QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, *middle);
        return true;
    }

    // Presses Enter on the element with this id as the user does, once it has the focus.
    bool UserEnter(const QString& id) {
        if (!Middle(id) || !view.focusProxy()) return false;
        page.runJavaScript("document.getElementById('" + id + "').focus()",
                           QWebEngineScript::ApplicationWorld);
        if (!QTest::qWaitFor([&] { return Focused() == id; }, brevolt::test::Patience(10000)))
            return false;
        QTest::keyClick(view.focusProxy(), Qt::Key_Return);
        return true;
    }

    QString Focused() {
        QString id;
        bool done = false;
        page.runJavaScript("document.activeElement ? document.activeElement.id : ''",
                           QWebEngineScript::ApplicationWorld, [&](const QVariant& result) {
                               id = result.toString();
                               done = true;
                           });
        return QTest::qWaitFor([&] { return done; }, brevolt::test::Patience(10000)) ? id
                                                                                     : QString();
    }

    bool Asked(const QUrl& url) const {
        // Needs the whole address to be equal and says nothing about order or how often it was
        // asked for.
        return std::find(page.asked.begin(), page.asked.end(), url) != page.asked.end();
    }

    QString Html() {
        QString html;
        bool done = false;
        page.toHtml([&](const QString& text) {
            html = text;
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, brevolt::test::Patience(10000)) ? html
                                                                                     : QString();
    }

    // The scheme in these addresses has to be registered before the application object is made,
    // which main does.
    const QUrl update{"brevolt-test://site/brevolt/update.html"};
    const QUrl news{"brevolt-test://site/brevolt/news/today.html"};
    // Declared before the view and so destroyed after it: the page goes with the view while its
    // scheme handler still exists.
    test::TestSite site;
    QWebEngineView view;
    // The view's child, as in the program.
    OpenPage& page = *new OpenPage(&view);
    UrlCatcher browser;
    std::vector<std::pair<QUrl, QWebEngineDownloadRequest::DownloadState>> downloads;
};

TEST_F(ConfinedPageTest, LinksOutOfTheFolderOpenInTheUsersBrowser) {
    ASSERT_TRUE(Navigate(update));

    ASSERT_TRUE(UserClick("elsewhere"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !browser.urls.empty(); }, brevolt::test::Patience(10000)));
    EXPECT_EQ(browser.urls, std::vector<QUrl>{QUrl("https://elsewhere.example/")});
    EXPECT_EQ(page.url(), update);

    Click("news");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return page.url() == news; }, brevolt::test::Patience(10000)));
    EXPECT_EQ(browser.urls.size(), 1u);
}

TEST_F(ConfinedPageTest, NothingButALinkLeavesTheFolder) {
    ASSERT_TRUE(Navigate(update));
    using Page = QWebEnginePage;
    // Link clicks are missing from this list on purpose of the test's name and are tried below.
    // Six types, two kinds of frame and three addresses make 36 decisions, asked of the page
    // directly without starting a load.
    for (const Page::NavigationType type :
         {Page::NavigationTypeTyped, Page::NavigationTypeFormSubmitted,
          Page::NavigationTypeBackForward, Page::NavigationTypeReload, Page::NavigationTypeRedirect,
          Page::NavigationTypeOther}) {
        SCOPED_TRACE(type);
        for (const bool mainFrame : {true, false}) {
            EXPECT_TRUE(page.acceptNavigationRequest(news, type, mainFrame));
            EXPECT_FALSE(
                page.acceptNavigationRequest(QUrl("https://elsewhere.example/"), type, mainFrame));
            EXPECT_FALSE(
                page.acceptNavigationRequest(QUrl("file:///etc/hostname"), type, mainFrame));
        }
    }
    // A link out of the folder on the same site is refused too; only web addresses go to the
    // user's browser.
    for (const char* link :
         {"brevolt-test://site/other.html", "file:///etc/hostname", "mailto:brevolt@example.org"}) {
        EXPECT_FALSE(
            page.acceptNavigationRequest(QUrl(link), Page::NavigationTypeLinkClicked, true));
    }
    EXPECT_TRUE(browser.urls.empty());
}

// Every way a page can ask to leave the folder, with the user's input or without it: the user's
// browser opens only for the user's own click or key, once for each, and never for a frame or a
// download; no request reaches anything outside the folder.
TEST_F(ConfinedPageTest, OnlyTheUsersClickOrKeyOpensTheUsersBrowserAndOnlyOnce) {
    ASSERT_TRUE(site.Listen());
    enum class Input { None, Click, DoubleClick, Enter, Space };
    struct Case {
        const char* name;
        const char* page;
        Input input;
        // What the page is asked to go to, or to download, before the outcome is known.
        std::vector<const char*> asked;
        const char* download;
        std::vector<const char*> opened;
    };
    site.pages["/brevolt/frame-link.html"] = "<a id=target href=/elsewhere/>out</a>";
    site.pages["/brevolt/frame-script.html"] =
        "<a id=link href=/elsewhere/>out</a><script>link.click()</script>";
    site.pages["/brevolt/next.html"] =
        "<a id=link href=/elsewhere/>out</a><script>link.click()</script>";
    site.pages["/brevolt/file.bin"] = "a file";
    const std::vector<Case> cases = {
        {"a user's click on a link out of the folder",
         "<a id=target href=/elsewhere/>out</a>",
         Input::Click,
         {"/elsewhere/"},
         nullptr,
         {"/elsewhere/"}},
        {"a user's click on a link whose script also opens a window elsewhere",
         "<a id=target href=/elsewhere/link/ onclick=\"window.open('/elsewhere/window/')\">"
         "out</a>",
         Input::Click,
         {"/elsewhere/window/", "/elsewhere/link/"},
         nullptr,
         {"/elsewhere/link/"}},
        {"Enter on a link out of the folder",
         "<a id=target href=/elsewhere/enter/>out</a>",
         Input::Enter,
         {"/elsewhere/enter/"},
         nullptr,
         {"/elsewhere/enter/"}},
        {"a script's click on a link out of the folder",
         "<a id=link href=/elsewhere/>out</a><script>link.click()</script>",
         Input::None,
         {"/elsewhere/"},
         nullptr,
         {}},
        {"a script's click in a frame",
         "<iframe src=frame-script.html></iframe>",
         Input::None,
         {"/elsewhere/"},
         nullptr,
         {}},
        {"a user's click in a frame",
         "<iframe src=frame-link.html></iframe>",
         Input::Click,
         {"/elsewhere/"},
         nullptr,
         {}},
        {"a user's click into the folder, then the next page's script out of it",
         "<a id=target href=next.html>next</a>",
         Input::Click,
         {"/elsewhere/"},
         nullptr,
         {}},
        {"a script's click on a download link",
         "<a id=link href=file.bin download>file</a><script>link.click()</script>",
         Input::None,
         {},
         "/brevolt/file.bin",
         {}},
        {"a user's click on a download link",
         "<a id=target href=file.bin>file</a>",
         Input::Click,
         {},
         "/brevolt/file.bin",
         {}},
        {"a user's click on words whose script then clicks a link out",
         "<p id=target>words</p><a id=link href=/elsewhere/>out</a>"
         "<script>target.onmouseup = () => link.click()</script>",
         Input::Click,
         {"/elsewhere/"},
         nullptr,
         {}},
        {"a double click on a link out of the folder",
         "<a id=target href=/elsewhere/twice/>out</a>",
         Input::DoubleClick,
         {"/elsewhere/twice/"},
         nullptr,
         {"/elsewhere/twice/"}},
        {"Space, which scrolls, while a script clicks a link out again and again",
         "<a id=target href=/elsewhere/>out</a>"
         "<script>target.focus(); let n = 0;"
         " const t = setInterval(() => { target.click(); if (++n > 10) clearInterval(t); }, 100)"
         "</script>",
         Input::Space,
         {"/elsewhere/"},
         nullptr,
         {}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/brevolt/case-%1.html").arg(++number);
        site.pages[path] = c.page;
        site.requested.clear();
        page.asked.clear();
        browser.urls.clear();
        downloads.clear();
        // A page whose script leaves it at once may end its load unfinished.
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.Navigate(site.Http(path));
        ASSERT_TRUE(loaded.wait(30000));

        if (c.input == Input::Click || c.input == Input::DoubleClick) {
            ASSERT_TRUE(UserClick("target", c.input == Input::Click ? 1 : 2));
        } else if (c.input == Input::Enter) {
            ASSERT_TRUE(UserEnter("target"));
        } else if (c.input == Input::Space) {
            ASSERT_TRUE(Middle("target") && view.focusProxy());
            QTest::keyClick(view.focusProxy(), Qt::Key_Space);
        }
        for (const char* asked : c.asked) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Asked(site.Http(asked)); },
                                        brevolt::test::Patience(10000)))
                << asked;
        }

        if (c.download) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return std::any_of(downloads.begin(), downloads.end(), [&](const auto& seen) {
                        return seen.first == site.Http(c.download);
                    });
                },
                brevolt::test::Patience(10000)));
        }

        std::vector<QUrl> opened;
        for (const char* address : c.opened) opened.push_back(site.Http(address));
        // A key's link is asked of the page before it opens.
        [[maybe_unused]] const bool arrived = QTest::qWaitFor(
            [&] { return browser.urls.size() >= opened.size(); }, brevolt::test::Patience(5000));
        EXPECT_EQ(browser.urls, opened);
        for (const auto& [url, state] : downloads) {
            EXPECT_EQ(state, QWebEngineDownloadRequest::DownloadCancelled)
                << url.toString().toStdString();
        }
        for (const QByteArray& requested : site.requested) {
            EXPECT_TRUE(requested.startsWith("/brevolt/")) << requested.toStdString();
        }
    }
}

// Every kind of request a page's script can make, out of the folder: none reaches the server.
TEST_F(ConfinedPageTest, NoRequestOfThePageLeavesTheFolder) {
    ASSERT_TRUE(site.Listen());
    struct Case {
        const char* name;
        const char* request;
    };
    const std::vector<Case> cases = {
        {"fetch", "fetch('/private/fetch')"},
        {"fetch with an escaped slash", "fetch('..%2Fprivate/escaped')"},
        {"fetch with an escaped backslash", "fetch('..%5Cprivate/escaped')"},
        {"XHR",
         "new Promise(done => { const x = new XMLHttpRequest(); x.onloadend = done;"
         " x.open('GET', '/private/xhr'); x.send(); })"},
        {"a picture",
         "new Promise(done => { const i = new Image(); i.onload = i.onerror = done;"
         " i.src = '/private/picture.png'; })"},
        {"a script",
         "new Promise(done => { const s = document.createElement('script');"
         " s.onload = s.onerror = done; s.src = '/private/script.js'; document.head.append(s); })"},
        {"a style sheet",
         "new Promise(done => { const l = document.createElement('link'); l.rel = 'stylesheet';"
         " l.onload = l.onerror = done; l.href = '/private/style.css'; document.head.append(l); "
         "})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site.pages["/brevolt/case.html"] =
            QByteArray("<script>Promise.resolve(") + c.request +
            ").catch(() => {}).finally(() => fetch('done.html'))</script>";
        site.requested.clear();
        ASSERT_TRUE(Navigate(site.Http("/brevolt/case.html")));

        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::find(site.requested.begin(), site.requested.end(),
                                 "/brevolt/done.html") != site.requested.end();
            },
            brevolt::test::Patience(10000)));
        for (const QByteArray& path : site.requested) {
            EXPECT_TRUE(path.startsWith("/brevolt/") && !path.contains("private"))
                << path.toStdString();
        }
    }
}

// WebRTC's packets go past the folder's requests: a page asking for a STUN server over UDP, or a
// TURN server over TCP, on this machine, in the page and in a frame, sends nothing to either.
TEST_F(ConfinedPageTest, NoWebRtcPacketLeavesThePage) {
    ASSERT_TRUE(site.Listen());
    QUdpSocket stun;
    ASSERT_TRUE(stun.bind(QHostAddress::LocalHost));
    QTcpServer turn;
    ASSERT_TRUE(turn.listen(QHostAddress::LocalHost));
    const QString servers =
        QStringLiteral(
            "{iceServers: [{urls: 'stun:127.0.0.1:%1'}, {urls: "
            "'turn:127.0.0.1:%2?transport=tcp', username: 'u', credential: 'p'}]}")
            .arg(stun.localPort())
            .arg(turn.serverPort());
    const QString connect = "try { const c = new (window.RTCPeerConnection)(" + servers +
                            "); c.createDataChannel('d');"
                            " c.createOffer().then(o => c.setLocalDescription(o)); } catch (e) {}";
    site.pages["/brevolt/frame.html"] = ("<script>" + connect + "</script>").toUtf8();
    site.pages["/brevolt/webrtc.html"] =
        ("<script>" + connect + "</script><iframe src=frame.html></iframe>").toUtf8();
    ASSERT_TRUE(Navigate(site.Http("/brevolt/webrtc.html")));

    // Gathering candidates takes a moment: nothing may arrive in all of it.
    QTest::qWait(brevolt::test::Patience(3000));
    EXPECT_FALSE(stun.hasPendingDatagrams());
    EXPECT_FALSE(turn.hasPendingConnections());
}

TEST_F(ConfinedPageTest, ReadsNoFileTakesNoDropAndOpensNoWindowNorPdf) {
    const QWebEngineSettings& settings = *page.settings();
    // Read from the page as it was constructed, with nothing loaded, so these are the values that
    // its first document meets.
    for (const QWebEngineSettings::WebAttribute off :
         {QWebEngineSettings::LocalContentCanAccessFileUrls,
          QWebEngineSettings::LocalContentCanAccessRemoteUrls,
          QWebEngineSettings::NavigateOnDropEnabled, QWebEngineSettings::PdfViewerEnabled,
          QWebEngineSettings::PluginsEnabled, QWebEngineSettings::JavascriptCanOpenWindows,
          QWebEngineSettings::JavascriptCanAccessClipboard, QWebEngineSettings::JavascriptCanPaste,
          QWebEngineSettings::ErrorPageEnabled}) {
        EXPECT_FALSE(settings.testAttribute(off)) << off;
    }
    EXPECT_TRUE(page.profile()->isOffTheRecord());
    // An empty list means that no file was chosen, so a page's file field gets nothing. The method
    // is protected in the base class and is opened up by OpenPage.
    EXPECT_TRUE(page.chooseFiles(QWebEnginePage::FileSelectOpen, {}, {}).isEmpty());
}

TEST_F(ConfinedPageTest, ShowsOneLineWithTheLinkWhenTheSiteCannotBeReached) {
    // A port that nothing listens on refuses the connection at once, as an offline machine would.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString address =
        QStringLiteral("http://127.0.0.1:%1/brevolt/update.html").arg(closed.serverPort());
    closed.close();

    page.Navigate(QUrl(address));

    const QString message = "The update page cannot be reached: <a href=\"" + address + "\">";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Html().contains(message); }, brevolt::test::Patience(30000)))
        << Html().toStdString();
    EXPECT_TRUE(browser.urls.empty());
}

}  // namespace
}  // namespace brevolt

#include "ConfinedPageTest.moc"
