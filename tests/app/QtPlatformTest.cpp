#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/QtPlatform.h"

namespace brevolt {
namespace {

// Catches the addresses handed to the desktop instead of a real browser or mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> urls;
  public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

// A PATH that holds only fake calculators, each writing its name to a file when it starts.
class FakeCalculators {
  public:
    explicit FakeCalculators(const std::vector<QString>& names) : oldPath_(qgetenv("PATH")) {
        for (const QString& name : names) {
            QFile script(dir_.filePath(name));
            script.open(QIODevice::WriteOnly);
            script.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n")
                             .arg(name, dir_.filePath("started"))
                             .toUtf8());
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toUtf8());
    }
    ~FakeCalculators() { qputenv("PATH", oldPath_); }

    // The calculator that started, once it has; empty when none did in time.
    QString Started(int milliseconds = 5000) const {
        QFile started(dir_.filePath("started"));
        if (!QTest::qWaitFor([&] { return started.exists() && started.size() > 0; }, milliseconds))
            return {};
        started.open(QIODevice::ReadOnly);
        return QString::fromUtf8(started.readAll()).trimmed();
    }

  private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

TEST(QtPlatform, StartsTheFirstDesktopCalculatorOnThePath) {
    struct Case {
        std::vector<QString> installed;
        QString started;
    };
    const std::vector<Case> cases = {
        {{"kcalc"}, "kcalc"},
        {{"calc", "galculator", "xcalc"}, "galculator"},
        {{"calc"}, "calc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started.toStdString());
        FakeCalculators path(c.installed);
        QtPlatform().StartCalculator();
        EXPECT_EQ(path.Started(), c.started);
    }
}

TEST(QtPlatform, WithoutACalculatorNothingHappens) {
    FakeCalculators path({});
    QtPlatform().StartCalculator();
    EXPECT_EQ(path.Started(500), "");
}

TEST(QtPlatform, AddressesGoToTheDesktopsHandlers) {
    UrlCatcher web, mail;
    QDesktopServices::setUrlHandler("https", &web, "Open");
    QDesktopServices::setUrlHandler("mailto", &mail, "Open");
    QtPlatform platform;
    platform.OpenInBrowserWindow("https://www.example.org/brevolt/");
    platform.OpenInBrowserWindow("mailto:brevolt@example.org");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(web.urls, (std::vector<QUrl>{QUrl("https://www.example.org/brevolt/")}));
    EXPECT_EQ(mail.urls, (std::vector<QUrl>{QUrl("mailto:brevolt@example.org")}));
}

}  // namespace
}  // namespace brevolt

#include "QtPlatformTest.moc"
