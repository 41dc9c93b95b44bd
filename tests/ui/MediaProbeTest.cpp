// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Timeouts.h"
#include "ui/qt/MediaJson.h"
#include "ui/qt/MediaProbe.h"

#if defined(__SANITIZE_ADDRESS__)
// Set for a build with AddressSanitizer, by this macro or by Clang's feature test below;
// RunsWithinTheMemoryLimit expects another answer there.
#define SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has an #if of its own because a compiler without __has_feature could not parse
// the call, even after a defined() in the same condition.
#define SANITIZED 1
#endif
#endif

namespace brevolt {
namespace {

// An answer as brevolt-calc probe --json --keyframes gives it.
const char* const Answer = R"({"size": 734003200, "duration": 5400.04, "durationFrom": "video",
  "video": {"codec": "mpeg4", "width": 640, "height": 272, "frameRate": 23.976023976023978,
            "frameRateRational": "24000/1001", "frames": 129471, "keyframes": 3,
            "keyframeFrames": [0, 250, 600], "keyframeBytes": [5632, 1203456, 2904064]},
  "audio": [{"codec": "mp3", "channels": 2, "sampleRate": 48000, "bitrate": 128000,
             "bytes": 86400640}],
  "subtitles": [{"codec": "subrip", "bytes": 51200}], "attachments": 0})";

// The ASSERT lines stand before the dereference and the index accesses that depend on them: an
// empty optional or a missing track ends the test there instead of being read.
TEST(ReadMediaJson, TakesEveryFactOfTheAnswer) {
    const std::optional<MediaFacts> facts = ReadMediaJson(Answer);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->size, 734003200);
    // An exact comparison: the decimals in the text have to become the same double that the
    // compiler makes of this literal.
    EXPECT_EQ(facts->duration, 5400.04);
    EXPECT_EQ(facts->durationFrom, DurationSource::Video);
    ASSERT_TRUE(facts->video);
    const VideoFacts& video = *facts->video;
    EXPECT_EQ(video.codec, "mpeg4");
    EXPECT_EQ(video.width, 640);
    EXPECT_EQ(video.height, 272);
    // The answer carries the quotient in decimals, so this comparison allows a few units in the
    // last place. The exact rate is in the two integers checked next.
    EXPECT_DOUBLE_EQ(video.frameRate, 24000.0 / 1001);
    EXPECT_EQ(video.frameRateNum, 24000);
    EXPECT_EQ(video.frameRateDen, 1001);
    EXPECT_EQ(video.frames, 129471);
    // The two keyframe lists pair up by index: the keyframe at frame 250 takes 1203456 bytes.
    EXPECT_EQ(video.keyframeFrames, (std::vector<std::int64_t>{0, 250, 600}));
    EXPECT_EQ(video.keyframeBytes, (std::vector<std::int64_t>{5632, 1203456, 2904064}));
    ASSERT_EQ(facts->audio.size(), 1u);
    EXPECT_EQ(facts->audio[0].codec, "mp3");
    EXPECT_EQ(facts->audio[0].channels, 2);
    EXPECT_EQ(facts->audio[0].sampleRate, 48000);
    EXPECT_EQ(facts->audio[0].bitrate, 128000);
    EXPECT_EQ(facts->audio[0].bytes, 86400640);
    ASSERT_EQ(facts->subtitles.size(), 1u);
    EXPECT_EQ(facts->subtitles[0].codec, "subrip");
    EXPECT_EQ(facts->subtitles[0].bytes, 51200);
}

// Subtitles, attachments and the source of the duration may be left out and then fall back to an
// empty list, 0 and Container. Video and audio are given here even though there is neither: null
// for the one, an empty list for the other.
TEST(ReadMediaJson, AnAnswerWithoutVideoOrTheKeysItMayLeaveOut) {
    const std::optional<MediaFacts> facts =
        ReadMediaJson(R"({"size": 10, "duration": 2.5, "video": null, "audio": []})");
    ASSERT_TRUE(facts);
    EXPECT_FALSE(facts->video);
    EXPECT_EQ(facts->durationFrom, DurationSource::Container);
    EXPECT_TRUE(facts->audio.empty());
    EXPECT_TRUE(facts->subtitles.empty());
    EXPECT_EQ(facts->attachmentBytes, 0);
}

// The first five cases are wrong as a whole. From "no size" on, a case changes one place of a good
// answer, so a case that is accepted points at the one check that let it through.
TEST(ReadMediaJson, RefusesWhatIsNoAnswer) {
    const std::string answer = Answer;
    // Works on a copy and changes the first place where `from` stands. `from` has to occur in the
    // answer, or replace() throws on the position npos. It has to be long enough to hit the right
    // place: "video" alone would find the value of durationFrom, while "video": { finds the
    // object.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = answer;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string json;
    };
    // Most replacements keep the JSON well formed, so that the value is refused and not the
    // syntax: "video": 3, "x": { gives the old object another key. The numbers differ in kind: 7.5
    // is no whole number, 1e300 lies far beyond the whole numbers a double counts exactly, and
    // 9e15 is still below 2^53 (about 9.007e15), so as a width it has to be refused for its size
    // alone.
    const std::vector<Case> cases = {
        {"nothing", ""},
        {"words", "garbage"},
        {"an array", "[1, 2]"},
        {"an empty object", "{}"},
        {"cut short", answer.substr(0, answer.size() / 2)},
        {"no size", replaced(R"("size": 734003200,)", "")},
        {"a negative size", replaced("734003200", "-1")},
        {"a size in parts", replaced("734003200", "7.5")},
        {"a size beyond exact counts", replaced("734003200", "1e300")},
        {"a duration in words", replaced("5400.04", R"("long")")},
        {"video as a number", replaced(R"("video": {)", R"("video": 3, "x": {)")},
        {"no frame rate", replaced(R"("frameRate": 23.976023976023978,)", "")},
        {"a picture wider than a count", replaced(R"("width": 640)", R"("width": 9e15)")},
        {"a frame rate that is no fraction", replaced("24000/1001", "24000")},
        {"a frame rate over nothing", replaced("24000/1001", "24000/0")},
        {"a keyframe count in words", replaced(R"("keyframes": 3)", R"("keyframes": "3")")},
        {"a codec as a number", replaced(R"("codec": "mpeg4")", R"("codec": 4)")},
        {"keyframes that do not pair up", replaced("[5632, 1203456, 2904064]", "[5632]")},
        {"a keyframe in words", replaced("[0, 250, 600]", R"([0, "250", 600])")},
        {"no audio", replaced(R"("audio": [)", R"("sound": [)")},
        {"an audio track as a number", replaced(R"("audio": [{)", R"("audio": [1, {)")},
        {"a bitrate below nothing", replaced(R"("bitrate": 128000)", R"("bitrate": -8)")},
        {"subtitles as an object",
         replaced(R"("subtitles": [{"codec": "subrip", "bytes": 51200}])", R"("subtitles": {})")},
    };
    for (const Case& c : cases) {
        // Names the case in a failure's message; the loop then goes on with the remaining cases.
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadMediaJson(QByteArray::fromStdString(c.json)));
    }
}

// The seed is fixed and the generator's sequence is laid down by the C++ standard, so a failing
// round comes back on the next run.
TEST(ReadMediaJson, RandomBytesAndCutAnswersAreRefusedWithoutAFault) {
    std::mt19937 random(20240229);
    const std::string answer = Answer;
    for (int round = 0; round < 500; ++round) {
        // The length is at most one less than the answer's, so at least the closing brace is cut
        // off. It can also be 0, and then the loop below must not run, since it takes a remainder
        // by the size.
        QByteArray bytes = QByteArray::fromStdString(answer.substr(0, random() % answer.size()));
        // A few bytes of the answer replaced by any byte.
        for (int i = 0; i < 4 && !bytes.isEmpty(); ++i)
            bytes[static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()))] =
                static_cast<char>(random());
        // Prints the bytes of a failing round, as they cannot be told from the test's source.
        EXPECT_FALSE(ReadMediaJson(bytes)) << bytes.toStdString();
    }
}

// brevolt-calc stood in for by a shell script.
class ProbeRun : public testing::Test {
  protected:
    // Writes the body as an executable script and returns its path. The counter gives a test's
    // scripts different names, stub-1, stub-2 and so on, so that a second one does not overwrite
    // the first.
    QString Stub(const QString& body) {
        const QString path = folder.filePath(QStringLiteral("stub-%1").arg(++stubs));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        // Closed before anything runs it: this writes out what is buffered, and Linux refuses to
        // execute a file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Runs the stub on the file and waits for the outcome, the event loop running meanwhile.
    ProbeOutcome Run(ProbeCommand command, const QString& file = QStringLiteral("movie.avi")) {
        MediaProbe probe(std::move(command));
        std::optional<ProbeOutcome> outcome;
        probe.Start(file, [&](ProbeOutcome o) { outcome = std::move(o); });
        EXPECT_TRUE(probe.Running());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return outcome.has_value(); }, brevolt::test::Patience(15000)));
        EXPECT_FALSE(probe.Running());
        return outcome.value_or(ProbeOutcome{});
    }
    ProbeOutcome Run(const QString& body) { return Run(ProbeCommand{.program = Stub(body)}); }

    // Holds the stubs and is removed with the fixture. GoogleTest makes a new fixture for each
    // test, so the count below starts at 0 again.
    QTemporaryDir folder;
    int stubs = 0;
};

TEST_F(ProbeRun, AnAnswerGivesTheFacts) {
    // The quotes around END keep the shell from expanding anything in the answer, so it arrives as
    // it is written.
    const ProbeOutcome outcome = Run(QStringLiteral("cat <<'END'\n%1\nEND").arg(Answer));
    ASSERT_TRUE(outcome.facts);
    EXPECT_EQ(outcome.facts->size, 734003200);
    EXPECT_EQ(outcome.message, "");
}

TEST_F(ProbeRun, SaysWhyThereAreNoFacts) {
    struct Case {
        const char* name;
        const char* body;
        bool facts;
        std::string message;
    };
    // What the probe writes to standard error becomes the message, without its line end, whether
    // facts came or not. When it wrote nothing, the message is built from how the process ended:
    // exit status 3 is named, a signal (kill -SEGV $$ makes the script end itself) counts as a
    // stop, and status 0 with no usable output as an unreadable answer. These sentences name the
    // file as it was given to Start, without its folder.
    const std::vector<Case> cases = {
        {"the probe's refusal, as it says it", "echo 'movie.avi: not a media file' >&2; exit 2",
         false, "movie.avi: not a media file"},
        {"the probe's warning beside its answer",
         R"(echo '{"size": 1, "duration": 1, "video": null, "audio": []}'; )"
         "echo 'movie.avi: the file ends after 1 s' >&2",
         true, "movie.avi: the file ends after 1 s"},
        {"a failure without a word", "exit 3", false,
         "brevolt-calc could not read movie.avi (exit status 3): nothing was changed."},
        {"garbage", "echo 'garbage{'", false,
         "brevolt-calc's answer about movie.avi could not be read: nothing was changed."},
        {"binary garbage", "head -c 4096 /dev/urandom", false,
         "brevolt-calc's answer about movie.avi could not be read: nothing was changed."},
        {"nothing at all", "exit 0", false,
         "brevolt-calc's answer about movie.avi could not be read: nothing was changed."},
        {"a crash", "kill -SEGV $$", false,
         "brevolt-calc stopped before it had read movie.avi: nothing was changed."},
        // Standard input is no terminal or pipe that could keep it waiting.
        {"reading standard input", "cat; exit 2", false,
         "brevolt-calc could not read movie.avi (exit status 2): nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProbeOutcome outcome = Run(QString::fromUtf8(c.body));
        // Facts and message are checked apart, since a warning can come beside good facts.
        EXPECT_EQ(outcome.facts.has_value(), c.facts);
        EXPECT_EQ(outcome.message, c.message);
    }
}

TEST_F(ProbeRun, IsGivenTheFileByItsFullNameAfterTheCommandAndItsOptions) {
    // The stub writes its arguments to standard error and fails, which brings them back as the
    // message. The expected order is the command, the file, then the options.
    const ProbeOutcome outcome = Run(QStringLiteral("echo \"$@\" >&2; exit 2"));
    EXPECT_EQ(outcome.message, "probe " + QDir::current().filePath("movie.avi").toStdString() +
                                   " --json --keyframes");
    // A name like an option is still a file.
    const ProbeOutcome dashed =
        Run(ProbeCommand{.program = Stub("echo \"$2\" >&2; exit 2")}, QStringLiteral("-x.avi"));
    // $2 is the file argument. Made absolute, it begins with a slash, so a parser of options
    // cannot take -x.avi for one.
    EXPECT_EQ(dashed.message, QDir::current().filePath("-x.avi").toStdString());
}

TEST_F(ProbeRun, RunsWithinTheMemoryLimit) {
    // ulimit -v counts KB.
    ProbeCommand command{.program = Stub("ulimit -v >&2; exit 2")};
    // The default limit: 1024 << 20 is 1073741824 bytes, 1 GiB.
    EXPECT_EQ(command.memoryLimit, std::uint64_t{1024} << 20);
    // Run takes its own copy, so the command can still be read below.
    const ProbeOutcome outcome = Run(command);
#ifdef SANITIZED
    // AddressSanitizer reserves terabytes of address space for its shadow memory, far more than
    // this limit, so no limit is expected in such a build.
    EXPECT_EQ(outcome.message, "unlimited");
#else
    // 1073741824 bytes divided by 1024 give 1048576, the figure the shell prints.
    EXPECT_EQ(outcome.message, std::to_string(command.memoryLimit / 1024));
#endif
}

TEST_F(ProbeRun, AProbeThatTakesTooLongIsKilledAtTheTimeLimitWhileTheLoopGoesOn) {
    const QString pidFile = folder.filePath(QStringLiteral("pid"));
    ProbeCommand command{.program = Stub("echo $$ > '" + pidFile + "'; exec sleep 60")};
    EXPECT_EQ(command.timeLimit, std::chrono::seconds(5));
    // The window's own events go on meanwhile: a timer ticks every 20 ms.
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, &ticking, [&] { ++ticks; });
    ticking.start(20);
    QElapsedTimer clock;
    clock.start();
    const ProbeOutcome outcome = Run(command);
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(outcome.facts);
    EXPECT_EQ(outcome.message,
              "Reading movie.avi took longer than 5 s: brevolt-calc was stopped and nothing was "
              "changed.");
    EXPECT_GE(elapsed, 5000);
    EXPECT_LT(elapsed, 9000);
    EXPECT_GT(ticks, 100) << "the event loop stood still";
    // The process is gone once its QProcess is freed by the loop.
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const QString proc = "/proc/" + QString::fromUtf8(pid.readAll()).trimmed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(proc + "/cmdline"); },
                                brevolt::test::Patience(3000)))
        << proc.toStdString();
}

TEST_F(ProbeRun, AnAnswerBeyondTheOutputLimitIsGivenUp) {
    // The limit is 1048576 bytes, which the message calls 1 MB; the stub writes nearly three times
    // as much.
    const ProbeOutcome outcome = Run(
        ProbeCommand{.program = Stub("exec head -c 3000000 /dev/zero"), .outputLimit = 1 << 20});
    EXPECT_FALSE(outcome.facts);
    EXPECT_EQ(outcome.message,
              "brevolt-calc's answer about movie.avi was longer than 1 MB: it was stopped and "
              "nothing was changed.");
}

// The path lies in the test's own folder, where nothing of that name was written. Run also expects
// Running() to hold right after Start, so a program that cannot be started has to be reported
// later, from the event loop.
TEST_F(ProbeRun, AMissingProgramIsSaid) {
    const QString missing = folder.filePath(QStringLiteral("brevolt-calc"));
    const ProbeOutcome outcome = Run(ProbeCommand{.program = missing});
    EXPECT_FALSE(outcome.facts);
    EXPECT_EQ(outcome.message,
              "brevolt-calc, which reads media files, is not beside this "
              "program (" +
                  missing.toStdString() + "): no file can be opened.");
}

TEST_F(ProbeRun, ASecondFileTakesThePlaceOfTheFirst) {
    MediaProbe probe(ProbeCommand{.program = Stub("sleep 0.3; echo \"$2\" >&2; exit 2")});
    std::vector<std::string> said;
    probe.Start(QStringLiteral("first.avi"), [&](ProbeOutcome o) { said.push_back(o.message); });
    probe.Start(QStringLiteral("second.avi"), [&](ProbeOutcome o) { said.push_back(o.message); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !said.empty(); }, brevolt::test::Patience(5000)));
    QTest::qWait(500);
    EXPECT_EQ(said, std::vector<std::string>{QDir::current().filePath("second.avi").toStdString()});
}

}  // namespace
}  // namespace brevolt
