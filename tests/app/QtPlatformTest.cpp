// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

#include "FakeCalculators.h"
#include "app/QtPlatform.h"

namespace brevolt {
namespace {

// Catches the addresses handed to the desktop instead of a real browser or mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> urls;
  public slots:
    // setUrlHandler calls its handler by the name "Open" through the meta-object, so this must
    // stay a slot.
    void Open(const QUrl& url) { urls.push_back(url); }
};

TEST(QtPlatform, StartsTheFirstDesktopCalculatorOnThePath) {
    struct Case {
        std::vector<QString> installed;
        QString started;
    };
    // With calc, galculator and xcalc all present, galculator must start: the platform's own
    // preference decides, not the alphabet or the order of installing.
    const std::vector<Case> cases = {
        {{"kcalc"}, "kcalc"},
        {{"calc", "galculator", "xcalc"}, "galculator"},
        {{"calc"}, "calc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started.toStdString());
        // Comes before the platform, which looks through PATH when it is constructed.
        test::FakeCalculators path(c.installed);
        QtPlatform platform;
        EXPECT_TRUE(platform.HasCalculator());
        platform.StartCalculator();
        EXPECT_EQ(path.Started(), c.started);
    }
}

TEST(QtPlatform, WithoutACalculatorNothingHappens) {
    test::FakeCalculators path({});
    QtPlatform platform;
    EXPECT_FALSE(platform.HasCalculator());
    platform.StartCalculator();
    // Started returns early only when a calculator runs, so an expected silence costs the whole
    // wait: 500 milliseconds here instead of the default 5000.
    EXPECT_EQ(path.Started(500), "");
}

TEST(QtPlatform, LooksForTheCalculatorOnceWhenTheProgramStarts) {
    // An optional lets the platform be constructed inside the block, with no calculator on PATH,
    // and outlive it.
    std::optional<QtPlatform> platform;
    {
        test::FakeCalculators none({});
        platform.emplace();
    }
    test::FakeCalculators installedLater({"kcalc"});
    EXPECT_FALSE(platform->HasCalculator());
    EXPECT_TRUE(QtPlatform().HasCalculator());
}

TEST(QtPlatform, AddressesGoToTheDesktopsHandlers) {
    UrlCatcher web, mail;
    QDesktopServices::setUrlHandler("https", &web, "Open");
    QDesktopServices::setUrlHandler("mailto", &mail, "Open");
    QtPlatform platform;
    platform.OpenInBrowserWindow("https://www.example.org/brevolt/");
    platform.OpenInBrowserWindow("mailto:brevolt@example.org");
    // The handlers are taken back before web and mail go out of scope, since the registration
    // holds pointers to them.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(web.urls, (std::vector<QUrl>{QUrl("https://www.example.org/brevolt/")}));
    EXPECT_EQ(mail.urls, (std::vector<QUrl>{QUrl("mailto:brevolt@example.org")}));
}

}  // namespace
}  // namespace brevolt

#include "QtPlatformTest.moc"
