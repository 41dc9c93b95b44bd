// SPDX-License-Identifier: GPL-3.0-or-later
// The limits, frame rates, quality bands and defaults that brevolt-calc shares with the windows,
// each by its value as the command takes or prints it; tests/calc/SharedValuesTest.cpp pins the
// same values in the windows.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Locales.h"
#include "Printed.h"
#include "QualityBands.h"
#include "cli/RunCalc.h"
#include "numtext/NumberText.h"

namespace brevolt {
namespace {

using test::Calc;
using test::Printed;

// Most limits are tested in pairs, the last value taken and one just beyond it, so a limit that
// moves either way fails a row.
TEST(SharedValuesInTheCommand, AnOptionTakesAValueUpToItsLimitAndRefusesOneBeyond) {
    struct Row {
        // The command, the option and its value, in that order: the trace below reads elements 1
        // and 2, so a row needs at least three.
        std::vector<std::string> args;
        bool taken;
    };
    // 1.7976931348623157E+308 is the largest finite double. The same number ending in 159 lies too
    // far above it to round back down, so it overflows and must be refused.
    const std::vector<Row> rows = {
        {{"video", "--capacity", "1e308"}, true},
        {{"video", "--capacity", "1.7976931348623157E+308"}, true},
        {{"video", "--capacity", "1.7976931348623159E+308"}, false},
        {{"hdspace", "--audio", "1.7976931348623157E+308"}, true},
        {{"convert", "--minutes", "10000"}, true},
        {{"convert", "--minutes", "10000.001"}, false},
        {{"convert", "--frames", "3000000"}, true},
        {{"convert", "--frames", "3000001"}, false},
        {{"convert", "--size", "1e20", "--unit", "B"}, true},
        {{"convert", "--size", "1.0000001e20", "--unit", "B"}, false},
        {{"split", "--frames", "99999999"}, true},
        {{"split", "--frames", "100000000"}, false},
        {{"split", "--keyframe-interval", "100"}, true},
        {{"split", "--keyframe-interval", "101"}, false},
        {{"video", "--interleave", "ms:39"}, false},
        {{"video", "--interleave", "ms:40"}, true},
        {{"video", "--interleave", "ms:400000"}, true},
        {{"video", "--interleave", "ms:400001"}, false},
        {{"video", "--interleave", "ntsc-film:0"}, false},
        {{"video", "--interleave", "ntsc-film:1"}, true},
        {{"video", "--interleave", "ntsc-film:10000"}, true},
        {{"video", "--interleave", "ntsc-film:10001"}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args[1] + " " + r.args[2]);
        // Compares with Refusal alone, so a row marked as taken asks only that the value is not
        // refused.
        EXPECT_EQ(Calc(r.args).status == cli::Refusal, !r.taken);
    }
}

TEST(SharedValuesInTheCommand, TheHelpNamesEachLimitRateAndDefault) {
    struct Row {
        const char* command;
        // Searched for as an exact piece of the help, so the column spacing counts as well as the
        // words. A text ending in a line break also pins that no default follows.
        std::string line;
    };
    // A field without a limit in its window takes every real, up to the largest.
    const std::string largest = "1.7976931348623157E+308";
    // The limits of --size are one size in four units, with 1024 from each to the next: 1E+20 /
    // 1024 = 9.765625E+16 KB, / 1024 again = 95367431640625 MB, and once more about 93132257461.5,
    // shown as 93132257462 GB.
    const std::vector<Row> rows = {
        {"video", "--length MIN              the movie length in minutes, above 0, up to " +
                      largest + " (default 100)"},
        {"video",
         "--discs N                 the number of discs, from 0 to " + largest + " (default 1)"},
        {"video", "--capacity MB             the capacity of a disc in MB, from 0 to " + largest +
                      " (default 650)"},
        {"video", "--audio KBPS              the audio bitrate in kbps, from 0 to " + largest +
                      " (default 128)"},
        {"video", "--extra MB                the MB kept for other material, from 0 to " + largest +
                      " (default 0)"},
        {"video",
         "--interleave MODE:N       off, ms:N for every N milliseconds (40 to 400000), or pal:N, "
         "ntsc-film:N or ntsc:N for every N frames (1 to 10000) (default off)"},
        {"audio", "--video-size MB           the size of the video-only file in MB, from 0 to " +
                      largest + " (default 550)"},
        {"audio", "--target MB               the target size in MB, from 0 to " + largest +
                      " (default 650)"},
        {"hdspace", "--video-bitrate KBPS      the video bitrate in kbps, from 0 to " + largest +
                        " (default 910)"},
        {"hdspace",
         "--video-size MB           the video size in MB instead of its bitrate, from 0 "
         "to " +
             largest + "\n"},
        {"hdspace", "or the bitrate in kbps of other audio, from 0 to " + largest},
        {"hdspace", "(default wav44)"},
        {"split", "--avi-size MB             the size of the AVI in MB, above 0, up to " + largest +
                      " (default 1300)"},
        {"split",
         "--frames N                the frame count of the AVI, a whole number from 1 to "
         "99999999 (default the frames of 100 minutes)"},
        {"split", "--segments N              2 or 3 (default 2)"},
        {"split", "--first MB                the size of segment 1 in MB, above 0, up to " +
                      largest + " (default 650)"},
        {"split",
         "--second MB               the size of segment 2 of three in MB, above 0, up "
         "to " +
             largest + " (default 650)"},
        {"split",
         "--keyframe-interval S     the seconds from one keyframe to the next, a whole "
         "number from 1 to 100 (default 10)"},
        {"split",
         "--system SYSTEM           pal (25 fps), ntsc-film (23.976 fps) or ntsc (29.97 "
         "fps) (default pal)"},
        {"convert",
         "--size N                  a size from 0 to 1E+20 bytes (93132257462 GB, 95367431640625 "
         "MB, 9.765625E+16 KB) (default 1024)"},
        {"convert", "--unit UNIT               GB, MB, KB or B, the unit of --size (default MB)"},
        {"convert", "--minutes MIN             a length in minutes, from 0 to 10000 (default 100)"},
        {"convert",
         "--time H:M:S              a length as hours:minutes:seconds, whole hours from 0 to 999, "
         "whole minutes from 0 to 99 and seconds from 0 to 99.999\n"},
        {"convert",
         "--frames N                a length in frames, a whole number from 0 to "
         "3000000\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_NE(Calc({r.command, "--help"}).out.find(r.line), std::string::npos);
    }
}

TEST(SharedValuesInTheCommand, EachVideoSystemHasItsFrameRate) {
    // The comma after each rate closes the number: without it, 25 would also match 25.5 or 250. It
    // also means that another JSON field has to follow frameRate.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"pal", "\"frameRate\": 25,"},
        {"ntsc-film", "\"frameRate\": 23.976,"},
        {"ntsc", "\"frameRate\": 29.97,"},
    };
    for (auto [system, rate] : rows) {
        SCOPED_TRACE(system);
        EXPECT_NE(Calc({"split", "--system", system, "--json"}).out.find(rate), std::string::npos);
    }
    // With no --system the rate must be that of pal, the default the help names.
    EXPECT_NE(Calc({"split", "--json"}).out.find("\"frameRate\": 25,"), std::string::npos);
}

// The words the command's JSON shows under `key` for each edge of each band.
void ExpectBands(const std::vector<test::Band>& bands, const char* key,
                 const std::function<std::vector<std::string>(double)>& args) {
    // args turns the bitrate of an edge into options from which the command should arrive at that
    // same bitrate, so the rating is tested through the command's own calculation.
    for (auto [bitrate, words] : test::BandEdges(bands)) {
        SCOPED_TRACE(bitrate);
        // The closing quote makes the whole rating match, not just its beginning.
        const std::string shown = std::string("\"") + key + "\": \"" + words + "\"";
        EXPECT_NE(Calc(args(bitrate)).out.find(shown), std::string::npos);
    }
}

// Writes a computed number as an option's value. Digits lost here could move a bitrate across the
// edge of its band and change the expected words.
std::string Text(double value) { return NumberText(value, Separators{}); }

TEST(SharedValuesInTheCommand, TheVideoQualityWordsRateTheBitrateByBand) {
    // One 60 MB disc holds 8192 kbps for a minute; the audio takes the rest.
    ExpectBands(test::VideoQualityBands, "quality", [](double bitrate) {
        // 60 MB is 60 × 1024 × 1024 × 8 = 503316480 bits, over 60 seconds 8388608 a second, or
        // 8192 kbps of 1024 bits. For a video bitrate of 1000 the audio is given 7192. An edge
        // above 8192 would need negative audio, which the option does not take. One disc, no extra
        // and no interleave come from the defaults.
        return std::vector<std::string>{
            "video",   "--length",           "1",     "--capacity", "60",
            "--audio", Text(8192 - bitrate), "--json"};
    });
}

TEST(SharedValuesInTheCommand, TheSuggestedAudioBitrateRatesTheBitrateByBand) {
    // Over one minute, each kbps takes 15/2048 MB of the 650 MB target.
    ExpectBands(test::SuggestedAudioBands, "suggested", [](double bitrate) {
        // A kbps over 60 seconds is 1024 × 60 / 8 = 7680 bytes, and 7680 / 1048576 = 15/2048 MB.
        // For 128 kbps the video is given 650 - 0.9375 = 649.0625 MB, which leaves just the room
        // for that audio. The 650 is the default of --target, so a change to that default breaks
        // these rows.
        return std::vector<std::string>{
            "audio", "--length", "1", "--video-size", Text(650 - bitrate * 15 / 2048), "--json"};
    });
}

}  // namespace
}  // namespace brevolt
