// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/webengine/StartWebEngine.h"

#include <QWebEngineProfile>

namespace brevolt {

void StartWebEngine() {
    // The default profile starts the engine: Chromium reads its switches and starts its own
    // processes now, not later.
    static const QWebEngineProfile* const started = QWebEngineProfile::defaultProfile();
    static_cast<void>(started);
}

}  // namespace brevolt
