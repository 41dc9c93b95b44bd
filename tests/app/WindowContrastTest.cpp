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
            EXPECT_TRUE(QTest::qWaitForWindowExposed(program_->Host().WindowOf(*form)))
                << form->Caption;
    }

    std::size_t Count() const { return program_->Windows().Types().size(); }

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
    void TearDown() override { QApplication::setPalette(desktopPalette_); }
    // As the desktop changes it: the windows hear of it as the events are next processed.
    static void Use(const char* palette) {
        QApplication::setPalette(*test::PaletteNamed(palette));
        QCoreApplication::processEvents();
    }

  private:
    const QPalette desktopPalette_ = QApplication::palette();
};

void ExpectReadable(const Readings& read, const char* palette) {
    std::pair<double, std::string> least{21, {}};
    for (const auto& [window, readings] : read) {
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
    Use(GetParam());
    const Windows open(true);
    const Readings read = open.Read();
    EXPECT_EQ(read.size(), open.Count());
    ExpectReadable(read, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Palettes, EveryWindow, testing::Values("light", "dark", "high-contrast"),
                         [](const testing::TestParamInfo<const char*>& palette) {
                             std::string name = palette.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace brevolt
