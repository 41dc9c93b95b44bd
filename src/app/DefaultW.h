// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Platform.h"
#include "ui/Form.h"

namespace brevolt {

// Asks before Load Defaults resets the settings.
class DefaultW : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "DefaultW";
    DefaultW(WindowRegistry& registry, Platform& platform);

    // Beeps as the question loads.
    void Form_Load() override;

    // As wide as the form, 3036, so that centring the text in the label centres it in the window.
    Label QuestionNote{*this, "QuestionNote", {0, 120, 3036, 252}, "Are you sure?"};
    Button YesButton{*this, "YesButton", {120, 480, 1332, 372}, "Yes"};
    Button NoButton{*this, "NoButton", {1560, 480, 1332, 372}, "No"};

  private:
    void YesButton_Click();
    void NoButton_Click();

    // Not owned, so it must outlive the dialog.
    Platform& platform_;
};

}  // namespace brevolt
