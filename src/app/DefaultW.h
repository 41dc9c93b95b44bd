#pragma once

#include "app/Platform.h"
#include "ui/Form.h"

namespace brevolt {

// Asks before Load Defaults resets the settings.
class DefaultW : public Form {
  public:
    DefaultW(WindowRegistry& registry, Platform& platform);

    void Form_Load() override;

    Label Label1{*this, "Label1", {0, 120, 3036, 252}, "Are you sure?"};
    Button Command1{*this, "Command1", {120, 480, 1332, 372}, "Yes"};
    Button Command2{*this, "Command2", {1560, 480, 1332, 372}, "No"};

  private:
    void Command1_Click();
    void Command2_Click();

    Platform& platform_;
};

}  // namespace brevolt
