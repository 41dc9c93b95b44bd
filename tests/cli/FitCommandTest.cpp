// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Locales.h"
#include "MediaFilesByName.h"
#include "Printed.h"
#include "calc/fit/FitBudget.h"
#include "cli/RunCalc.h"

namespace brevolt {
namespace {

using test::Printed;

// Ten minutes of 1280x720 at 25 frames/s, AAC and AC-3 audio, subtitles of two kinds and a font.
MediaFacts Film(double seconds = 600) {
    MediaFacts f;
    f.size = 100'000'000;
    // Only the duration follows the argument. The byte counts below are those of 600 seconds, so
    // 128000 bit/s * 600 / 8 = 9'600'000, and a film made with 300 seconds still carries the same
    // bytes.
    f.duration = seconds;
    f.video = VideoFacts{.codec = "h264", .width = 1280, .height = 720, .frameRate = 25};
    f.audio = {
        {.codec = "aac", .channels = 2, .sampleRate = 48000, .bitrate = 128000, .bytes = 9'600'000},
        {.codec = "ac3",
         .channels = 6,
         .sampleRate = 48000,
         .bitrate = 384000,
         .bytes = 28'800'000}};
    // The three sizes differ so that a sum tells which parts were kept: subrip and the font give
    // 25'000, the timed text alone 3'000. The expected values of the --from test below rest on
    // them.
    f.subtitles = {{.codec = "subrip", .bytes = 20'000}, {.codec = "mov_text", .bytes = 3'000}};
    f.attachmentBytes = 5'000;
    return f;
}

// A film in a file of some name, and a second, smaller one.
const std::string Hostile = "-it's $(touch pwned) `x` \"quoted\" *.mkv";

// The map is a local static, built on the first call and kept until the program ends, so the
// reference stays valid for each run. Its keys are the very strings the tests pass to --from,
// folder included.
const test::MediaFilesByName& Reader() {
    static const test::MediaFilesByName files({{"film.mkv", Film()},
                                               {"short.mkv", Film(300)},
                                               {"a/clip.mp4", Film(120)},
                                               {"b/clip.mkv", Film(60)},
                                               {Hostile, Film()},
                                               {"line\nbreak.mkv", Film()},
                                               {"sound.mka", [] {
                                                    // A film without its picture stream, built in place
                                                    // by a lambda that is called at once. It serves the
                                                    // refusal of a file that holds no video.
                                                    MediaFacts f = Film();
                                                    f.video.reset();
                                                    return f;
                                                }()}});
    return files;
}

Printed Calc(const std::vector<std::string>& args) {
    return test::Calc(args, test::Reference, Reader());
}

// The number that follows "key": in the JSON, after the first `after` in it.
double Json(const std::string& json, const std::string& key, const std::string& after = "",
            int nth = 0) {
    // A section name such as "results" or "sources" moves the start of the search behind the same
    // key elsewhere in the JSON. Without one the search starts at the beginning.
    std::size_t at = after.empty() ? 0 : json.find("\"" + after + "\": ");
    EXPECT_NE(at, std::string::npos) << after;
    // nth counts from 0. The first search may match right at the start, and each later one begins
    // one character past the last match, or it would find the same key again. The loop ends early
    // once nothing is found.
    for (int i = 0; i <= nth && at != std::string::npos; ++i)
        at = json.find("\"" + key + "\": ", at + (i ? 1 : 0));
    EXPECT_NE(at, std::string::npos) << key << " in " << json;
    // The EXPECT above records the failure but does not stop the function, so a missing key must
    // not reach the pointer arithmetic below. NAN equals no number, so a caller's comparison fails
    // as well.
    if (at == std::string::npos) return NAN;
    // The 4 covers the two quotes, the colon and the space around the key: for "bpp" the number
    // starts 7 characters after the match. strtod stops by itself at the comma or line end that
    // follows.
    return std::strtod(json.c_str() + at + key.size() + 4, nullptr);
}

// The command's arguments: `fit`, a base that fits, and the row's own, which replace the base's
// options of the same name (an empty value drops one).
std::vector<std::string> FitArgs(const std::vector<std::pair<std::string, std::string>>& given) {
    // The base comes first and --target leads it, so args[2] is the target's value as long as a
    // row does not drop it. One test below uses that for its trace.
    std::vector<std::pair<std::string, std::string>> options = {
        {"--target", "dvd5"}, {"--container", "mkv"}, {"--length", "90"}};
    for (const auto& [name, value] : given) {
        const auto same =
            std::ranges::find(options, name, &std::pair<std::string, std::string>::first);
        // --audio and --from may be given several times, once for each track or file, so they are
        // appended and never replace one another. For other names the later value wins, also over
        // an earlier pair of the same row.
        if (same != options.end() && name != "--audio" && name != "--from")
            same->second = value;
        else
            options.emplace_back(name, value);
    }
    std::vector<std::string> args = {"fit"};
    for (const auto& [name, value] : options) {
        // Dropping is how a row gets rid of the base's length: {"--length", ""} with {"--time",
        // "1:0:0"} gives fit --target dvd5 --container mkv --time 1:0:0.
        if (value.empty()) continue;
        args.push_back(name);
        // A value of "-" marks an option that takes none, such as --json: its name is passed
        // alone.
        if (value != "-") args.push_back(value);
    }
    return args;
}

// Each limit is tried from both sides, with the last value taken and the first one refused. The
// base from FitArgs is valid by itself, so a refusal comes from the row's own option.
TEST(FitCommand, TakesEachOptionUpToItsLimitsAndRefusesItBeyond) {
    struct Row {
        std::vector<std::pair<std::string, std::string>> given;
        bool taken;
    };
    // The limits of --length and --time meet at a million seconds: 277:46:40 is 997200 + 2760 + 40
    // = 1000000, while 16666.667 minutes would be 1000000.02. The largest target is 2^53 bytes;
    // 2^53 + 1 has no double of its own, so the refused row is the next value a double can tell
    // apart, 2^53 + 2.
    const std::vector<Row> rows = {
        {{{"--parts", "1"}}, true},
        {{{"--parts", "1000"}}, true},
        {{{"--parts", "0"}}, false},
        {{{"--parts", "1001"}}, false},
        {{{"--parts", "1.5"}}, false},
        {{{"--margin", "0"}}, true},
        {{{"--margin", "50"}}, true},
        {{{"--margin", "-0.001"}}, false},
        {{{"--margin", "50.001"}}, false},
        {{{"--length", "16666.666"}}, true},
        {{{"--length", "16666.667"}}, false},
        {{{"--length", "0"}}, false},
        {{{"--length", ""}, {"--time", "0:0:0.001"}}, true},
        {{{"--length", ""}, {"--time", "277:46:40"}}, true},
        {{{"--length", ""}, {"--time", "277:46:40.001"}}, false},
        {{{"--length", ""}, {"--time", "0:0:0"}}, false},
        {{{"--length", ""}, {"--time", "0:59:59.999"}}, true},
        {{{"--length", ""}, {"--time", "0:60:0"}}, false},
        {{{"--length", ""}, {"--time", "0:0:60"}}, false},
        {{{"--length", ""}, {"--time", "1.5:0:0"}}, false},
        {{{"--length", ""}, {"--time", "1:30"}}, false},
        {{{"--target", "9007199254740992"}}, true},
        {{{"--target", "9007199254740994"}}, false},
        {{{"--target", "4.7GB"}}, true},
        {{{"--target", "700MiB"}}, true},
        {{{"--target", "DVD9"}}, true},
        {{{"--target", "0MB"}}, false},
        {{{"--target", "3XB"}}, false},
        {{{"--target", "3mb"}}, false},
        {{{"--audio", "10000"}}, true},
        {{{"--audio", "10000.001"}}, false},
        {{{"--audio", "0"}}, false},
        {{{"--audio", "copy"}}, false},
        {{{"--size", "65536x65536"}}, true},
        {{{"--size", "1280X720"}}, true},
        {{{"--size", "65537x1"}}, false},
        {{{"--size", "1x0"}}, false},
        {{{"--size", "1280*720"}}, false},
        {{{"--size", "1280x"}}, false},
        {{{"--fps", "1000"}}, true},
        {{{"--fps", "1000.001"}}, false},
        {{{"--fps", "0"}}, false},
        {{{"--subtitles", "0"}}, true},
        {{{"--subtitles", "-1"}}, false},
        {{{"--subtitles", "1.5"}}, false},
        {{{"--container", "MKV"}}, true},
        {{{"--container", "mov"}}, false},
        {{{"--codec", "vp9"}}, true},
        {{{"--codec", "vp8"}}, false},
        {{{"--audio-codec", "opus"}, {"--audio", "96"}}, true},
        {{{"--audio-codec", "dts"}}, false},
    };
    for (const Row& r : rows) {
        const std::vector<std::string> args = FitArgs(r.given);
        SCOPED_TRACE(r.given[0].first + " " + r.given.back().second);
        const Printed run = Calc(args);
        // Only a refusal counts as not taken. A run whose options are read but whose budget does
        // not work out ends with cli::NothingShown and still passes as taken, so the extreme
        // values need not give a usable bitrate.
        EXPECT_EQ(run.status == cli::Refusal, !r.taken) << run.err;
        if (!r.taken) {
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind("brevolt-calc fit: ", 0), 0u) << run.err;
            // The message has to name the last option of the row. In the rows that drop --length
            // this is --time, the one with the bad value.
            EXPECT_NE(run.err.find(r.given.back().first), std::string::npos) << run.err;
        }
    }
}

TEST(FitCommand, RefusesOptionsThatDoNotGoTogetherAndSaysWhatIsMissing) {
    struct Row {
        std::vector<std::pair<std::string, std::string>> given;
        std::string message;
    };
    const std::vector<Row> rows = {
        {{{"--target", ""}}, "--target is missing; it takes a size with its unit"},
        {{{"--container", ""}},
         "--container is missing; it takes the container written: avi, avi-odml, mkv, webm, "
         "mp4, mp4-bframes, ts"},
        {{{"--length", ""}}, "give the length with --length, --time or --from"},
        {{{"--time", "1:0:0"}}, "--length, --time and --from exclude each other; give one"},
        {{{"--length", ""}, {"--from", "film.mkv"}, {"--ffmpeg", "libx264"}},
         "--ffmpeg needs --output, the file it writes"},
        {{{"--output", "out.mkv"}}, "--output names the file that --ffmpeg writes; give both"},
        {{{"--ffmpeg", "libx264"}, {"--output", "out.mkv"}},
         "--ffmpeg needs --from, the file it encodes"},
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--ffmpeg", "libx264"},
          {"--json", "-"},
          {"--output", "o.mkv"}},
         "--json and --ffmpeg exclude each other; give one"},
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--ffmpeg", "libxvid"},
          {"--value", "-"},
          {"--output", "o.mkv"}},
         "--value and --ffmpeg exclude each other; give one"},
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--ffmpeg", "libx264"},
          {"--codec", "h265"},
          {"--output", "o.mkv"}},
         "libx264 writes H.264, not the H.265 of --codec"},
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--container", "webm"},
          {"--ffmpeg", "libx264"},
          {"--output", "o.webm"},
          {"--audio", "96"}},
         "WebM holds no video that libx264 writes"},
        {{{"--container", "webm"}, {"--audio-codec", "aac"}, {"--audio", "96"}},
         "WebM holds no aac audio: give --audio-codec with a codec it holds"},
        {{{"--container", "avi"}, {"--audio-codec", "opus"}, {"--audio", "96"}},
         "AVI holds no opus audio: give --audio-codec with a codec it holds"},
        {{{"--length", ""}, {"--from", "film.mkv"}, {"--container", "webm"}},
         "audio track 1 of 'film.mkv' is aac, which WebM does not hold: give --audio with a "
         "bitrate to encode it"},
        {{{"--audio", "copy"}}, "--audio copy copies the tracks of a file given with --from"},
        {{{"--container", "avi"}, {"--audio", "150"}},
         "--audio takes mp3 at one of its bitrates, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, "
         "192, 224, 256, 320 kbit/s, not '150'"},
        {{{"--audio-codec", "ac3"}, {"--audio", "640"}, {"--audio", "641"}},
         "--audio takes ac3 at one of its bitrates, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, "
         "192, 224, 256, 320, 384, 448, 512, 576, 640 kbit/s, not '641'"},
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--audio", "96"},
          {"--audio", "96"},
          {"--audio", "96"}},
         "'film.mkv' holds 2 audio tracks: give --audio once for all of them or once for each"},
        {{{"--length", ""}, {"--from", "sound.mka"}}, "'sound.mka' holds no video to fit"},
        {{{"--length", ""},
          {"--from", "line\nbreak.mkv"},
          {"--ffmpeg", "libx264"},
          {"--output", "o.mkv"}},
         "'line\\x0abreak.mkv' holds a line break, which no line of the shell's passes can"},
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--ffmpeg", "libx264"},
          {"--output", "o\r.mkv"}},
         "'o\\x0d.mkv' holds a line break, which no line of the shell's passes can"},
        // The passes would truncate the source while they read it.
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--ffmpeg", "libx264"},
          {"--output", "film.mkv"}},
         "--output 'film.mkv' is the file that --from reads: the passes would overwrite it while "
         "they read it"},
        {{{"--length", ""},
          {"--from", "film.mkv"},
          {"--ffmpeg", "libx264"},
          {"--output", "./a/../film.mkv"}},
         "--output './a/../film.mkv' is the file that --from reads"},
        {{{"--length", ""}, {"--from", "film.mkv"}, {"--ffmpeg", "libx264"}, {"--output", ""}},
         "--ffmpeg needs --output, the file it writes"},
        {{{"--length", ""}, {"--from", "film.mkv"}, {"--ffmpeg", "libx264"}, {"--output", "out/"}},
         "--output 'out/' names a folder: give the file that --ffmpeg writes"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        const Printed run = Calc(FitArgs(r.given));
        EXPECT_EQ(run.status, cli::Refusal);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("brevolt-calc fit: " + r.message, 0), 0u) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
    }
}

// Valid input that cannot fit is kept apart from refused input: it has its own status and a
// message without the program's name in front. Scripts can rely on an empty standard output in
// each output mode.
TEST(FitCommand, PrintsOnlyWhyOnStandardErrorWithStatus1WhenItDoesNotFit) {
    // In numbers, before margin and container overhead: 10000 kbit/s over 5400 s is 6.75 GB of
    // audio. 1 MB over 5400 s leaves about 1.5 kbit/s. 40 MB gives about 59 kbit/s, some 0.0005
    // bits for each pixel at 1920x1080 and 60 frames/s. The tracks copied from film.mkv take 38.4
    // MB against a target of 1 MB.
    const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
        // The audio alone takes more than the target.
        {{"--target", "1MB"}, {"--audio", "10000"}},
        // Left over, 1 MB over 90 minutes gives the video no bitrate its encoder holds.
        {{"--target", "1MB"}},
        // Enough for some bitrate, too little for a full HD picture.
        {{"--target", "40MB"}, {"--size", "1920x1080"}, {"--fps", "60"}},
        {{"--target", "1MB"}, {"--length", ""}, {"--from", "film.mkv"}},
    };
    for (const auto& given : cases) {
        for (const std::string output : {"", "--value", "--json", "--ffmpeg"}) {
            std::vector<std::pair<std::string, std::string>> with = given;
            if (output == "--ffmpeg") {
                // --ffmpeg needs --from, and without it the run would be refused instead of
                // failing to fit. The dropped --length marks the one case that reads a file, so 13
                // runs are made in all: three for each of the first three cases and four for the
                // last.
                if (std::ranges::find(given, std::pair<std::string, std::string>{"--length", ""}) ==
                    given.end())
                    continue;
                with.insert(with.end(), {{"--ffmpeg", "libx264"}, {"--output", "o.mkv"}});
            } else if (!output.empty()) {
                with.push_back({output, "-"});
            }
            SCOPED_TRACE(given[0].second + " " + given.back().first + " " + output);
            const Printed run = Calc(FitArgs(with));
            EXPECT_EQ(run.status, cli::NothingShown) << run.err;
            EXPECT_EQ(run.out, "");
            // This must stop the test: for an empty text find returns npos, which equals size() -
            // 1 after the wrap below, so the check for a single line would pass on no message at
            // all.
            ASSERT_FALSE(run.err.empty());
            // The first line break is also the last character, so the reason is exactly one line.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
            EXPECT_EQ(run.err.find("brevolt-calc"), std::string::npos) << run.err;
        }
    }
}

// Compares the printed numbers with a direct call of FitWorking on the input each row should be
// read as. This checks how options become a FitInput and how results are printed, not the formula
// itself.
TEST(FitCommand, PrintsTheBitrateTakenDownAndTheJsonOfTheComputation) {
    struct Row {
        std::vector<std::pair<std::string, std::string>> given;
        FitInput input;
    };
    const auto aac = [](double kbps) { return AudioTrack{.kbps = kbps}; };
    // Each input spells out what its options mean. dvd5 is 2'298'496 * 2048 = 4'707'319'808 bytes,
    // MiB counts in powers of two and MB in powers of ten, 1.5 minutes are 90 seconds and
    // 1:59:59.5 is 7199.5. Without --audio-codec, WebM gets Opus and AVI gets MP3. A picture size
    // without --fps leaves the rate at 0.
    const std::vector<Row> rows = {
        {{}, {.targetBytes = 2'298'496LL * 2048, .sources = {{.seconds = 5400}}}},
        {{{"--target", "700MiB"},
          {"--parts", "2"},
          {"--audio", "192"},
          {"--audio", "96"},
          {"--margin", "5"},
          {"--size", "720x576"},
          {"--fps", "25"}},
         {.targetBytes = 700LL << 20,
          .parts = 2,
          .marginPercent = 5,
          .sources = {{.seconds = 5400, .audio = {aac(192), aac(96)}, .picture = {720, 576, 25}}}}},
        {{{"--target", "10MB"},
          {"--container", "webm"},
          {"--length", "1.5"},
          {"--audio", "64"},
          {"--codec", "vp9"},
          {"--subtitles", "4000"},
          {"--size", "640x360"}},
         {.targetBytes = 10'000'000,
          .container = Container::WebM,
          .family = CodecFamily::Vp9,
          .sources = {{.seconds = 90,
                       .audio = {{.codec = AudioCodec::Opus, .kbps = 64}},
                       .subtitleBytes = 4000,
                       .picture = {640, 360, 0}}}}},
        {{{"--target", "4.7GB"},
          {"--container", "avi"},
          {"--time", "1:59:59.5"},
          {"--length", ""},
          {"--audio", "128"},
          {"--codec", "mpeg4"}},
         {.targetBytes = 4'700'000'000,
          .container = Container::Avi,
          .family = CodecFamily::Mpeg4Asp,
          .sources = {{.seconds = 7199.5, .audio = {{.codec = AudioCodec::Mp3, .kbps = 128}}}}}},
    };
    for (const Row& r : rows) {
        const std::vector<std::string> args = FitArgs(r.given);
        SCOPED_TRACE(args[2]);
        const FitSteps steps = FitWorking(r.input);
        // A refused computation ends the test here, before its first source is read below.
        ASSERT_EQ(steps.refusal, FitRefusal::None);
        const FitSourceSteps& source = steps.sources[0];
        std::vector<std::string> value = args, json = args;
        value.push_back("--value");
        json.push_back("--json");
        const Printed printed = Calc(value);
        EXPECT_EQ(printed.status, cli::Shown) << printed.err;
        // --value prints whole kbit/s and drops the rest, so 1999999 bit/s would print 1999.
        // Rounding up could ask for more than the budget holds, which the next check rules out.
        EXPECT_EQ(printed.out, std::to_string(source.videoBitsPerSecond / 1000) + "\n");
        EXPECT_LE(std::stod(printed.out) * 1000, source.kbps * 1000);
        const std::string j = Calc(json).out;
        // The comparison is exact, so the JSON has to print enough digits for each double to read
        // back as the same value.
        for (auto [key, number] : std::vector<std::pair<std::string, double>>{
                 {"targetBytes", steps.targetBytes},
                 {"totalBytes", steps.totalBytes},
                 {"marginBytes", steps.marginBytes},
                 {"usableBytes", steps.usableBytes},
                 {"audioBytes", steps.audioBytes},
                 {"subtitleBytes", steps.subtitleBytes},
                 {"overheadBytes", steps.overheadBytes},
                 {"videoBytes", steps.videoBytes},
                 {"outputBytes", steps.outputBytes},
                 {"bpp", steps.bpp},
                 {"videoKbps", source.kbps},
                 {"videoBitsPerSecond", static_cast<double>(source.videoBitsPerSecond)}})
            EXPECT_EQ(Json(j, key, "results"), number) << key;
        // With a single source, its own entry must repeat the bitrate found under "results".
        EXPECT_EQ(Json(j, "videoBitsPerSecond", "sources"),
                  static_cast<double>(source.videoBitsPerSecond));
        EXPECT_NE(j.find("\"rating\": \"" + BppRatingWords(steps.rating) + "\""),
                  std::string::npos);
        // What the budget spends stays within what the target leaves.
        EXPECT_LE(steps.audioBytes + steps.subtitleBytes + steps.overheadBytes + steps.videoBytes,
                  steps.usableBytes);
    }
}

// Checks what a file given with --from contributes where the options leave it open, and that an
// option given beside it wins. The subtitle bytes depend on the container: Matroska counts 20'000
// of subrip and 5'000 of font, MP4 the 3'000 of mov_text, AVI none.
TEST(FitCommand, TakesFromTheFileItsTracksTheSubtitlesItsContainerKeepsAndItsPicture) {
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> given;
        double audioBytes, subtitleBytes;
        double width, height;
    };
    const double copied = 9'600'000 + 28'800'000;
    // 128'000 bit/s for 600 s, divided by 8 bits a byte, is 9'600'000 bytes for each track
    // encoded.
    const double encoded128 = 128'000.0 * 600 / 8;
    const std::vector<Row> rows = {
        {"copies both tracks, keeps subrip and the font in Matroska",
         {},
         copied,
         25'000,
         1280,
         720},
        {"keeps only MP4's timed text in MP4", {{"--container", "mp4"}}, copied, 3'000, 1280, 720},
        {"keeps no subtitles in AVI, where AC-3 and AAC are copied",
         {{"--container", "avi"}},
         copied,
         0,
         1280,
         720},
        {"encodes every track at one bitrate",
         {{"--audio", "128"}},
         2 * encoded128,
         25'000,
         1280,
         720},
        {"encodes one track and copies the other",
         {{"--audio", "128"}, {"--audio", "copy"}},
         encoded128 + 28'800'000,
         25'000,
         1280,
         720},
        {"takes the subtitles and picture given over the file's",
         {{"--subtitles", "0"}, {"--size", "640x360"}},
         copied,
         0,
         640,
         360},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The length has to come from the file, so the base's --length is dropped before the row's
        // own options are added.
        std::vector<std::pair<std::string, std::string>> given = {{"--length", ""},
                                                                  {"--from", "film.mkv"}};
        given.insert(given.end(), r.given.begin(), r.given.end());
        given.push_back({"--json", "-"});
        const Printed run = Calc(FitArgs(given));
        ASSERT_EQ(run.status, cli::Shown) << run.err;
        EXPECT_EQ(Json(run.out, "audioBytes", "results"), r.audioBytes);
        EXPECT_EQ(Json(run.out, "subtitleBytes", "results"), r.subtitleBytes);
        EXPECT_EQ(Json(run.out, "seconds", "sources"), 600);
        EXPECT_EQ(Json(run.out, "fps", "sources"), 25);
        // The row's width and height are checked through the bits per pixel: bitrate / (width *
        // height * 25). The file's frame rate stays in use even where --size replaces its picture.
        // The result is a quotient computed on both sides, hence a comparison that tolerates the
        // last bits.
        EXPECT_DOUBLE_EQ(
            Json(run.out, "bpp", "results"),
            Json(run.out, "videoBitsPerSecond", "results") / (r.width * r.height * 25));
    }
}

// Two films of different length share one target. The bitrate is spread so that both get the same
// bits per pixel, and each output mode must then report the files in the order they were given.
TEST(FitCommand, FitsSeveralFilesIntoOneTargetAtEqualBitsPerPixelEachWithItsOwnPasses) {
    const std::vector<std::string> args = {"fit",       "--target", "dvd5",     "--container",
                                           "mkv",       "--from",   "film.mkv", "--from",
                                           "short.mkv", "--audio",  "192"};
    std::vector<std::string> json = args, value = args, passes = args;
    json.push_back("--json");
    value.push_back("--value");
    passes.insert(passes.end(), {"--ffmpeg", "libx264", "--output", "out/fitted.mkv"});
    const std::string j = Calc(json).out;
    const double bpp0 = Json(j, "bpp", "sources", 0), bpp1 = Json(j, "bpp", "sources", 1);
    // The tolerance is relative, a millionth of the first value, so it holds at any bitrate.
    EXPECT_NEAR(bpp0, bpp1, 1e-6 * bpp0);
    EXPECT_EQ(Json(j, "seconds", "sources", 1), 300);
    // The shares of both files together must stay within what the margin leaves of the target.
    EXPECT_LE(Json(j, "totalBytes", "sources", 0) + Json(j, "totalBytes", "sources", 1),
              Json(j, "usableBytes", "results"));
    // The nth entry under "sources" cut to whole kbit/s, the same way --value prints it.
    const auto whole = [&](int n) {
        return std::to_string(static_cast<long long>(Json(j, "videoBitsPerSecond", "sources", n)) /
                              1000);
    };
    EXPECT_EQ(Calc(value).out, whole(0) + "\n" + whole(1) + "\n");

    const Printed lines = Calc(passes);
    ASSERT_EQ(lines.status, cli::Shown) << lines.err;
    // The folder, two passes a file, the folder's removal.
    EXPECT_EQ(std::ranges::count(lines.out, '\n'), 6);
    // The output name is --output with the source's name put before the extension: out/fitted.mkv
    // and film.mkv give out/fitted-film.mkv. Each file has a numbered log of its own under the
    // shared folder, or the passes of one would read the statistics of the other.
    for (const char* name :
         {" -f matroska out/fitted-film.mkv\n", " -f matroska out/fitted-short.mkv\n",
          "\"$passlog\"/1 ", "\"$passlog\"/2 "})
        EXPECT_NE(lines.out.find(name), std::string::npos) << name << " in " << lines.out;

    // Two files of one name in two folders write two outputs.
    const Printed same =
        Calc({"fit", "--target", "dvd5", "--container", "mkv", "--from", "a/clip.mp4", "--from",
              "b/clip.mkv", "--ffmpeg", "libx264", "--output", "fitted.mkv"});
    // Both sources reduce to the name clip, although their folders and extensions differ. The
    // second gets -2, or its passes would overwrite the first output.
    EXPECT_NE(same.out.find(" fitted-clip.mkv\n"), std::string::npos) << same.out;
    EXPECT_NE(same.out.find(" fitted-clip-2.mkv\n"), std::string::npos) << same.out;
}

TEST(FitCommand, IsListedWithTheCommandsAndItsHelpNamesEachLimit) {
    EXPECT_NE(Calc({"--help"}).out.find("\n  fit       the video bitrate in kbit/s that fits"),
              std::string::npos);
    const Printed help = Calc({"fit", "--help"});
    EXPECT_EQ(help.status, cli::Shown);
    EXPECT_EQ(help.out.rfind("Usage: brevolt-calc fit [OPTIONS]\n", 0), 0u);
    // Whole lines of the help, limits and defaults included. Changing a limit in the command means
    // changing it here and in the rows of the first test.
    const std::vector<std::string> lines = {
        "--target SIZE             a size with its unit (bytes, kB, KiB, MB, MiB, GB, GiB) after "
        "it, or in bytes without one, up to 9007199254740992 bytes, or one of the targets cd650, "
        "cd700, dvd5, dvd9, bd25, bd50, fat32, discord, email\n",
        "--parts N                 the number of discs or files the target is for, a whole number "
        "from 1 to 1000 (default 1)\n",
        "--length MIN              the length in minutes, above 0, up to 16666.666\n",
        "--margin PCT              the share of the target kept free, in percent, and 3 more for "
        "the passes of libsvtav1, from 0 to 50 (default 2)\n",
        "--fps RATE                the frame rate in frames a second, above 0, up to 1000 (default "
        "30)\n",
        "--size WxH                the picture's width and height in pixels, as 1280x720, each a "
        "whole number from 1 to 65536\n",
    };
    // The line break and two spaces in front tie the text to the start of an option's line.
    for (const std::string& line : lines)
        EXPECT_NE(help.out.find("\n  " + line), std::string::npos) << line;
    EXPECT_TRUE(help.out.ends_with("2 when the input is refused.\n"));
}

// Finds the margin that the passes really used by comparing bitrates: a run with --ffmpeg and the
// given margin must print the same rate as a JSON run, without an encoder, at the counted margin.
TEST(FitCommand, KeepsTheEncodersRateAllowanceFreeBesideTheMarginInItsPasses) {
    struct Row {
        const char* encoder;
        const char* margin;  // given
        const char* counted;
    };
    // libsvtav1 keeps 3 percent more free than asked, so 2 counts as 5. With 48 the sum would be
    // 51, and it stops at the upper limit of 50. The other two encoders keep the margin as given.
    const std::vector<Row> rows = {{"libx264", "2", "2"},
                                   {"libsvtav1", "2", "5"},
                                   {"libsvtav1", "48", "50"},
                                   {"libxvid", "0", "0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.encoder) + " " + r.margin);
        const std::vector<std::string> args = {"fit",         "--target", "200MB",
                                               "--container", "mkv",      "--from",
                                               "film.mkv",    "--audio",  "96"};
        std::vector<std::string> passes = args, json = args;
        passes.insert(passes.end(),
                      {"--margin", r.margin, "--ffmpeg", r.encoder, "--output", "o.mkv"});
        json.insert(json.end(), {"--margin", r.counted, "--json"});
        // Without the cast to an integer, to_string would print six decimals that the ffmpeg line
        // does not have. The spaces around the number below keep it from matching part of a longer
        // one.
        const std::string bps = std::to_string(
            static_cast<long long>(Json(Calc(json).out, "videoBitsPerSecond", "results")));
        EXPECT_NE(Calc(passes).out.find(" -b:v " + bps + " "), std::string::npos) << bps;
    }
}

// What sh prints of a script, and its exit status.
std::pair<int, std::string> Sh(const std::string& options, const std::string& script) {
    // The folder is emptied on every call, so a file called pwned found afterwards can only come
    // from this script.
    const std::string folder = testing::TempDir() + "/fitlines";
    std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str());
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // the disk before sh opens it.
    std::ofstream(folder + "/script.sh") << script;
    std::string out;
    // The script runs inside the folder, where a touch from an unquoted file name would leave its
    // trace. Standard error is merged into the output, so a complaint from sh shows up in the
    // compared text.
    FILE* pipe = popen(("cd '" + folder + "' && sh " + options + " ./script.sh 2>&1").c_str(), "r");
    if (!pipe) return {-1, ""};
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // pclose waits for sh to end and returns its wait status, which is 0 exactly when the script
    // exited with 0.
    const int status = pclose(pipe);
    const bool touched = std::ifstream(folder + "/pwned").good();
    // -2 replaces the status if the name's $(touch pwned) was executed, so a caller that expects 0
    // fails even if the script itself ended well.
    return {touched ? -2 : status, out};
}

// The name combines a leading dash, both kinds of quotes, a command substitution, backquotes,
// spaces and a star. It is used for the input and, with .out added, for the output, so quoting is
// tested at both places for each encoder.
TEST(FitCommand, PrintsPassesThatShReadsWithAHostileFileNameAsOneWord) {
    for (const char* encoder : {"libx264", "libx265", "libvpx-vp9", "libsvtav1", "libxvid"}) {
        SCOPED_TRACE(encoder);
        const std::string container = encoder == std::string("libvpx-vp9") ? "webm" : "mkv";
        const Printed run =
            Calc({"fit", "--target", "dvd5", "--container", container, "--from", Hostile, "--audio",
                  "128", "--ffmpeg", encoder, "--output", Hostile + ".out"});
        ASSERT_EQ(run.status, cli::Shown) << run.err;
        // With -n, sh only parses the lines and runs none of them, so an unbalanced quote is found
        // before the real run.
        EXPECT_EQ(Sh("-n", run.out), (std::pair<int, std::string>{0, ""}));
        // An ffmpeg that prints the file it reads and the file it writes.
        const auto [status, out] =
            Sh("",
               "ffmpeg() { while [ $# -gt 1 ]; do [ \"$1\" = -i ] && printf '%s\\n' \"$2\"; "
               "shift; done; printf '%s\\n' \"$1\"; }\n" +
                   run.out);
        EXPECT_EQ(status, 0) << out;
        // Two lines for each pass: the input after -i, then the last argument, which is /dev/null
        // in the first pass and the output in the second. The ./ in front keeps a name that starts
        // with a dash from being read as an option.
        EXPECT_EQ(out, "./" + Hostile + "\n/dev/null\n./" + Hostile + "\n./" + Hostile + ".out\n");
    }
}

}  // namespace
}  // namespace brevolt
