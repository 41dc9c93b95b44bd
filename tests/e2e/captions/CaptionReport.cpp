// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the real program by the end-to-end tests only, through Qt's own generic plugin
// mechanism (QT_QPA_GENERIC_PLUGINS): after every window's painting it writes what the caption
// check finds in that window to a JSON file named after the window's title, in the folder that
// BREVOLT_CAPTION_REPORT names, so that a test can compare each caption with its box.
// BREVOLT_E2E_PALETTE ("dark", "high-contrast" or "light") starts the program under that palette,
// as a desktop of that theme would, before its first window; the report then also says how each
// text of the window reads on its pixels.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "CaptionCheck.h"
#include "Palettes.h"
#include "TextContrast.h"

namespace {

class CaptionReport final : public QObject {
  public:
    CaptionReport(QString folder, bool contrast) : folder_(std::move(folder)), contrast_(contrast) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window drawn again to be measured is no new painting to report.
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !measuring_)
            Schedule(static_cast<QWidget*>(watched)->window());
        return false;
    }

  private:
    // Once the painting is over, however many widgets it took.
    void Schedule(QWidget* window) {
        if (pending_.contains(window)) return;
        pending_.insert(window);
        QTimer::singleShot(0, this, [this, window, alive = QPointer<QWidget>(window)] {
            pending_.remove(window);
            if (alive && alive->isVisible() && !alive->windowTitle().isEmpty()) Write(*alive);
        });
    }

    void Write(QWidget& window) {
        const brevolt::test::CaptionCheck check = brevolt::test::CheckCaptions(window);
        QJsonObject report{
            {"title", window.windowTitle()},
            {"devicePixelRatio", window.devicePixelRatioF()},
            {"size", QJsonArray{window.width(), window.height()}},
            {"captions", check.captions},
            {"problems", QJsonArray::fromStringList(check.problems)},
        };
        if (contrast_) {
            measuring_ = true;
            const std::vector<brevolt::test::TextReading> readings =
                brevolt::test::ReadTexts(window);
            measuring_ = false;
            double least = 21;
            for (const auto& reading : readings) least = std::min(least, reading.contrast);
            report["texts"] = static_cast<int>(readings.size());
            report["leastContrast"] = least;
            report["unreadable"] = QJsonArray::fromStringList(brevolt::test::Unreadable(readings));
            report["windowColour"] = window.palette().color(QPalette::Window).name();
        }
        QSaveFile file(QDir(folder_).filePath(window.windowTitle() + ".json"));
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QJsonDocument(report).toJson());
        file.commit();
    }

    const QString folder_;
    const bool contrast_;
    bool measuring_ = false;
    QSet<QWidget*> pending_;
};

class CaptionReportPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "captionreport.json")

  public:
    QObject* create(const QString&, const QString&) override {
        const std::optional<QPalette> palette =
            brevolt::test::PaletteNamed(qEnvironmentVariable("BREVOLT_E2E_PALETTE"));
        if (palette) QApplication::setPalette(*palette);
        const QString folder = qEnvironmentVariable("BREVOLT_CAPTION_REPORT");
        return folder.isEmpty() ? nullptr : new CaptionReport(folder, palette.has_value());
    }
};

}  // namespace

#include "CaptionReport.moc"
