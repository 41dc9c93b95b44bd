#include "ui/qt/webengine/StartWebEngine.h"

#include <unistd.h>

#include <QWebEngineProfile>
#include <QtGlobal>

namespace brevolt {

void StartWebEngine() {
    static const bool started = [] {
        constexpr const char* Switch = "QTWEBENGINE_DISABLE_SANDBOX";
        // A switch the user set stays as it is.
        const bool turnOff = ::geteuid() == 0 && !qEnvironmentVariableIsSet(Switch);
        if (turnOff) qputenv(Switch, "1");
        // The default profile starts the engine: Chromium reads its switches and starts its own
        // processes now, not later.
        QWebEngineProfile::defaultProfile();
        if (turnOff) qunsetenv(Switch);
        return true;
    }();
    static_cast<void>(started);
}

}  // namespace brevolt
