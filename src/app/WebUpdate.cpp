// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WebUpdate.h"

#include "app/Addresses.h"

namespace brevolt {

WebUpdate::WebUpdate(WindowRegistry& registry)
    : Form(registry, Context, "Brevolt : Web Update Panel", 5532, 3072) {
    HeadingNote.look.family = "Arial";
    HeadingNote.look.pointSize = 16.2;
    HeadingNote.look.bold = true;
    HeadingNote.look.italic = true;
    HeadingNote.look.color = Rgb{0, 0, 192};
    DescriptionNote.look.color = Rgb{0, 0, 128};
    ConnectionNote.look.align = Align::Center;
    WebBrowser.AccessibleName = "Update page";
}

void WebUpdate::Form_Load() { WebBrowser.Navigate(UpdatePageAddress); }

}  // namespace brevolt
