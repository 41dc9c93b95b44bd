// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProbeCommand.h"

#include <cstring>
#include <optional>
#include <variant>

#include "cli/Json.h"
#include "cli/Options.h"
#include "media/MediaJsonKeys.h"
#include "numtext/FormatPattern.h"
#include "numtext/NumberText.h"
#include "numtext/SplitDuration.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

// Takes one media file's facts from a MediaReader and prints them as lines for people or as one
// JSON object. RunProbe drives it: ReadArgs turns the arguments into flags and a path, the reader
// answers with a ProbeFailure or MediaFacts, and PeopleText or FactsJson builds the whole text
// before anything is written to `out`. Bad arguments and files that give no facts both end as
// BadInput, caught in one place and written to `err` with status 2. Text for people goes through
// Tr and the caller's separators; the JSON uses neither, so it does not change with the language.
constexpr double BytesPerMB = 1048576;
// Brevolt's kbps is KB × 8 per second, 1 KB = 1024 bytes.
constexpr double BitsPerKbps = 1024;

// Plain digits without grouping, whatever the locale, so the result fits JSON as well as track
// numbers and picture sizes.
std::string Integer(std::int64_t value) { return std::to_string(value); }

std::string Integers(const std::vector<std::int64_t>& values) { return JsonArray(values, Integer); }

// A member's name as it opens the member: "size": .
std::string Key(const char* name) { return JsonText(name) + ": "; }

std::string VideoJson(const VideoFacts& v, bool keyframes) {
    namespace K = MediaJsonKey;
    std::string out = "{" + Key(K::Codec) + JsonText(v.codec) + ", " + Key(K::Width) +
                      Integer(v.width) + ", " + Key(K::Height) + Integer(v.height) + ", " +
                      Key(K::FrameRate) + JsonNumber(v.frameRate) + ", " +
                      Key(K::FrameRateRational) +
                      JsonText(Integer(v.frameRateNum) + "/" + Integer(v.frameRateDen)) + ", " +
                      Key(K::Frames) + Integer(v.frames) + ", " + Key(K::Keyframes) +
                      Integer(static_cast<std::int64_t>(v.keyframeFrames.size()));
    if (keyframes)
        out += ", " + Key(K::KeyframeFrames) + Integers(v.keyframeFrames) + ", " +
               Key(K::KeyframeBytes) + Integers(v.keyframeBytes);
    return out + "}";
}

// A length as hours, minutes and seconds with two decimals: 1:05:09.50.
std::string Clock(double seconds, const Separators& separators) {
    // 3909.5 seconds is 1 hour, 5 minutes and 9.5 seconds. The hours are not padded, so they can
    // grow past two digits.
    const Duration d = SplitDuration(seconds);
    return IntegerText(d.hours) + ":" + FormatPattern(d.minutes, "00", separators) + ":" +
           FormatPattern(d.seconds, "00.00", separators);
}

// Builds the whole text in memory and returns it. Video has a line even when there is none, while
// audio tracks, subtitles and attachments are left out when absent.
std::string PeopleText(const MediaFacts& f, const std::string& path, bool keyframes,
                       const Separators& separators) {
    const SheetWriting w(separators);
    // A double holds whole numbers exactly up to 2^53, so the byte count loses nothing for real
    // files. As MB, 1572864 bytes are 1572864 / 1048576 = 1.5.
    const auto size = static_cast<double>(f.size);
    std::string text;
    // Ends each line itself, the last one too, so RunProbe adds no line break of its own.
    const auto line = [&](const std::string& l) { text += l + "\n"; };
    line(Fill(Tr("ProbeCommand", "File: %1"), {Quoted(path)}));
    //: %1 is the size in bytes, %2 the same in MB.
    line(Fill(Tr("ProbeCommand", "Size: %1 bytes (%2 MB)"),
              {w.N(size, 0), w.N(size / BytesPerMB, 2)}));
    //: %1 is the duration in seconds, %2 the same as hours:minutes:seconds.
    line(Fill(f.durationFrom == DurationSource::Video
                  ? Tr("ProbeCommand", "Duration: %1 s (%2), the video's")
                  : Tr("ProbeCommand", "Duration: %1 s (%2), the file's"),
              {w.N(f.duration, 2), Clock(f.duration, separators)}));
    if (const auto& v = f.video) {
        //: %1 is the codec's name, %2 × %3 the picture's size, %4 the frame rate and %5 the
        //: same as a fraction ("24000/1001").
        line(Fill(Tr("ProbeCommand", "Video: %1, %2 × %3 pixels, %4 frames/s (%5)"),
                  {v->codec, Integer(v->width), Integer(v->height), w.N(v->frameRate, 3),
                   Integer(v->frameRateNum) + "/" + Integer(v->frameRateDen)}));
        // The keyframes are counted from the list, so this line is the same with or without
        // --keyframes.
        line(Fill(Tr("ProbeCommand", "Frames: %1, keyframes: %2"),
                  {w.N(static_cast<double>(v->frames), 0),
                   w.N(static_cast<double>(v->keyframeFrames.size()), 0)}));
    } else {
        line(Tr("ProbeCommand", "Video: none"));
    }
    for (std::size_t i = 0; i < f.audio.size(); ++i) {
        // The track's bitrate is in bits per second: 128000 is shown as 128000 / 1024 = 125 kbps,
        // beside the unconverted figure.
        const AudioFacts& a = f.audio[i];
        //: %1 is the track's number, %2 its codec, %3 its sample rate, %4 its channels, %5 its
        //: bitrate in kbps (1024 bits per second), %6 the same in bits per second, %7 its size.
        line(Fill(Tr("ProbeCommand",
                     "Audio track %1: %2, %3 Hz, channels: %4, %5 kbps (%6 bits/s), %7 bytes"),
                  {Integer(static_cast<std::int64_t>(i + 1)), a.codec, w.N(a.sampleRate, 0),
                   Integer(a.channels), w.N(a.bitrate / BitsPerKbps, 2), w.N(a.bitrate, 0),
                   w.N(static_cast<double>(a.bytes), 0)}));
    }
    for (std::size_t i = 0; i < f.subtitles.size(); ++i)
        //: %1 is the track's number, %2 its codec, %3 its size.
        line(Fill(Tr("ProbeCommand", "Subtitle track %1: %2, %3 bytes"),
                  {Integer(static_cast<std::int64_t>(i + 1)), f.subtitles[i].codec,
                   w.N(static_cast<double>(f.subtitles[i].bytes), 0)}));
    // Left out when there are none, whereas FactsJson writes "attachments" even as 0, so that
    // scripts find the key.
    if (f.attachmentBytes > 0)
        line(Fill(Tr("ProbeCommand", "Attachments: %1 bytes"),
                  {w.N(static_cast<double>(f.attachmentBytes), 0)}));
    // Asking for keyframes of a file without video is no error: the list is just not there.
    if (keyframes && f.video) {
        const VideoFacts& v = *f.video;
        // The index runs over keyframeFrames but also reads keyframeBytes, so the second list must
        // be at least as long as the first.
        for (std::size_t i = 0; i < v.keyframeFrames.size(); ++i) {
            // The time is worked out from the frame number: frame 250 at 25 frames/s is at 10 s. A
            // rate of 0 gives time 0 instead of a division by zero.
            const auto frame = static_cast<double>(v.keyframeFrames[i]);
            //: %1 is the keyframe's number, %2 its frame, %3 its time in seconds, %4 the byte
            //: offset where it starts in the file.
            line(Fill(Tr("ProbeCommand", "Keyframe %1: frame %2 at %3 s, from byte %4"),
                      {Integer(static_cast<std::int64_t>(i + 1)), w.N(frame, 0),
                       w.N(v.frameRate > 0 ? frame / v.frameRate : 0, 2),
                       w.N(static_cast<double>(v.keyframeBytes[i]), 0)}));
        }
    }
    return text;
}

// The numbers here must stay in step with what RunProbe returns, and with Shown and Refusal in
// RunCalc.h, as RunCalc passes the status on unchanged. There is no status 1: a file either gives
// facts or is refused.
std::string ExitStatuses() {
    return Fill(Tr("ProbeCommand",
                   "Exit status: %1 when the file's facts are printed, also those of a file cut "
                   "short, %2 when the file is refused or cannot be read."),
                {std::to_string(0), std::to_string(2)});
}

// A refusal on standard error, as the other commands write theirs.
std::string Line(const std::string& why) {
    // Gives "brevolt-calc probe: why" and a line break. It shares its text with RunCalc's refusals
    // through the "RunCalc" context, and also carries the warning of a file cut short.
    return Fill(Tr("RunCalc", "%1: %2"), {std::string("brevolt-calc ") + ProbeName, why}) + "\n";
}

// The arguments as read. ReadArgs does not insist on a file; RunProbe does, once it knows help was
// not asked for.
struct ProbeArgs {
    std::optional<std::string> file;
    bool json = false;
    bool keyframes = false;
    bool help = false;
};

// Reads the whole list in one pass, options and file in any order, and throws BadInput at the
// first argument it refuses. So "--help" followed by an unknown option is refused, not answered
// with the help.
ProbeArgs ReadArgs(const std::vector<std::string>& args) {
    ProbeArgs read;
    // Set by a bare "--". After it each argument counts as a file, which lets a file named
    // "--json" be read.
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        // Tested before the general "--" branch, which knows only the two flags and would refuse
        // --help as unknown.
        if (!optionsEnd && (arg == "-h" || arg == "--help")) {
            read.help = true;
        } else if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && arg.starts_with("--")) {
            // For "--json=1" the "=" is at 6, so 4 characters are taken: "json". Without "=", npos
            // - 2 is still a huge count, and substr stops at the end of the text.
            const std::string name = arg.substr(2, arg.find('=') - 2);
            // Points at the flag inside `read`, so the checks for a value and for a repeat are
            // written once for both options.
            bool* flag = name == "json"        ? &read.json
                         : name == "keyframes" ? &read.keyframes
                                               : nullptr;
            if (!flag || name.empty())
                throw BadInput(
                    Fill(Tr("CalcOptions", "unknown option %1; the options are %2"),
                         {Quoted(arg.substr(0, arg.find('='))), "--keyframes --json --help"}));
            // Checked only once the name is known, so "--json=1" is told that it takes no value,
            // and "--other=1" that it is unknown.
            if (arg.find('=') != std::string::npos)
                throw BadInput(Fill(Tr("CalcOptions", "%1 takes no value"), {"--" + name}));
            if (*flag) throw BadInput(Fill(Tr("CalcOptions", "%1 is given twice"), {"--" + name}));
            *flag = true;
        } else if (read.file) {
            //: %1 is the command, %2 the second file given, quoted.
            throw BadInput(Fill(Tr("ProbeCommand", "%1 reads one file, and %2 is a second"),
                                {ProbeName, Quoted(arg)}));
        } else {
            // A single dash does not make an option, -h apart: "-x" arrives here as a file name.
            read.file = arg;
        }
    }
    return read;
}

}  // namespace

std::string ProbeSummary() {
    return Tr("ProbeCommand",
              "what a media file holds: its size, duration, video, audio tracks, subtitles and "
              "keyframes");
}

// Printed for "probe --help" by RunProbe and for "help probe" by RunCalc, so both give the same
// text.
std::string ProbeHelp() {
    std::string text =
        //: %1 is the command, as it is typed.
        Fill(Tr("ProbeCommand", "Usage: brevolt-calc %1 FILE [OPTIONS]"), {ProbeName}) + "\n" +
        Tr("ProbeCommand",
           "Prints what a media file holds, read with FFmpeg's libraries from the file's index "
           "where it has one, without decoding.") +
        "\n\n" + Tr("RunCalc", "Options:") + "\n";
    // Pads the option to 26 columns: "--keyframes" is 11 characters, so 15 spaces follow. Counting
    // bytes is enough because these option names are ASCII.
    const auto option = [&](const std::string& left, const std::string& right) {
        text +=
            "  " + left + std::string(left.size() < 26 ? 26 - left.size() : 1, ' ') + right + "\n";
    };
    option("--keyframes",
           Tr("ProbeCommand", "also list each keyframe: its frame and the byte where it starts"));
    option("--json",
           Tr("ProbeCommand", "print the facts as one JSON object, with a point and no grouping"));
    //: %1 is the short form of --help.
    option("--help", Fill(Tr("RunCalc", "print this help (also %1)"), {"-h"}));
    return text + "\n" +
           Tr("ProbeCommand",
              "A file cut short is read as far as it goes: its facts are those of what it holds, "
              "and a warning on standard error says where it ends.") +
           "\n" + ExitStatuses() + "\n";
}

// RunCalc calls this outside its own try block, so refusals have to be caught and worded here.
// Exceptions other than BadInput pass through to the caller.
int RunProbe(const std::vector<std::string>& args, const MediaReader& media,
             const Separators& separators, std::ostream& out, std::ostream& err) {
    try {
        const ProbeArgs read = ReadArgs(args);
        // Comes before the check for a file, so that --help works alone; with a file given as
        // well, the file is not read.
        if (read.help) {
            out << ProbeHelp();
            return 0;
        }
        if (!read.file)
            throw BadInput(Fill(Tr("ProbeCommand", "%1 needs the file to read"), {ProbeName}));
        const ProbeResult result = media.Probe(*read.file);
        // A file that gives no facts takes the same path as a bad argument: its message travels in
        // BadInput to the handler below.
        if (const auto* failure = std::get_if<ProbeFailure>(&result))
            throw BadInput(FailureText(*failure, *read.file, separators));
        const MediaFacts& facts = std::get<MediaFacts>(result);
        // A file cut short still counts as read: the warning goes to `err`, the facts to `out`,
        // and the status stays 0. Keeping the two streams apart leaves the JSON parseable.
        if (facts.truncation)
            err << Line(TruncationText(*facts.truncation, *read.file, separators));
        out << (read.json ? FactsJson(facts, read.keyframes)
                          : PeopleText(facts, *read.file, read.keyframes, separators));
        return 0;
    } catch (const BadInput& refused) {
        err << Line(refused.what());
        return 2;
    }
}

std::string FactsJson(const MediaFacts& f, bool keyframes) {
    namespace K = MediaJsonKey;
    const auto audio = [](const AudioFacts& a) {
        return "{" + Key(K::Codec) + JsonText(a.codec) + ", " + Key(K::Channels) +
               Integer(a.channels) + ", " + Key(K::SampleRate) + Integer(a.sampleRate) + ", " +
               Key(K::Bitrate) + JsonNumber(a.bitrate) + ", " + Key(K::Bytes) + Integer(a.bytes) +
               "}";
    };
    const auto subtitle = [](const SubtitleFacts& s) {
        return "{" + Key(K::Codec) + JsonText(s.codec) + ", " + Key(K::Bytes) + Integer(s.bytes) +
               "}";
    };
    return "{" + Key(K::Size) + Integer(f.size) + ", " + Key(K::Duration) + JsonNumber(f.duration) +
           ", " + Key(K::DurationFrom) +
           JsonText(f.durationFrom == DurationSource::Video ? "video" : "container") + ",\n " +
           Key(K::Video) + (f.video ? VideoJson(*f.video, keyframes) : "null") + ",\n " +
           Key(K::Audio) + JsonArray(f.audio, audio) + ",\n " + Key(K::Subtitles) +
           JsonArray(f.subtitles, subtitle) + ", " + Key(K::Attachments) +
           Integer(f.attachmentBytes) + "}\n";
}

// Each kind uses its own part of the failure: `error` for Unreadable, `truncation` for
// NothingReadable, `seconds` for TimedOut and `detail` for FfmpegError. RunCalc's --from uses this
// text too, so it has neither the program's name nor a line break.
std::string FailureText(const ProbeFailure& failure, const std::string& path,
                        const Separators& separators) {
    const std::string file = Quoted(path);
    const SheetWriting w(separators);
    // Without a default case, compilers that check switches over enums can warn when a new kind
    // has no message here.
    switch (failure.kind) {
        case ProbeFailureKind::Folder:
            return Fill(Tr("ProbeCommand", "%1 is a folder, not a media file"), {file});
        case ProbeFailureKind::Pipe:
            return Fill(
                Tr("ProbeCommand", "%1 is a pipe, not a file: reading it could wait for ever"),
                {file});
        case ProbeFailureKind::Device:
            return Fill(Tr("ProbeCommand", "%1 is a device, not a file"), {file});
        case ProbeFailureKind::Socket:
            return Fill(Tr("ProbeCommand", "%1 is a socket, not a file"), {file});
        // `error` is an errno value, which strerror turns into the system's own words.
        case ProbeFailureKind::Unreadable:
            //: %1 is the file, %2 the system's reason ("Permission denied").
            return Fill(Tr("ProbeCommand", "%1 cannot be read: %2"),
                        {file, std::strerror(failure.error)});
        case ProbeFailureKind::Empty:
            return Fill(Tr("ProbeCommand", "%1 is empty"), {file});
        case ProbeFailureKind::NotMedia:
            return Fill(Tr("ProbeCommand", "%1 is not a media file that FFmpeg can read"), {file});
        case ProbeFailureKind::NoStreams:
            return Fill(Tr("ProbeCommand", "%1 holds no video, audio or subtitles"), {file});
        case ProbeFailureKind::NoDuration:
            return Fill(Tr("ProbeCommand",
                           "%1 does not say how long it lasts: none of its streams has a duration"),
                        {file});
        case ProbeFailureKind::NothingReadable:
            //: %1 is the file, %2 the seconds its header gives it.
            return Fill(Tr("ProbeCommand",
                           "%1 ends before anything in it can be read, though its header "
                           "gives it %2 s"),
                        {file, w.N(failure.truncation.declaredSeconds, 2)});
        case ProbeFailureKind::TimedOut:
            return Fill(Tr("ProbeCommand", "reading %1 took longer than %2 s"),
                        {file, w.N(failure.seconds, 0)});
        case ProbeFailureKind::FfmpegError:
            //: %1 is the file, %2 FFmpeg's words, in English.
            return Fill(Tr("ProbeCommand", "FFmpeg could not read %1: %2"), {file, failure.detail});
    }
    // Reached only if the kind matches no case above; the message is then the quoted file name
    // alone.
    return file;
}

// Also used by ReadFrom for --from, which puts its own command's name in front; the caller adds
// that prefix and the line break.
std::string TruncationText(const Truncation& truncation, const std::string& path,
                           const Separators& separators) {
    const SheetWriting w(separators);
    //: %1 is the file, %2 the seconds it holds, %3 the seconds its header gives.
    return Fill(Tr("ProbeCommand",
                   "%1 ends after %2 of its %3 s: the facts shown are those of what it holds"),
                {Quoted(path), w.N(truncation.readSeconds, 2), w.N(truncation.declaredSeconds, 2)});
}

}  // namespace brevolt::cli
