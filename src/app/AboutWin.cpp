#include "app/AboutWin.h"

#include <string>

#include "app/Addresses.h"
#include "app/WebUpdate.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

AboutWin::AboutWin(WindowRegistry& registry, Platform& platform)
    : Form(registry, "About Calculator", 4140, 3240), platform_(platform) {
    look.inTaskbar = false;
    email.Text = EmailAddress;
    website.Text = WebsiteAddress;
    Image1.AccessibleName = "Brevolt";
    Image2.AccessibleName = "Video bitrate, space, audio, splitting and conversions";

    const Rgb blue{0, 0, 255};
    for (Label* small : {&Label8, &Label6}) {
        small->look.family = "Arial";
        small->look.pointSize = 7.2;
    }
    for (Label* link : {&email, &website}) {
        link->look.color = blue;
        link->look.bold = true;
        link->look.family = "MS Sans Serif";
        link->look.pointSize = 7.8;
    }
    for (Label* centred : {&Label8, &Label9, &Label6, &Label7}) centred->look.align = Align::Center;
    Label3.look.align = Align::Right;
    Label2.look.align = Align::Right;
    Label7.look.bordered = true;
    Label7.look.bold = true;
    Label7.look.family = "Arial";
    Label7.look.pointSize = 9;

    On(email, Event::Click, &AboutWin::email_Click);
    On(website, Event::Click, &AboutWin::website_Click);
    On(WebUpdateBtn, Event::Click, &AboutWin::WebUpdateBtn_Click);
}

void AboutWin::email_Click() {
    platform_.OpenInBrowserWindow(std::string("mailto:") + EmailAddress);
}

void AboutWin::website_Click() { platform_.OpenInBrowserWindow(WebsiteAddress); }

void AboutWin::WebUpdateBtn_Click() { windows.Show<WebUpdate>(); }

}  // namespace brevolt
