#include "app/WebUpdate.h"

#include "app/Addresses.h"

namespace brevolt {

WebUpdate::WebUpdate(WindowRegistry& registry)
    : Form(registry, "Brevolt : Web Update Panel", 5532, 3072) {
    Label2.look.family = "Arial";
    Label2.look.pointSize = 16.2;
    Label2.look.bold = true;
    Label2.look.italic = true;
    Label2.look.color = Rgb{0, 0, 192};
    Label3.look.color = Rgb{0, 0, 128};
    Label1.look.align = Align::Center;
    WebBrowser.AccessibleName = "Update page";
}

void WebUpdate::Form_Load() { WebBrowser.Navigate(UpdatePageAddress); }

}  // namespace brevolt
