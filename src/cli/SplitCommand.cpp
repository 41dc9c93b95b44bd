// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "calc/DurationTexts.h"
#include "calc/VideoSystems.h"
#include "calc/avisplit/FileCuts.h"
#include "calc/avisplit/SplitPoints.h"
#include "calc/avisplit/SplitSheet.h"
#include "cli/Command.h"
#include "cli/FromFile.h"
#include "cli/Shared.h"
#include "numtext/NumberText.h"
#include "settings/Settings.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

// Frames per second closer than this to a system's are that system's: a file's 24000/1001 is the
// 23.976 of NTSC film.
constexpr double SystemRateTolerance = 0.01;

// Fills the split's options from a media file: size and frame count come straight from it, while
// the video system has to be recognised from the frame rate and the keyframe interval may not be
// known. It is handed to the command as its last member.
void FromFile(const MediaFacts& file, Options& o) {
    // Checked before anything is supplied, since the frames, the rate and the dereference below
    // all need a video track.
    if (!file.video)
        throw BadInput(Fill(Tr("SplitCommand", "%1 holds no video, whose frames the split cuts"),
                            {Quoted(*o.from)}));
    const VideoFacts& video = *file.video;
    o.Supply("avi-size", ExactText(MegabytesOf(file)));
    o.Supply("frames", ExactText(static_cast<double>(video.frames)));
    // The comparison is strict and the tolerance narrow enough to tell near rates apart:
    // 24000/1001 is about 23.97602 and matches NTSC film, but a true 24 is about 0.024 away and
    // matches nothing.
    const auto system = std::ranges::find_if(VideoSystems, [&](const VideoSystemRow& s) {
        return std::abs(s.frameRate - video.frameRate) < SystemRateTolerance;
    });
    // A rate that matches no system is refused only when the user named no system. With --system
    // given, that system is used for the calculation and the file's own rate plays no part.
    if (system != VideoSystems.end())
        o.Supply("system", system->word);
    else if (!o.Text("system"))
        //: %1 is the file, %2 its frame rate, %3 to %5 the systems' frame rates, %6 the option.
        throw BadInput(
            Fill(Tr("SplitCommand",
                    "%1 runs at %2 frames/s, the rate of none of the video systems "
                    "(%3, %4 and %5 frames/s): give %6"),
                 {Quoted(*o.from), DefaultText(std::round(video.frameRate * 1000) / 1000),
                  DefaultText(VideoSystems[0].frameRate), DefaultText(VideoSystems[1].frameRate),
                  DefaultText(VideoSystems[2].frameRate), "--system"}));
    // Without an interval from the file nothing is supplied here, and a run without
    // --keyframe-interval falls back to the default setting.
    if (const std::optional<double> interval = KeyframeIntervalOf(KeyframesOf(file)))
        o.Supply("keyframe-interval", ExactText(*interval));
}

// The cuts moved onto the file's keyframes, with each segment's bytes.
void AddFileCuts(const MediaFacts& file, const SplitTable& t, const Separators& separators,
                 Outcome& out) {
    // The two lists run in parallel: each cut goes with the size asked for the segment that ends
    // there. Two segments give one pair and three give two, because the last segment takes what
    // remains and has no size of its own. The second cut is read only for three segments.
    std::vector<double> cuts = {t.first.cut};
    std::vector<double> sizes = {t.inputs.size1};
    if (t.inputs.three) {
        cuts.push_back(t.secondCut);
        sizes.push_back(t.inputs.size2);
    }
    // Kept in the outcome as well as put into words below, so the sentences and the stored cuts
    // come from the same calculation.
    out.fileCuts = FileCutsOf(KeyframesOf(file), cuts, sizes);
    const SheetWriting w(separators);
    for (std::size_t i = 0; i < out.fileCuts->size(); ++i) {
        // Segments are numbered from 1 for the reader, and a MB is 1048576 bytes, so 734003200
        // bytes read as 700 MB.
        const FileCut& cut = (*out.fileCuts)[i];
        //: %1 is the segment's number, %2 the keyframe it starts on, %3 its time in seconds and
        //: %4 the segment's size in MB.
        out.beside.push_back(Fill(
            Tr("SplitCommand",
               "On the file's keyframes, segment %1 starts at frame %2 (%3 s) and takes %4 MB."),
            {std::to_string(i + 1), w.N(static_cast<double>(cut.frame), 0), w.N(cut.seconds, 2),
             w.N(static_cast<double>(cut.segmentBytes) / 1048576, 2)}));
    }
}

}  // namespace

// Builds the command's description, its options and the function that runs it. The defaults are
// read once into plain numbers, used both for the help texts and as the fallbacks of the run, so
// the two agree. The run function captures them by value because it is called after this function
// has returned.
Command SplitCommand() {
    const Settings defaults = DefaultSettings();
    const double aviSize = defaults.SplitAVISize;
    const double size1 = defaults.SplitSize1;
    const double size2 = defaults.SplitSize2;
    const double interval = defaults.KeyframeInterval;
    // Not an option of this command: it serves only to work out the default frame count.
    const double length = defaults.MovieLength;
    return {
        "split",
        Tr("SplitCommand",
           "the frame ranges to delete, in one copy of the AVI per segment, to split it on "
           "keyframes"),
        {
            NumberOption("avi-size", "MB", Tr("SplitCommand", "the size of the AVI in MB"),
                         DefaultText(aviSize), {.aboveMin = true}),
            //: What the value of --frames stands for in the help: a number.
            NumberOption(
                "frames", Tr("SplitCommand", "N"), Tr("SplitCommand", "the frame count of the AVI"),
                Fill(Tr("SplitCommand", "the frames of %1 minutes"), {DefaultText(length)}),
                {.min = 1, .max = SplitFramesLimit, .whole = true}),
            {"segments",
             Tr("SplitCommand", "N"),
             //: What --segments accepts: two or three segments.
             Fill(Tr("SplitCommand", "%1 or %2"), {DefaultText(2), DefaultText(3)}),
             "2",
             {.min = 2, .max = 3, .whole = true}},
            NumberOption("first", "MB", Tr("SplitCommand", "the size of segment 1 in MB"),
                         DefaultText(size1), {.aboveMin = true}),
            NumberOption("second", "MB", Tr("SplitCommand", "the size of segment 2 of three in MB"),
                         DefaultText(size2), {.aboveMin = true}),
            //: What the value of --keyframe-interval stands for in the help: seconds.
            NumberOption("keyframe-interval", Tr("SplitCommand", "S"),
                         Tr("SplitCommand", "the seconds from one keyframe to the next"),
                         DefaultText(interval),
                         {.min = 1, .max = KeyframeIntervalLimit, .whole = true}),
            SystemOption(),
        },
        [=](const Options& o, const Separators& separators) {
            Outcome out;
            const double avi = o.Number("avi-size", aviSize);
            const bool three = o.Number("segments", 2) == 3;
            // The size of a second segment means nothing with two segments, so it is refused with
            // a hint rather than silently ignored.
            if (!three && o.Text("second"))
                throw BadInput(
                    Fill(Tr("SplitCommand", "%1 is the size of segment 2 of three; give %2"),
                         {"--second", "--segments 3"}));
            const double first = o.Number("first", size1);
            // With two segments the second size is 0, which fills its place in the table's inputs;
            // the choice between two and three is passed separately.
            const double second = three ? o.Number("second", size2) : 0;
            const double seconds = o.Number("keyframe-interval", interval);
            // This assignment replaces the whole list, so it has to come before ReadSystem, which
            // adds the video system to the same list. The second size is listed only when it
            // counts.
            out.inputs = {{"aviSize", avi}, {"segments", three ? 3.0 : 2.0}, {"first", first}};
            if (three) out.inputs.push_back({"second", second});
            out.inputs.push_back({"keyframeInterval", seconds});
            // The rate has to be known before the frames, since the default frame count depends on
            // it: 90 minutes at 25 frames per second give 90 * 60 * 25 = 135000 frames.
            const double rate = FrameRateOf(ReadSystem(o, out));
            // The window opens on the frames of the stored movie length.
            const double frames = o.Number("frames", length * 60 * rate);
            out.inputs.push_back({"frames", frames});

            // The spacing follows from the rate and the keyframe interval. It is worked out first
            // because both the table and the keyframe count below take it.
            SplitShown split{.spacing = KeyframeSpacingWorking(rate, seconds)};
            split.table = SplitWorking(
                {three, avi, avi, frames, first, first, second, second, split.spacing.spacing});
            split.entries =
                SplitEntryTexts(split.table, NumberText(frames, separators), separators);
            split.keyframes = KeyframeCountOf(frames, split.spacing.spacing);
            // Frames over rate give seconds: 135000 frames at 25 per second are 5400 s, an hour
            // and a half.
            split.duration = DurationTextsOf(frames / rate, separators);

            const SplitTable& t = split.table;
            out.results = {{"sizeLeft", t.left}, {"seconds", frames / rate}};
            // A refused table has no cuts to report, so the results then hold the size left and
            // the duration, and the keyframe count if there is one.
            if (t.refusal == SplitRefusal::None) {
                out.results.push_back({"firstCut", t.first.cut});
                if (three) out.results.push_back({"secondCut", t.secondCut});
            }
            // The count can be absent; it is then left out of the results, while its shown text
            // stays in the list as an empty one.
            if (split.keyframes) out.results.push_back({"keyframes", *split.keyframes});
            const DurationTexts& d = split.duration;
            out.shown = {{"sizeLeft", t.leftShown ? NumberText(t.left, separators) : ""},
                         {"duration", d.hours + ":" + d.minutes + ":" + d.seconds},
                         {"keyframes", split.keyframes ? IntegerText(*split.keyframes) : ""}};
            // A table with a segment of no frame shows nothing: that segment's copy would delete
            // the whole AVI, which no one splits a file for.
            const std::optional<EmptySegment> empty = EmptySegmentOf(t);
            // The deletion table, a row a line: #1 its second range, #2 both, #3 its first.
            if (t.refusal == SplitRefusal::None && !empty) {
                // The entries come in pairs, one pair a range. Two segments use entries 0 to 3, on
                // two lines of one range each. Three segments use 0 to 7: the second line grows to
                // two ranges with entries 4 and 5, and a third line holds 6 and 7.
                const std::vector<std::string>& e = split.entries;
                out.value = e[0] + " " + e[1] + "\n" + e[2] + " " + e[3];
                if (three) out.value += " " + e[4] + " " + e[5] + "\n" + e[6] + " " + e[7];
            }
            // Every entry keeps its name, entry0 onwards, even when an empty segment blanks its
            // text, so whoever reads the shown texts finds the same names either way.
            for (std::size_t i = 0; i < split.entries.size(); ++i)
                out.shown.push_back({"entry" + std::to_string(i), empty ? "" : split.entries[i]});
            out.sheets = {SplitSheet(split, rate, separators)};
            // Moving cuts onto real keyframes needs a file to take them from and a table whose
            // cuts are usable, so a refusal or an empty segment skips it.
            if (o.file && t.refusal == SplitRefusal::None && !empty)
                AddFileCuts(*o.file, t, separators, out);
            // The sheet must already be in the list, as it is moved out, stripped of its result
            // and put back with the reason in its place.
            if (empty)
                out.sheets[0] =
                    WithoutResult(std::move(out.sheets[0]),
                                  Fill(Tr("SplitCommand",
                                          "Segment %1 would hold no frame: it would start and end "
                                          "at frame %2, and its copy would delete the whole AVI."),
                                       {std::to_string(empty->number),
                                        SheetWriting(separators).N(empty->frame, 0)}));
            return out;
        },
        Tr("SplitCommand",
           "the size of the AVI, its frames, its video system, and the keyframe interval from the "
           "largest gap between its keyframes"),
        FromFile,
    };
}

}  // namespace brevolt::cli
