// SPDX-License-Identifier: GPL-3.0-or-later
// Fit to Size's window and brevolt-calc fit given the same input: the same bitrate, or the same
// reason for none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "Locales.h"
#include "MediaFilesByName.h"
#include "Printed.h"
#include "User.h"
#include "calc/Calculators.h"
#include "calc/fit/FfmpegPasses.h"
#include "calc/fit/FitBudget.h"
#include "calc/fit/FitCalc.h"
#include "cli/RunCalc.h"
#include "settings/FitSettings.h"
#include "settings/Settings.h"
#include "ui/WindowRegistry.h"

namespace brevolt {
namespace {

// A film whose streams Matroska keeps all of: the command and the window count the same bytes.
MediaFacts Film() {
    MediaFacts f;
    f.size = 300'000'000;
    f.duration = 1234.5;
    f.video = VideoFacts{.codec = "h264", .width = 1280, .height = 536, .frameRate = 23.976};
    // Each track's bytes agree with its bitrate over the duration: 128000 / 8 × 1234.5 =
    // 19'752'000 and 448000 / 8 × 1234.5 = 69'132'000. A change to the duration or to a bitrate
    // needs new byte counts.
    f.audio = {{.codec = "aac",
                .channels = 2,
                .sampleRate = 44100,
                .bitrate = 128000,
                .bytes = 19'752'000},
               {.codec = "ac3",
                .channels = 6,
                .sampleRate = 48000,
                .bitrate = 448000,
                .bytes = 69'132'000}};
    f.subtitles = {{.codec = "subrip", .bytes = 31'000}};
    f.attachmentBytes = 120'000;
    return f;
}

// A film whose containers keep different parts of it: E-AC-3 beside AAC, text and picture
// subtitles, an attachment.
MediaFacts MixedFilm() {
    MediaFacts f = Film();
    f.audio[1].codec = "eac3";
    f.subtitles.push_back({.codec = "hdmv_pgs_subtitle", .bytes = 250'000});
    return f;
}

using test::Printed;

Printed Calc(const std::vector<std::string>& args) {
    static const test::MediaFilesByName files({{"film.mkv", Film()}, {"mixed.mkv", MixedFilm()}});
    return test::Calc(args, test::Reference, files);
}

// The video bitrate of the first "-b:v" in passes, in bits a second.
std::string PassBitrate(const std::string& passes) {
    // The spaces on both sides keep a longer option that merely contains "-b:v" from matching, and
    // the 6 below is the length of this whole search text.
    const std::size_t at = passes.find(" -b:v ");
    if (at == std::string::npos) return "";
    // In " -b:v 900000 -pass" the match is at 0 and the next space at 12, so 12 - 6 - 0 = 6
    // characters are taken: "900000". With no space after the number, the count is huge and substr
    // stops at the end of the text.
    return passes.substr(at + 6, passes.find(' ', at + 6) - at - 6);
}

// A template because containers and codec families are rows of different types; each needs only a
// word, as the command takes it, and a name, as the window lists it.
template <class Rows>
std::string NameOf(const Rows& rows, std::string_view word) {
    for (const auto& row : rows)
        if (row.word == word) return std::string(row.name);
    // An unknown word gives an empty name, not a failure, so a misspelt word in a table of inputs
    // shows up later, when the window is asked to pick it.
    return "";
}

CodecFamily FamilyOf(std::string_view word) {
    for (const CodecFamilyRow& row : CodecFamilies)
        if (row.word == word) return row.family;
    // An unknown word counts as H.264, so the family words in the inputs have to match
    // CodecFamilies exactly.
    return CodecFamily::H264;
}

// Takes the first row of the family, so the order of Encoders decides where a family has several.
// The result is dereferenced unchecked: the family must have a row.
Encoder EncoderOf(CodecFamily family) {
    return std::ranges::find(Encoders, family, &EncoderRow::family)->encoder;
}

// GoogleTest builds a new fixture for each test, so windows and settings start afresh there; the
// inputs inside one test share them.
class FitWindowAndCommand : public testing::Test {
  protected:
    FitWindowAndCommand() { RegisterCalculators(windows, settings, fitSettings, separators); }

    // Show has to come first, since what Find returns is dereferenced without a check.
    FitCalc& Open() {
        windows.Show<FitCalc>();
        return *windows.Find<FitCalc>();
    }

    // The order of these members matters: windows is built from host and user from windows, and
    // they are destroyed in reverse.
    test::FakeHost host;
    WindowRegistry windows{host};
    Settings settings = DefaultSettings();
    FitSettings fitSettings;
    Separators separators;
    test::User user{windows};
};

// One input as typed into the window's fields and given as the command's options. The tracks
// share one codec, as the command's tracks do.
struct Typed {
    const char* name;
    const char* target;
    const char* parts;
    const char* margin;
    const char* container;  // the command's word
    const char* family;     // the command's word
    const char* h;
    const char* m;
    const char* s;
    const char* audioCodec;
    // Its length sets how many tracks are added in the window and how many --audio options are
    // given. TypeIn has controls for four, so no input may hold more.
    std::vector<const char*> kbps;  // one a track
    const char* subtitles;
    const char* width;
    const char* height;
    const char* fps;
};

// All of these go through one open window in turn, and each must give a bitrate: a refusal ends
// the test there. The row with a margin of 49 is for the cap on margin plus allowance.
const std::vector<Typed> Inputs = {
    {"H.264 on a DVD",
     "dvd5",
     "1",
     "2",
     "mkv",
     "h264",
     "1",
     "40",
     "0",
     "aac",
     {"128"},
     "0",
     "1920",
     "1080",
     "25"},
    {"AV1 on two CDs, its encoder's allowance kept",
     "700MiB",
     "2",
     "2",
     "mkv",
     "av1",
     "2",
     "0",
     "0",
     "opus",
     {"96", "96"},
     "40000",
     "1280",
     "720",
     "23.976"},
    {"AV1 whose allowance meets the largest margin",
     "4.7GB",
     "1",
     "49",
     "mp4",
     "av1",
     "3",
     "0",
     "0",
     "aac",
     {"160"},
     "0",
     "3840",
     "2160",
     "24"},
    {"VP9 for an upload",
     "10MB",
     "1",
     "0",
     "webm",
     "vp9",
     "0",
     "1",
     "30.5",
     "opus",
     {"64"},
     "0",
     "640",
     "360",
     "30"},
    {"MPEG-4 in AVI with MP3 at one of its bitrates",
     "cd700",
     "1",
     "2",
     "avi",
     "mpeg4",
     "1",
     "30",
     "0",
     "mp3",
     {"128"},
     "0",
     "720",
     "576",
     "25"},
    {"H.265 with AC-3 at its largest bitrate",
     "bd25",
     "1",
     "5",
     "mkv",
     "h265",
     "2",
     "15",
     "0",
     "ac3",
     {"640", "640"},
     "250000",
     "1920",
     "1080",
     "50"},
};

void TypeIn(test::User& user, FitCalc& calc, const Typed& t) {
    user.Click(calc.TargetPreset);
    user.TypeOver(t.target);
    user.Retype(calc.Parts, t.parts);
    user.Retype(calc.Margin, t.margin);
    user.Pick(calc.OutputContainer, NameOf(Containers, t.container));
    user.Pick(calc.Family, NameOf(CodecFamilies, t.family));
    user.Retype(calc.Time1, t.h);
    user.Retype(calc.Time2, t.m);
    user.Retype(calc.Time3, t.s);
    for (int i = 0; i < FitAudioRows; ++i) user.Click(calc.RemoveTrackButton);
    TextBox* kbps[] = {&calc.Track1Kbps, &calc.Track2Kbps, &calc.Track3Kbps, &calc.Track4Kbps};
    ComboBox* codecs[] = {&calc.Track1Codec, &calc.Track2Codec, &calc.Track3Codec,
                          &calc.Track4Codec};
    for (std::size_t i = 0; i < t.kbps.size(); ++i) {
        user.Click(calc.AddTrackButton);
        user.Pick(*codecs[i], t.audioCodec);
        user.Retype(*kbps[i], t.kbps[i]);
    }
    user.Retype(calc.Subtitles, t.subtitles);
    user.Retype(calc.Attachments, "0");
    user.Retype(calc.PictureWidth, t.width);
    user.Retype(calc.PictureHeight, t.height);
    user.Retype(calc.Fps, t.fps);
}

// The command's options for the input, the margin as given.
std::vector<std::string> CommandOf(const Typed& t, const std::string& margin) {
    // The margin is a parameter, not read from t, so that a test can pass one already raised by
    // the encoder's allowance.
    std::vector<std::string> args = {"fit",
                                     "--target",
                                     t.target,
                                     "--parts",
                                     t.parts,
                                     "--margin",
                                     margin,
                                     "--container",
                                     t.container,
                                     "--codec",
                                     t.family,
                                     "--time",
                                     std::string(t.h) + ":" + t.m + ":" + t.s,
                                     "--audio-codec",
                                     t.audioCodec,
                                     "--subtitles",
                                     t.subtitles,
                                     "--size",
                                     std::string(t.width) + "x" + t.height,
                                     "--fps",
                                     t.fps};
    // The option is repeated once a track, so {"448", "641"} becomes --audio 448 --audio 641,
    // under the single --audio-codec above.
    for (const char* k : t.kbps) args.insert(args.end(), {"--audio", k});
    return args;
}

TEST_F(FitWindowAndCommand, GiveTheBitrateOfTheCommandForTheWindowsEncoder) {
    FitCalc& calc = Open();
    for (const Typed& t : Inputs) {
        SCOPED_TRACE(t.name);
        TypeIn(user, calc, t);
        ASSERT_TRUE(calc.Result.Visible) << calc.Refusal.Text;
        // --value prints the bitrate without passes: the margin given is the one the passes of
        // the window's encoder count.
        const double counted =
            std::min(std::stod(t.margin) + RateAllowancePercent(EncoderOf(FamilyOf(t.family))),
                     MaxMarginPercent);
        std::vector<std::string> value = CommandOf(t, std::to_string(counted));
        value.push_back("--value");
        const Printed printed = Calc(value);
        ASSERT_EQ(printed.status, cli::Shown) << printed.err;
        // Compared as text, so the rounding and the digits shown must agree too, not just the
        // value. The command ends its line and the window's text has no line end.
        EXPECT_EQ(calc.Result.Text + "\n", printed.out);
        // Without the allowance an AV1 fit would be larger than its passes can keep to.
        if (counted != std::stod(t.margin)) {
            // Reached only where the allowance changed the margin. The plain margin must then give
            // a higher bitrate, which shows that the window did count the allowance.
            std::vector<std::string> given = CommandOf(t, t.margin);
            given.push_back("--value");
            EXPECT_LT(std::stod(calc.Result.Text), std::stod(Calc(given).out));
        }
    }
}

TEST_F(FitWindowAndCommand, RefuseAnAudioBitrateItsEncoderWouldNotWriteForTheSameReason) {
    // The refused bitrate is the last track in each input, and the test relies on that to work out
    // the track's number. In the second, 448 is accepted and 641 is one above the 640 that Inputs
    // has accepted.
    const std::vector<Typed> inputs = {
        {"MP3 between two of its bitrates",
         "cd700",
         "1",
         "2",
         "avi",
         "mpeg4",
         "1",
         "30",
         "0",
         "mp3",
         {"150"},
         "0",
         "720",
         "576",
         "25"},
        {"AC-3 above its largest",
         "dvd5",
         "1",
         "2",
         "mkv",
         "h264",
         "1",
         "30",
         "0",
         "ac3",
         {"448", "641"},
         "0",
         "1920",
         "1080",
         "25"},
    };
    FitCalc& calc = Open();
    for (const Typed& t : inputs) {
        SCOPED_TRACE(t.name);
        TypeIn(user, calc, t);
        EXPECT_FALSE(calc.Result.Visible);
        EXPECT_EQ(calc.Commands.Text, "");
        const Printed printed = Calc(CommandOf(t, t.margin));
        ASSERT_EQ(printed.status, cli::Refusal);
        // The command names its option where the window names the track's row.
        const std::string prefix = "brevolt-calc fit: --audio";
        // rfind with position 0 can match only at the start, so the result is 0 or npos. The
        // prefix has to be there before it is cut off below.
        ASSERT_EQ(printed.err.rfind(prefix, 0), 0u) << printed.err;
        const std::string track = "Track " + std::to_string(t.kbps.size());
        // What follows "--audio" in the command's message is put after "Track 1" or "Track 2" and
        // must then equal the window's whole refusal.
        EXPECT_EQ(track + printed.err.substr(prefix.size()), calc.Refusal.Text + "\n");
    }
}

TEST_F(FitWindowAndCommand, WriteThePassesOfAFileAtTheSameBitrate) {
    // act changes the window and given tells the command the same change; a row is a fair
    // comparison only while the two agree.
    struct Row {
        const char* name;
        std::function<void(FitCalc&)> act;
        std::vector<std::string> given;  // the same, to the command
    };
    const std::vector<Row> rows = {
        {"its tracks copied", [](FitCalc&) {}, {}},
        // Opus encodes at 48 kHz, whatever the file's track was.
        {"its first track encoded to Opus",
         [&](FitCalc& c) {
             user.Pick(c.Track1Codec, "opus");
             user.Retype(c.Track1Kbps, "96");
         },
         {"--audio-codec", "opus", "--audio", "96", "--audio", "copy"}},
    };
    for (const Row& r : rows) {
        // Each row needs a new window, or the track edits of one would still be there for the
        // next.
        FitCalc& calc = Open();
        user.OpenMediaFile(calc, Film());
        r.act(calc);
        for (const EncoderRow& encoder : Encoders) {
            SCOPED_TRACE(std::string(r.name) + " " + std::string(encoder.word));
            user.Pick(calc.Family, std::string(RowOf(encoder.family).name));
            // The test never sets the window's target or container, so dvd5 and mkv here have to
            // match what the window holds once the film is opened.
            std::vector<std::string> args = {"fit",         "--target", "dvd5",
                                             "--container", "mkv",      "--from",
                                             "film.mkv",    "--ffmpeg", std::string(encoder.word),
                                             "--output",    "o.mkv"};
            args.insert(args.end(), r.given.begin(), r.given.end());
            const Printed passes = Calc(args);
            ASSERT_EQ(passes.status, cli::Shown) << passes.err;
            // PassBitrate gives "" when it finds nothing, so without this check two texts with no
            // bitrate at all would pass as equal.
            EXPECT_NE(PassBitrate(passes.out), "");
            EXPECT_EQ(PassBitrate(calc.Commands.Text), PassBitrate(passes.out))
                << calc.Commands.Text;
        }
        // calc refers to the window unloaded here and must not be used after this; the next row
        // opens its own.
        windows.Unload(calc);
    }
}

// Every container with every codec's encoder, from the same file: the window counts what the
// command counts, writes the same passes, and refuses what the command refuses.
TEST_F(FitWindowAndCommand, CountAndWriteAFileAlikeInEveryContainerForEveryCodec) {
    FitCalc& calc = Open();
    user.OpenMediaFile(calc, MixedFilm());
    for (const ContainerRow& container : Containers) {
        user.Pick(calc.OutputContainer, std::string(container.name));
        for (const EncoderRow& encoder : Encoders) {
            SCOPED_TRACE(std::string(container.word) + " " + std::string(encoder.word));
            user.Pick(calc.Family, std::string(RowOf(encoder.family).name));
            const std::string output = "o" + std::string(container.extension);
            const Printed passes = Calc(
                {"fit", "--target", "dvd5", "--container", std::string(container.word), "--from",
                 "mixed.mkv", "--ffmpeg", std::string(encoder.word), "--output", output});
            if (passes.status != cli::Shown) {
                EXPECT_EQ(passes.status, cli::Refusal) << passes.err;
                EXPECT_EQ(PassBitrate(calc.Commands.Text), "") << passes.err << calc.Commands.Text;
                continue;
            }
            std::string theirs = passes.out;
            // The window names the file and the output for the user to type over.
            for (const auto& [name, stands] :
                 {std::pair<std::string, std::string>{" mixed.mkv ", " INPUT "},
                  {" " + output + "\n", " OUTPUT" + std::string(container.extension) + "\n"}})
                for (std::size_t at; (at = theirs.find(name)) != std::string::npos;)
                    theirs.replace(at, name.size(), stands);
            EXPECT_NE(PassBitrate(theirs), "");
            EXPECT_EQ(calc.Commands.Text, theirs);
        }
    }
}

}  // namespace
}  // namespace brevolt
