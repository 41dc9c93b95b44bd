// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Platform.h"
#include "ui/Form.h"

namespace brevolt {

// Names the program and its release and offers the maker's addresses and the update panel.
class AboutWin : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "AboutWin";
    // The platform is kept by reference and used by later clicks, so it must outlive the window.
    AboutWin(WindowRegistry& registry, Platform& platform);

    // Rectangles are left, top, width and height in the form's own units: the border's right edge
    // is at 36 + 4056 = 4092, inside the form's width of 4140.
    Shape WindowBorder{*this, "WindowBorder", {36, 36, 4056, 3180}, {0, 0, 0}, 1};
    Picture TitleImage{*this, "TitleImage", {870, 60, 2376, 468}, "title.png"};
    Picture SubtitleImage{*this, "SubtitleImage", {360, 510, 3360, 444}, "subtitle.png"};
    Label ReleaseNote{
        *this, "ReleaseNote", {432, 960, 3252, 252}, "Release 4 (v2.4)  for Windows 9x/Me/2000"};
    Label DescriptionNote{*this,
                          "DescriptionNote",
                          {0, 1200, 4092, 372},
                          "Brevolt is a collection of calculators for the various steps of most "
                          "DVD-to-AVI/xVCD methods."};
    Label EmailCaption{*this, "EmailCaption", {432, 1680, 732, 252}, "E-Mail :"};
    // Empty here because the constructor fills in the shared address; a text written here would be
    // overwritten.
    Label email{*this, "email", {1236, 1680, 2652, 252}, ""};
    Label WebsiteCaption{*this, "WebsiteCaption", {0, 1920, 612, 252}, "URL :"};
    Label website{*this, "website", {720, 1920, 4092, 252}, ""};
    Label HelpNote{*this,
                   "HelpNote",
                   {120, 2160, 3972, 252},
                   "For help using this program refer to the readme.txt file."};
    // Bordered, bold and centred by the constructor, which sets the looks the declarations do not
    // carry.
    Label LicenceNote{
        *this, "LicenceNote", {240, 2400, 3660, 252}, "Licence: GNU GPL, version 3 or later"};
    Label UpdateCaption{
        *this, "UpdateCaption", {140, 2832, 2052, 252}, "Connect to the Internet and:"};
    Button WebUpdateBtn{*this, "WebUpdateBtn", {2280, 2760, 1692, 372}, "Check For Updates"};

  private:
    void email_Click();
    void website_Click();
    void WebUpdateBtn_Click();

    // Not owned; it opens the mail and web addresses.
    Platform& platform_;
};

}  // namespace brevolt
