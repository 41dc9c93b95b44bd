#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QHostAddress>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <vector>

#include "TestSite.h"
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
        for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~UrlCatcher() override {
        for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    std::vector<QUrl> urls;

  public slots:
    void Open(const QUrl& url) { urls.push_back(url); }

  private:
    static constexpr const char* Schemes[] = {"http", "https", "mailto", "file",
                                              test::TestSiteScheme};
};

// The page with its decisions open to the test.
class OpenPage : public ConfinedPage {
  public:
    using ConfinedPage::acceptNavigationRequest;
    using ConfinedPage::chooseFiles;
    using ConfinedPage::ConfinedPage;
};

TEST(PageScope, KeepsToTheFolderOfTheAddressAndBelowIt) {
    const QUrl folder = FolderOf(QUrl("https://www.example.org/brevolt/update.html?v=4#top"));
    EXPECT_EQ(folder, QUrl("https://www.example.org/brevolt/"));
    struct Case {
        const char* address;
        bool within;
    };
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
    ASSERT_TRUE(later.waitForFinished(10000));
    EXPECT_EQ(later.readAllStandardOutput().contains(Switch), before);
}

class ConfinedPageTest : public testing::Test {
  protected:
    void SetUp() override {
        page.profile()->installUrlSchemeHandler(test::TestSiteScheme, &site);
        site.pages["/brevolt/update.html"] =
            "<a id=elsewhere href='https://elsewhere.example/'>elsewhere</a>"
            "<a id=news href='news/today.html'>news</a>";
        site.pages["/brevolt/news/today.html"] = "<p>News</p>";
    }

    // Loads an address as the panel does and waits until it has loaded.
    bool Navigate(const QUrl& address) {
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.Navigate(address);
        return loaded.wait(30000) && loaded.first().first().toBool();
    }

    // Clicks a link of the page, as the page's own script would.
    void Click(const QString& id) {
        page.runJavaScript("document.getElementById('" + id + "').click()",
                           QWebEngineScript::ApplicationWorld);
    }

    QString Html() {
        QString html;
        bool done = false;
        page.toHtml([&](const QString& text) {
            html = text;
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, 10000) ? html : QString();
    }

    const QUrl update{"brevolt-test://site/brevolt/update.html"};
    const QUrl news{"brevolt-test://site/brevolt/news/today.html"};
    test::TestSite site;
    OpenPage page{nullptr};
    UrlCatcher browser;
};

TEST_F(ConfinedPageTest, LinksOutOfTheFolderOpenInTheUsersBrowser) {
    ASSERT_TRUE(Navigate(update));

    Click("elsewhere");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser.urls.empty(); }, 10000));
    EXPECT_EQ(browser.urls, std::vector<QUrl>{QUrl("https://elsewhere.example/")});
    EXPECT_EQ(page.url(), update);

    Click("news");
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.url() == news; }, 10000));
    EXPECT_EQ(browser.urls.size(), 1u);
}

TEST_F(ConfinedPageTest, NothingButALinkLeavesTheFolder) {
    ASSERT_TRUE(Navigate(update));
    using Page = QWebEnginePage;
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

TEST_F(ConfinedPageTest, ReadsNoFileTakesNoDropAndOpensNoWindowNorPdf) {
    const QWebEngineSettings& settings = *page.settings();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return Html().contains(message); }, 30000))
        << Html().toStdString();
    EXPECT_TRUE(browser.urls.empty());
}

}  // namespace
}  // namespace brevolt

#include "ConfinedPageTest.moc"
