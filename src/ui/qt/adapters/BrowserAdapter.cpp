// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/BrowserView.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// Shows a control's web page by comparing, at each push, the control's count of navigations with
// the last one it acted on, and loading the current address when they differ.
class BrowserAdapter final : public ControlAdapter {
  public:
    BrowserAdapter(Control& control, const AdapterContext& context)
        : ControlAdapter(control, CreateBrowserView(context.parent), context) {}

  private:
    void PushState() override {
        // Each Navigate loads the page once, however often the window is refreshed.
        const auto& browser = static_cast<const WebBrowser&>(control_);
        if (shownNavigations_ == browser.Navigations) return;
        shownNavigations_ = browser.Navigations;
        NavigateBrowserView(Widget(), QString::fromStdString(browser.Address));
    }

    // Starting at 0, it loads nothing until the control's count moves. A count that goes from 0 to
    // 2 between two pushes loads once, with the later address.
    int shownNavigations_ = 0;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeBrowserAdapter(Control& control,
                                                   const AdapterContext& context) {
    return std::make_unique<BrowserAdapter>(control, context);
}

}  // namespace brevolt
