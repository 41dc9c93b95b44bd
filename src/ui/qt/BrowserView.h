// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace brevolt {

// The embedded web browser. Qt WebEngine is loaded only when the first browser is made, so that
// start-up does not pay for it; where the module is not installed, and for root, whom Chromium's
// sandbox does not serve, the browser is one sentence with a link that opens the address in the
// user's own browser, which says when the module is missing.
QWidget* CreateBrowserView(QWidget* parent);
void NavigateBrowserView(QWidget* view, const QString& address);

}  // namespace brevolt
