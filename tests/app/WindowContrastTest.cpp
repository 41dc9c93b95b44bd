// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Palettes.h"
#include "TextContrast.h"
#include "Timeouts.h"
#include "app/MainProg.h"
#include "app/Program.h"
#include "app/Splash.h"

namespace brevolt {
namespace {

using Readings = std::map<std::string, std::vector<test::TextReading>>;  // by window

// Every window of the program, opened as the program opens them, under a palette that the desktop
// gives it, and how each of their texts reads there.
class Windows {
  public:
    // With the splash, read while its Load waits and then dismissed by a key, as the user does.
    explicit Windows(bool withSplash) : program_(std::make_unique<Program>()) {
        WindowRegistry& windows = program_->Windows();
        if (withSplash) {
            QTimer::singleShot(0, [this] {
                QWidget* splash = program_->Host().WindowOf(*program_->Windows().Find<Splash>());
                splash_ = test::ReadTexts(*splash);
                QTest::keyClick(splash, Qt::Key_X);
            });
            windows.Show<Splash>();
        }
        for (const std::type_index type : windows.Types())
            if (type != typeid(Splash)) windows.Show(type);
        for (Form* form : windows.OpenForms())
            EXPECT_TRUE(QTest::qWaitForWindowExposed(program_->Host().WindowOf(*form),
                                                     brevolt::test::Patience(5000)))
                << form->Caption;
    }

    // Counts the registered types, Splash among them, so it matches the size of Read only when the
    // windows were opened with the splash.
    std::size_t Count() const { return program_->Windows().Types().size(); }

    // Reads the open windows afresh on each call, so a palette change between two calls shows,
    // except in the splash's stored readings. Two windows with the same caption would share one
    // entry, the later replacing the earlier.
    Readings Read() const {
        Readings read;
        if (splash_) read["Splash"] = *splash_;
        for (Form* form : program_->Windows().OpenForms())
            read[form->Caption] = test::ReadTexts(*program_->Host().WindowOf(*form));
        return read;
    }

  private:
    std::unique_ptr<Program> program_;
    std::optional<std::vector<test::TextReading>> splash_;
};

class UnderPalette : public testing::Test {
  protected:
    // The palette is shared by the whole application, so without this the next test would start
    // under the last one used here.
    void TearDown() override { QApplication::setPalette(desktopPalette_); }
    // As the desktop changes it: the windows hear of it as the events are next processed.
    static void Use(const char* palette) {
        QApplication::setPalette(*test::PaletteNamed(palette));
        QCoreApplication::processEvents();
    }

  private:
    // Taken while the fixture is constructed, before a test can call Use.
    const QPalette desktopPalette_ = QApplication::palette();
};

// Test::Unreadable decides whether a window passes; the least contrast is only gathered and
// printed, also on success, to show how much margin is left.
void ExpectReadable(const Readings& read, const char* palette) {
    // Starts at 21, the highest contrast ratio there is, black on white, so lower readings replace
    // it. Pairs compare by contrast first and by name on a tie: after 7.2 and 4.6 it holds 4.6 and
    // that control's name.
    std::pair<double, std::string> least{21, {}};
    for (const auto& [window, readings] : read) {
        // A window without readings would otherwise pass, having nothing unreadable in it.
        EXPECT_FALSE(readings.empty()) << window;
        for (const test::TextReading& reading : readings)
            least =
                std::min(least, {reading.contrast, window + ": " + reading.control.toStdString()});
        const QStringList unreadable = test::Unreadable(readings);
        EXPECT_TRUE(unreadable.isEmpty())
            << "under the " << palette << " palette, " << window << ":\n"
            << unreadable.join("\n").toStdString();
    }
    std::cout << "least contrast under the " << palette << " palette: " << least.first << " ("
              << least.second << ")\n";
}

class EveryWindow : public UnderPalette, public testing::WithParamInterface<const char*> {};

TEST_P(EveryWindow, EveryTextReadsOnWhatItIsDrawnOn) {
    // Set before the windows are built, so they open under the palette instead of changing to it.
    Use(GetParam());
    const Windows open(true);
    const Readings read = open.Read();
    // Fails when a window did not open or when two fell together under one caption.
    EXPECT_EQ(read.size(), open.Count());
    ExpectReadable(read, GetParam());
}

// GoogleTest does not accept a hyphen in a test name, so "high-contrast" becomes "highcontrast".
INSTANTIATE_TEST_SUITE_P(Palettes, EveryWindow, testing::Values("light", "dark", "high-contrast"),
                         [](const testing::TestParamInfo<const char*>& palette) {
                             std::string name = palette.param;
                             std::erase(name, '-');
                             return name;
                         });

// Compares window by window and text by text, in the order they were read. The sizes are asserted
// first: equal counts mean that shown has no window beyond the expected ones, and the index stays
// within both lists.
void ExpectSame(const Readings& shown, const Readings& expected, const char* what) {
    ASSERT_EQ(shown.size(), expected.size()) << what;
    for (const auto& [window, readings] : expected) {
        const auto& other = shown.at(window);
        ASSERT_EQ(other.size(), readings.size()) << what << ", " << window;
        for (std::size_t i = 0; i < readings.size(); ++i) {
            EXPECT_EQ(other[i].control, readings[i].control) << what << ", " << window;
            // Leaves room for rounding: 4.500 against 4.505 passes, 4.50 against 4.52 does not.
            EXPECT_NEAR(other[i].contrast, readings[i].contrast, 0.01)
                << what << ", " << window << ": " << readings[i].control.toStdString();
        }
    }
}

struct Change {
    const char* from;
    const char* to;
};

// GoogleTest finds this by argument-dependent lookup and prints a parameter as "light to dark"
// instead of its raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.from << " to " << change.to;
}

class PaletteChange : public UnderPalette, public testing::WithParamInterface<Change> {};

// The desktop changes its palette while the windows are open: they follow it at once, as they
// would have opened under it, and come back as they were when it changes back.
TEST_P(PaletteChange, OpenWindowsFollowTheDesktopsPalette) {
    Use(GetParam().from);
    Readings before, after, back;
    {
        // Opened without the splash, whose readings are taken once and could not follow a change.
        // The block closes these windows before the fresh set is opened for comparison.
        const Windows open(false);
        before = open.Read();
        Use(GetParam().to);
        after = open.Read();
        Use(GetParam().from);
        back = open.Read();
    }
    ExpectReadable(after, GetParam().to);
    ExpectSame(back, before, "changed back");
    // The palette was last set back to from, so it has to be changed again before the reference
    // windows open.
    Use(GetParam().to);
    ExpectSame(after, Windows(false).Read(), "changed while open");
}

// The three changes form a ring, so each palette is left once and entered once.
INSTANTIATE_TEST_SUITE_P(Palettes, PaletteChange,
                         testing::Values(Change{"light", "dark"}, Change{"dark", "high-contrast"},
                                         Change{"high-contrast", "light"}),
                         [](const testing::TestParamInfo<Change>& change) {
                             // Gives "lightTodark" for the first change, and "darkTohighcontrast"
                             // for the second once the hyphen is erased.
                             std::string name =
                                 std::string(change.param.from) + "To" + change.param.to;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace brevolt
