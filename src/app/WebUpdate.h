// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Form.h"

namespace brevolt {

// Shows the maker's update page in an embedded browser.
class WebUpdate : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "WebUpdate";
    explicit WebUpdate(WindowRegistry& registry);

    void Form_Load() override;

    // Boxes read left, top, width, height: this one ends at 240 + 2412 = 2652, short of
    // DescriptionNote's left edge at 2880.
    Label HeadingNote{*this, "HeadingNote", {240, 120, 2412, 372}, "Update Panel :"};
    Label DescriptionNote{*this,
                          "DescriptionNote",
                          {2880, 120, 2412, 492},
                          "Connect to Quindel's Website and check for program updates."};
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class.
    brevolt::WebBrowser WebBrowser{*this, "WebBrowser", {120, 600, 5292, 2292}};
    Label ConnectionNote{
        *this, "ConnectionNote", {240, 2868, 5052, 252}, "Internet connection required"};
};

}  // namespace brevolt
