// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "ui/Form.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt::test {
namespace {

// A window with a control of a kind that no adapter builds.
class Unbuildable : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Unbuildable";
    explicit Unbuildable(WindowRegistry& registry)
        : Form(registry, Context, "Unbuildable", 3000, 1000) {}
    Control Odd{*this, static_cast<ControlKind>(99), "Odd", {120, 120, 1200, 300}};
};

TEST(MakeAdapterDeathTest, StopsTheProgramAtAKindWithoutAnAdapter) {
    EXPECT_DEATH(
        {
            QtWindowHost host;
            WindowRegistry windows{host};
            host.Attach(windows);
            windows.Register<Unbuildable>([&] { return std::make_unique<Unbuildable>(windows); });
            windows.Show<Unbuildable>();
        },
        "No adapter for the control Odd of kind 99");
}

}  // namespace
}  // namespace brevolt::test
