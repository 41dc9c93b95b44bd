// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/webengine/StartWebEngine.h"

#include <QByteArray>
#include <QWebEngineProfile>
#include <QtGlobal>

namespace brevolt {
namespace {

// WebRTC reaches peers and STUN servers past every request the page's folder allows: Chromium is
// told to send it nowhere but through a proxy, and the panel has none.
constexpr const char* NoWebRtcSwitches =
    "--webrtc-ip-handling-policy=disable_non_proxied_udp --force-webrtc-ip-handling-policy";

}  // namespace

void StartWebEngine() {
    static const bool started = [] {
        // Chromium reads its switches from the environment as the engine starts; programs started
        // later, the user's browser among them, get the environment as it was.
        constexpr const char* Flags = "QTWEBENGINE_CHROMIUM_FLAGS";
        const bool had = qEnvironmentVariableIsSet(Flags);
        const QByteArray before = qgetenv(Flags);
        qputenv(Flags,
                before.isEmpty() ? QByteArray(NoWebRtcSwitches) : before + ' ' + NoWebRtcSwitches);
        // The default profile starts the engine: Chromium reads its switches and starts its own
        // processes now, not later.
        QWebEngineProfile::defaultProfile();
        if (had) {
            qputenv(Flags, before);
        } else {
            qunsetenv(Flags);
        }
        return true;
    }();
    static_cast<void>(started);
}

}  // namespace brevolt
