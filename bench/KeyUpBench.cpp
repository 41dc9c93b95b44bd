// SPDX-License-Identifier: GPL-3.0-or-later
// One key release in the video bitrate window's movie length, handled end to end through real
// widgets (key event, handler, every widget brought up to date), against the same keys typed into
// a bare QLineEdit in the same run.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calc/Calculators.h"
#include "calc/video/BitrateCalc.h"
#include "settings/SettingsFile.h"
#include "text/Language.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace {

// A digit and its Backspace, so that the text, and the work, stays the same from one round on.
void TypeAndErase(QWidget* field) {
    QTest::keyClick(field, Qt::Key_5);
    QTest::keyClick(field, Qt::Key_Backspace);
}

void BareLineEdit(benchmark::State& state) {
    QLineEdit edit("100");
    edit.show();
    for (auto _ : state) TypeAndErase(&edit);
}

// The same keys, with or without a screen reader listening: with one, every result's working is
// written as its description after each key.
void TypeIntoMovieLength(benchmark::State& state, bool screenReader) {
    using namespace brevolt;
    QTemporaryDir dir;
    Settings settings;
    std::int16_t saveOnExit = 1;
    SettingsFile(dir.filePath("Brevolt2.ini").toStdString()).InitDat(settings, saveOnExit);
    const Separators separators;
    QtWindowHost host;
    WindowRegistry windows(host);
    host.Attach(windows);
    RegisterCalculators(windows, settings, separators);
    windows.Show<BitrateCalc>();
    QWidget* length = host.WidgetOf(windows.Find<BitrateCalc>()->MLength);
    QAccessible::setActive(screenReader);
    for (auto _ : state) TypeAndErase(length);
    QAccessible::setActive(false);
}

void MovieLengthKeys(benchmark::State& state) { TypeIntoMovieLength(state, false); }
void MovieLengthKeysWithScreenReader(benchmark::State& state) { TypeIntoMovieLength(state, true); }

BENCHMARK(BareLineEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(MovieLengthKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(MovieLengthKeysWithScreenReader)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // As the program does: the desktop's language decides what every push looks up.
    brevolt::UseDesktopCatalogue();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
