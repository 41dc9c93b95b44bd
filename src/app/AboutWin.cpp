// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutWin.h"

#include <string>

#include "app/Addresses.h"
#include "app/WebUpdate.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

AboutWin::AboutWin(WindowRegistry& registry, Platform& platform)
    : Form(registry, Context, "About Calculator", 4140, 3240), platform_(platform) {
    look.inTaskbar = false;
    email.Text = EmailAddress;
    website.Text = WebsiteAddress;
    TitleImage.AccessibleName = "Brevolt";
    SubtitleImage.AccessibleName = "Video bitrate, space, audio, splitting and conversions";

    const Rgb blue{0, 0, 255};
    for (Label* small : {&ReleaseNote, &HelpNote}) {
        small->look.family = "Arial";
        small->look.pointSize = 7.2;
    }
    for (Label* link : {&email, &website}) {
        link->look.color = blue;
        link->look.bold = true;
        link->look.family = "MS Sans Serif";
        link->look.pointSize = 7.8;
    }
    for (Label* centred : {&ReleaseNote, &DescriptionNote, &HelpNote, &LicenceNote})
        centred->look.align = Align::Center;
    EmailCaption.look.align = Align::Right;
    WebsiteCaption.look.align = Align::Right;
    LicenceNote.look.bordered = true;
    LicenceNote.look.bold = true;
    LicenceNote.look.family = "Arial";
    LicenceNote.look.pointSize = 9;

    On(email, Event::Click, &AboutWin::email_Click);
    On(website, Event::Click, &AboutWin::website_Click);
    On(WebUpdateBtn, Event::Click, &AboutWin::WebUpdateBtn_Click);
}

void AboutWin::email_Click() {
    // The label shows the bare address; the mailto: scheme is added only here, so the one constant
    // serves both the text and the link.
    platform_.OpenInBrowserWindow(std::string("mailto:") + EmailAddress);
}

void AboutWin::website_Click() { platform_.OpenInBrowserWindow(WebsiteAddress); }

void AboutWin::WebUpdateBtn_Click() { windows.Show<WebUpdate>(); }

}  // namespace brevolt
