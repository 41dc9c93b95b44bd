// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the real program by the Wayland end-to-end test only, through Qt's own generic
// plugin mechanism (QT_QPA_GENERIC_PLUGINS). A headless compositor has no keyboard or pointer to
// drive, so the test asks this plugin, over the local socket that BREVOLT_DRIVER names, to click
// and type into the program's widgets with the synthetic events QTest sends, and to tell what the
// windows show. Each request is one line, a JSON array: the command and its arguments; each answer
// is one line, a JSON object with "ok" and a "value" or an "error".
#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

namespace {

class Refusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

QWidget* WindowTitled(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    throw Refusal("no window titled " + title.toStdString());
}

// A control of the window by the name its form gives it.
QWidget* ControlNamed(const QString& title, const QString& name) {
    for (QWidget* widget : WindowTitled(title)->findChildren<QWidget*>(name))
        if (widget->isVisible()) return widget;
    throw Refusal("no control " + name.toStdString() + " shown in " + title.toStdString());
}

QJsonValue Windows() {
    QJsonArray windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip ||
            window->windowType() == Qt::Popup)
            continue;
        const QWindow* native = window->windowHandle();
        const QWindow* parent = native ? native->transientParent() : nullptr;
        windows.append(QJsonObject{
            {"title", window->windowTitle()},
            {"exposed", native && native->isExposed()},
            {"active", window->isActiveWindow()},
            {"transientParent", parent ? QJsonValue(parent->title()) : QJsonValue()},
        });
    }
    return windows;
}

void Click(QWidget& control) {
    // An option is clicked on its round button, at the left of its box, as a person does.
    const QPoint at = qobject_cast<QRadioButton*>(&control) ? QPoint(6, control.height() / 2)
                                                            : control.rect().center();
    QTest::mouseClick(&control, Qt::LeftButton, {}, at);
}

QJsonValue Text(QWidget& control) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
    throw Refusal("no text in " + control.objectName().toStdString());
}

QString Argument(const QJsonArray& request, int at) {
    if (request.size() <= at || !request.at(at).isString()) throw Refusal("missing argument");
    return request.at(at).toString();
}

QJsonValue Run(const QJsonArray& request) {
    const QString command = Argument(request, 0);
    if (command == "platform") return QGuiApplication::platformName();
    if (command == "windows") return Windows();
    if (command == "click") {
        Click(*ControlNamed(Argument(request, 1), Argument(request, 2)));
        return true;
    }
    if (command == "type") {
        // Clicked into, all of it selected and typed over, key by key.
        QWidget& field = *ControlNamed(Argument(request, 1), Argument(request, 2));
        Click(field);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, Argument(request, 3));
        return true;
    }
    if (command == "text") return Text(*ControlNamed(Argument(request, 1), Argument(request, 2)));
    if (command == "close") {
        // As the compositor asks when the user closes the window.
        QWindow* native = WindowTitled(Argument(request, 1))->windowHandle();
        if (!native) throw Refusal("the window has no native window");
        native->close();
        return true;
    }
    throw Refusal("unknown command " + command.toStdString());
}

class Driver final : public QObject {
  public:
    explicit Driver(const QString& path) {
        QLocalServer::removeServer(path);
        if (!server_.listen(path)) qWarning("brevoltdriver: cannot listen on %s", qPrintable(path));
        QObject::connect(&server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = server_.nextPendingConnection()) Serve(client);
        });
    }

  private:
    void Serve(QLocalSocket* client) {
        QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QLocalSocket::readyRead, this,
                         [this, client = QPointer<QLocalSocket>(client)] {
                             while (client && client->canReadLine()) Answer(*client);
                         });
    }

    void Answer(QLocalSocket& client) {
        QJsonObject answer;
        try {
            const QJsonDocument request = QJsonDocument::fromJson(client.readLine());
            if (!request.isArray()) throw Refusal("a request is a JSON array");
            answer = {{"ok", true}, {"value", Run(request.array())}};
        } catch (const Refusal& refusal) {
            answer = {{"ok", false}, {"error", QString::fromStdString(refusal.what())}};
        }
        client.write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
        client.flush();
    }

    QLocalServer server_;
};

class DriverPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

  public:
    QObject* create(const QString&, const QString&) override {
        const QString path = qEnvironmentVariable("BREVOLT_DRIVER");
        return path.isEmpty() ? nullptr : new Driver(path);
    }
};

}  // namespace

#include "Driver.moc"
