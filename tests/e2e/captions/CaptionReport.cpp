// Loaded into the real program by the end-to-end tests only, through Qt's own generic plugin
// mechanism (QT_QPA_GENERIC_PLUGINS): after every window's painting it writes what the caption
// check finds in that window to a JSON file named after the window's title, in the folder that
// BREVOLT_CAPTION_REPORT names, so that a test can compare each caption with its box.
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

#include "CaptionCheck.h"

namespace {

class CaptionReport final : public QObject {
  public:
    explicit CaptionReport(QString folder) : folder_(std::move(folder)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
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

    void Write(const QWidget& window) {
        const brevolt::test::CaptionCheck check = brevolt::test::CheckCaptions(window);
        const QJsonObject report{
            {"title", window.windowTitle()},
            {"devicePixelRatio", window.devicePixelRatioF()},
            {"size", QJsonArray{window.width(), window.height()}},
            {"captions", check.captions},
            {"problems", QJsonArray::fromStringList(check.problems)},
        };
        QSaveFile file(QDir(folder_).filePath(window.windowTitle() + ".json"));
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QJsonDocument(report).toJson());
        file.commit();
    }

    const QString folder_;
    QSet<QWidget*> pending_;
};

class CaptionReportPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "captionreport.json")

  public:
    QObject* create(const QString&, const QString&) override {
        const QString folder = qEnvironmentVariable("BREVOLT_CAPTION_REPORT");
        return folder.isEmpty() ? nullptr : new CaptionReport(folder);
    }
};

}  // namespace

#include "CaptionReport.moc"
