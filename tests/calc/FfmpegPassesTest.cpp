// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/fit/FfmpegPasses.h"

namespace brevolt {
namespace {

using Args = std::vector<std::string>;

// The value after `option` in the arguments, or "(none)".
std::string After(const Args& args, const std::string& option) {
    // Finds the first match only, so for an option given several times, such as -map, this yields
    // the value of its first use.
    const auto at = std::ranges::find(args, option);
    // The end is tested before `at + 1` is formed, and an option standing last counts as having no
    // value, so nothing past the end is read.
    return at == args.end() || at + 1 == args.end() ? "(none)" : *(at + 1);
}

// Leaves audio, subtitles and attachments at their defaults; tests that need them set them on the
// returned job. The odd bitrate shows whether it reaches ffmpeg unrounded.
PassJob Job(Encoder encoder, Container container) {
    return {.input = "in.mkv",
            .output = "out",
            .encoder = encoder,
            .container = container,
            .videoBitsPerSecond = 812345};
}

TEST(FfmpegPassArguments, WritesEachEncodersTwoPassesIntoTheContainersFormat) {
    struct Case {
        Encoder encoder;
        Container container;
        const char* format;
        // Options of both passes with their values, and options that neither pass has.
        std::vector<std::pair<std::string, std::string>> both;
        // Checked through After, which answers "(none)" for an option that is missing.
        std::vector<std::string> absent;
    };
    // The rows differ where encoder and container interact: plain Mp4 turns B-frames off with -bf
    // 0 for libx264 and libx265, while Mp4BFrames and Matroska leave the option out. Both AVI
    // containers share the format name "avi".
    const std::vector<Case> cases = {
        {Encoder::Libx264,
         Container::Matroska,
         "matroska",
         {{"-c:v", "libx264"}, {"-passlogfile", "/tmp/x/1"}},
         {"-bf", "-x265-params", "-deadline", "-g"}},
        {Encoder::Libx264, Container::Mp4, "mp4", {{"-bf", "0"}}, {}},
        {Encoder::Libx264, Container::Mp4BFrames, "mp4", {}, {"-bf"}},
        {Encoder::Libx265, Container::Mp4, "mp4", {{"-bf", "0"}}, {"-pass", "-passlogfile"}},
        {Encoder::Libx265, Container::Matroska, "matroska", {{"-c:v", "libx265"}}, {"-pass"}},
        {Encoder::LibvpxVp9,
         Container::WebM,
         "webm",
         {{"-deadline", "good"}, {"-cpu-used", "4"}, {"-passlogfile", "/tmp/x/1"}},
         {"-bf"}},
        {Encoder::LibvpxVp9, Container::Mp4, "mp4", {{"-c:v", "libvpx-vp9"}}, {"-bf"}},
        {Encoder::Libsvtav1, Container::WebM, "webm", {{"-c:v", "libsvtav1"}}, {"-deadline"}},
        {Encoder::Libxvid, Container::Avi, "avi", {{"-c:v", "libxvid"}, {"-g", "300"}}, {"-bf"}},
        {Encoder::Libxvid, Container::AviOpenDml, "avi", {{"-c:v", "libxvid"}}, {}},
        {Encoder::Libx264, Container::MpegTs, "mpegts", {{"-c:v", "libx264"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(static_cast<int>(c.encoder)));
        const auto passes = FfmpegPassArguments(Job(c.encoder, c.container), "/tmp/x/1");
        // ffmpeg numbers passes from 1, while the returned pair is indexed from 0.
        for (int pass = 1; pass <= 2; ++pass) {
            const Args& a = passes[pass - 1];
            EXPECT_EQ(a[0], "ffmpeg");
            EXPECT_EQ(After(a, "-i"), "in.mkv");
            EXPECT_EQ(After(a, "-map"), "0:v:0");
            EXPECT_EQ(After(a, "-b:v"), "812345");
            for (const auto& [option, value] : c.both) EXPECT_EQ(After(a, option), value);
            for (const std::string& option : c.absent) EXPECT_EQ(After(a, option), "(none)");
            // libx265 takes the pass number and the statistics file through its own parameter
            // string, so its rows list -pass as absent and the generic option is expected for the
            // other encoders only.
            if (c.encoder == Encoder::Libx265) {
                EXPECT_EQ(After(a, "-x265-params"),
                          "pass=" + std::to_string(pass) + ":stats=/tmp/x/1");
            } else {
                EXPECT_EQ(After(a, "-pass"), std::to_string(pass));
            }
        }
        // The first pass serves only its statistics: it drops the audio and writes to the null
        // muxer. The arguments are compared from the end because ffmpeg applies output options to
        // the output file that follows them.
        EXPECT_EQ(Args(passes[0].end() - 4, passes[0].end()),
                  (Args{"-an", "-f", "null", "/dev/null"}));
        EXPECT_EQ(Args(passes[1].end() - 3, passes[1].end()), (Args{"-f", c.format, "out"}));
    }
}

TEST(FfmpegPassArguments, EncodesOrCopiesEachAudioTrackAndCopiesTheSubtitlesCounted) {
    PassJob job = Job(Encoder::Libx264, Container::Matroska);
    // Four tracks cover the cases: 96.5 kbit/s must become 96500 bits a second, a track with
    // copiedBytes is copied instead of encoded, and 112.0009 is cut down to 112000.
    job.audio = {{.codec = AudioCodec::Opus, .kbps = 96.5},
                 {.codec = AudioCodec::Aac, .copiedBytes = 1000},
                 {.codec = AudioCodec::Ac3, .kbps = 448},
                 {.codec = AudioCodec::Vorbis, .kbps = 112.0009}};
    // These are the numbers of the source's subtitle streams, so stream 1 is skipped and the maps
    // must read 0:s:0 and 0:s:2.
    job.subtitles = {0, 2};
    job.attachments = true;
    const auto passes = FfmpegPassArguments(job, "log");
    const Args& second = passes[1];
    struct Row {
        std::string option, value;
    };
    const std::vector<Row> rows = {
        {"-c:a:0", "libopus"},
        {"-b:a:0", "96500"},
        {"-c:a:1", "copy"},
        {"-b:a:1", "(none)"},
        {"-c:a:2", "ac3"},
        {"-b:a:2", "448000"},
        {"-c:s", "copy"},
        {"-c:t", "copy"},
        // Opus held near its bitrate, Vorbis within it, the others as their encoders keep them.
        {"-vbr:a:0", "constrained"},
        {"-vbr:a:2", "(none)"},
        {"-c:a:3", "libvorbis"},
        {"-b:a:3", "112000"},
        {"-minrate:a:3", "112000"},
        {"-maxrate:a:3", "112000"},
        {"-minrate:a:0", "(none)"},
    };
    // The numbers in options such as -b:a:2 count the output's audio tracks, and a copied track
    // keeps its number: track 1 has a codec option but no bitrate.
    for (const Row& r : rows) EXPECT_EQ(After(second, r.option), r.value) << r.option;
    Args maps;
    // Each round searches on from `at`, and ++at steps to the value, so the next search starts
    // past the option just found. It relies on a value after each -map. In the expected list, the
    // question mark in 0:t? makes the attachment map optional, so a source without attachments
    // does not fail.
    for (auto at = second.begin(); (at = std::find(at, second.end(), "-map")) != second.end();)
        maps.push_back(*++at);
    EXPECT_EQ(maps, (Args{"0:v:0", "0:a:0", "0:a:1", "0:a:2", "0:a:3", "0:s:0", "0:s:2", "0:t?"}));
    // The first pass reads the video alone.
    EXPECT_EQ(std::ranges::count(passes[0], "-map"), 1);
    EXPECT_EQ(After(passes[0], "-c:a:0"), "(none)");
}

TEST(StandardKbps, ListsTheBitratesOfTheCodecsWhoseEncodersRoundToThem) {
    // Iterators from two calls are compared, so both calls must refer to the same lasting storage
    // and not to a fresh copy.
    const auto has = [](AudioCodec codec, int kbps) {
        return std::ranges::find(StandardKbps(codec), kbps) != StandardKbps(codec).end();
    };
    EXPECT_TRUE(has(AudioCodec::Mp3, 320));
    EXPECT_FALSE(has(AudioCodec::Mp3, 384));
    EXPECT_FALSE(has(AudioCodec::Mp3, 150));
    EXPECT_TRUE(has(AudioCodec::Ac3, 640));
    EXPECT_FALSE(has(AudioCodec::Ac3, 150));
    // An empty list stands for a codec whose bitrate is not tied to a fixed set.
    for (const AudioCodec free : {AudioCodec::Aac, AudioCodec::Opus, AudioCodec::Vorbis})
        EXPECT_TRUE(StandardKbps(free).empty());
}

TEST(FileArgument, GivesANameThatFfmpegWouldReadAsAnOptionOrAProtocolFromTheCurrentFolder) {
    // ffmpeg takes a leading dash for an option and text before a colon for a protocol. Putting ./
    // in front of a relative name ends both readings and still names the same file. Absolute paths
    // start with a slash already, so they stay as they are, colon or not.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"film.mkv", "film.mkv"},
        {"-y.mkv", "./-y.mkv"},
        {"pipe:1", "./pipe:1"},
        {"a b/c:d.mkv", "./a b/c:d.mkv"},
        {"/media/a:b.mkv", "/media/a:b.mkv"},
        {"/-x.mkv", "/-x.mkv"},
    };
    for (const auto& [name, argument] : rows) EXPECT_EQ(FileArgument(name), argument) << name;
}

// Holds is overloaded for video encoders and audio codecs, while subtitles are asked for by
// ffmpeg's codec name. The same subtitle codec can be held by one container and refused by
// another: subrip goes into Matroska but not into MP4.
TEST(ContainerHolds, RefusesOnlyWhatFfmpegsMuxersCannotWrite) {
    EXPECT_FALSE(Holds(Container::WebM, Encoder::Libx264));
    EXPECT_FALSE(Holds(Container::WebM, Encoder::Libxvid));
    EXPECT_TRUE(Holds(Container::WebM, Encoder::LibvpxVp9));
    EXPECT_TRUE(Holds(Container::WebM, Encoder::Libsvtav1));
    EXPECT_TRUE(Holds(Container::Avi, Encoder::Libx265));
    EXPECT_FALSE(Holds(Container::WebM, AudioCodec::Aac));
    EXPECT_TRUE(Holds(Container::WebM, AudioCodec::Opus));
    EXPECT_FALSE(Holds(Container::Avi, AudioCodec::Opus));
    EXPECT_FALSE(Holds(Container::AviOpenDml, AudioCodec::Opus));
    EXPECT_TRUE(Holds(Container::Avi, AudioCodec::Mp3));
    EXPECT_TRUE(HoldsSubtitle(Container::Matroska, "subrip"));
    EXPECT_FALSE(HoldsSubtitle(Container::Mp4, "subrip"));
    EXPECT_TRUE(HoldsSubtitle(Container::Mp4, "mov_text"));
    EXPECT_FALSE(HoldsSubtitle(Container::Avi, "subrip"));
    EXPECT_TRUE(HoldsAttachments(Container::Matroska));
    EXPECT_FALSE(HoldsAttachments(Container::WebM));
}

// What sh makes of a script: its standard output.
std::string RunSh(const std::string& script, const std::string& folder) {
    // The folder must exist already, since nothing here creates it.
    const std::string path = folder + "/script.sh";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before sh reads it.
    std::ofstream(path) << script;
    std::string out;
    // Changing folder first makes files that the script creates land there, where the tests look
    // for them. The path is put in single quotes, so it must hold no single quote itself. If the
    // pipe can't be opened the result is empty.
    if (FILE* pipe = popen(("cd '" + folder + "' && sh ./script.sh").c_str(), "r")) {
        char buffer[4096];
        // Appending by length keeps the output byte for byte; fread returns 0 at the end or on an
        // error, which ends the loop.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Each name after the first tests something sh treats specially: spaces, quotes, command
// substitution, a separator, a glob, a tab, a tilde or a backslash. None holds a newline, because
// the test of FfmpegPassLines expects one command on each line.
const std::vector<std::string> HostileNames = {
    "plain.mkv",           "two words.mkv",
    "it's \"quoted\".mkv", "$(touch pwned) `touch pwned` $HOME.mkv",
    "-y; rm -rf .mkv",     "*.mkv",
    "tab\t.mkv",           "~user/x.mkv",
    "back\\slash.mkv",
};

TEST(ShellWord, ReadsBackAsTheSameWordInSh) {
    const std::string folder = testing::TempDir() + "/shellword";
    std::system(("mkdir -p '" + folder + "'").c_str());
    std::string script, expected;
    for (const std::string& name : HostileNames) {
        // The word goes in as an argument of printf and not into its format, so %s prints it
        // unchanged. The brackets make lost or added spaces at its edges visible.
        script += "printf '[%s]\\n' " + ShellWord(name) + "\n";
        expected += "[" + name + "]\n";
    }
    // The empty word and a word with a newline are tested only here, as HostileNames also feeds
    // the line-by-line test below.
    for (const std::string& word : {std::string(), std::string("new\nline")}) {
        script += "printf '[%s]\\n' " + ShellWord(word) + "\n";
        expected += "[" + word + "]\n";
    }
    EXPECT_EQ(RunSh(script, folder), expected);
    // Had sh run either substitution in the names, touch would have left a file called pwned in
    // this folder.
    EXPECT_EQ(RunSh("ls pwned 2>/dev/null\n", folder), "");
}

// The lines run in sh with an ffmpeg that prints its arguments one a line: each pass gets exactly
// the arguments FfmpegPassArguments gives with the folder that the first line made.
TEST(FfmpegPassLines, RunInShAsTheArgumentsOfEachPassWithTheirLogsInATemporaryFolder) {
    const std::string folder = testing::TempDir() + "/passlines";
    // Clearing the folder first keeps files of an earlier run, such as `folder` or pwned, from
    // deciding this one.
    std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str());
    std::vector<PassJob> jobs;
    for (const Encoder encoder : {Encoder::Libx264, Encoder::Libx265}) {
        // Steps through the names in pairs of input and output. With nine names the last input,
        // index 8, takes index 9 % 9 = 0 as its output, so each name is used and the index stays
        // in range.
        for (std::size_t i = 0; i < HostileNames.size(); i += 2) {
            PassJob job = Job(encoder, Container::Matroska);
            job.input = HostileNames[i];
            job.output = HostileNames[(i + 1) % HostileNames.size()];
            job.audio = {{.codec = AudioCodec::Aac, .kbps = 128}};
            jobs.push_back(job);
        }
    }
    const std::vector<std::string> lines = FfmpegPassLines(jobs);
    // Two lines for each job, plus one that makes the log folder and one that removes it: ten jobs
    // give 22 lines.
    ASSERT_EQ(lines.size(), 2 * jobs.size() + 2);
    // A shell function shadows the real ffmpeg. It prints the word ffmpeg itself because "$@"
    // leaves out the command's name, which the argument lists start with. It also saves $passlog
    // to a file, the only way for the test to learn the temporary folder's name.
    std::string script =
        "ffmpeg() { printf 'ffmpeg\\n'; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
        "printf '%s\\n' \"$passlog\" > folder; }\n";
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        script += line + "\n";
    }
    const std::string out = RunSh(script, folder);
    std::string log;
    // The folder's name is chosen while the script runs, so it is read back here to build the
    // expected arguments.
    std::getline(std::ifstream(folder + "/folder"), log);
    ASSERT_FALSE(log.empty());
    std::string expected;
    // Each job has its own log name, counted from 1, so that the statistics of one job don't
    // overwrite those of another in the shared folder.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        for (const Args& pass : FfmpegPassArguments(jobs[i], log + "/" + std::to_string(i + 1)))
            for (const std::string& a : pass) expected += a + "\n";
    EXPECT_EQ(out, expected);
    // The last line removed the folder, and no name ran a command.
    EXPECT_EQ(RunSh("test -e '" + log + "' || printf gone; ls pwned 2>/dev/null\n", folder),
              "gone");
}

}  // namespace
}  // namespace brevolt
