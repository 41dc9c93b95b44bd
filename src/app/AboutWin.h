#pragma once

#include "app/Platform.h"
#include "ui/Form.h"

namespace brevolt {

// Names the program and its release and offers the maker's addresses and the update panel.
class AboutWin : public Form {
  public:
    AboutWin(WindowRegistry& registry, Platform& platform);

    Shape Shape1{*this, "Shape1", {36, 36, 4056, 3180}, {0, 0, 0}, 1};
    Picture Image1{*this, "Image1", {870, 60, 2376, 468}, "title.png"};
    Picture Image2{*this, "Image2", {360, 510, 3360, 444}, "subtitle.png"};
    Label Label8{
        *this, "Label8", {432, 960, 3252, 252}, "Release 4 (v2.4)  for Windows 9x/Me/2000"};
    Label Label9{*this,
                 "Label9",
                 {0, 1200, 4092, 372},
                 "Brevolt is a collection of calculators for the various steps of most "
                 "DVD-to-AVI/xVCD methods."};
    Label Label3{*this, "Label3", {432, 1680, 732, 252}, "E-Mail :"};
    Label email{*this, "email", {1236, 1680, 2652, 252}, ""};
    Label Label2{*this, "Label2", {0, 1920, 612, 252}, "URL :"};
    Label website{*this, "website", {720, 1920, 4092, 252}, ""};
    Label Label6{*this,
                 "Label6",
                 {120, 2160, 3972, 252},
                 "For help using this program refer to the readme.txt file."};
    Label Label7{*this, "Label7", {612, 2400, 2892, 252}, "Free to use and to share."};
    Label Label1{*this, "Label1", {140, 2832, 2052, 252}, "Connect to the Internet and:"};
    Button WebUpdateBtn{*this, "WebUpdateBtn", {2280, 2760, 1692, 372}, "Check For Updates"};

  private:
    void email_Click();
    void website_Click();
    void WebUpdateBtn_Click();

    Platform& platform_;
};

}  // namespace brevolt
