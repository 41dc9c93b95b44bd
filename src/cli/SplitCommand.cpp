#include "calc/DurationTexts.h"
#include "calc/VideoSystems.h"
#include "calc/avisplit/SplitPoints.h"
#include "calc/avisplit/SplitSheet.h"
#include "cli/Command.h"
#include "cli/Shared.h"
#include "numtext/NumberText.h"
#include "settings/Settings.h"
#include "sheet/SheetWriting.h"

namespace brevolt::cli {

Command SplitCommand() {
    const Settings defaults = DefaultSettings();
    const double aviSize = defaults.SplitAVISize;
    const double size1 = defaults.SplitSize1;
    const double size2 = defaults.SplitSize2;
    const double interval = defaults.KeyframeInterval;
    const double length = defaults.MovieLength;
    return {
        "split",
        "the frame ranges to delete, in one copy of the AVI per segment, to split it on keyframes",
        {
            NumberOption("avi-size", "MB", "the size of the AVI in MB", DefaultText(aviSize),
                         {.aboveMin = true}),
            NumberOption("frames", "N", "the frame count of the AVI",
                         "the frames of " + DefaultText(length) + " minutes",
                         {.min = 1, .max = SplitFramesLimit, .whole = true}),
            {"segments", "N", "2 or 3", "2", {.min = 2, .max = 3, .whole = true}},
            NumberOption("first", "MB", "the size of segment 1 in MB", DefaultText(size1),
                         {.aboveMin = true}),
            NumberOption("second", "MB", "the size of segment 2 of three in MB", DefaultText(size2),
                         {.aboveMin = true}),
            NumberOption("keyframe-interval", "S", "the seconds from one keyframe to the next",
                         DefaultText(interval),
                         {.min = 1, .max = KeyframeIntervalLimit, .whole = true}),
            SystemOption(),
        },
        [=](const Options& o, const Separators& separators) {
            Outcome out;
            const double avi = o.Number("avi-size", aviSize);
            const bool three = o.Number("segments", 2) == 3;
            if (!three && o.Text("second"))
                throw BadInput("--second is the size of segment 2 of three; give --segments 3");
            const double first = o.Number("first", size1);
            const double second = three ? o.Number("second", size2) : 0;
            const double seconds = o.Number("keyframe-interval", interval);
            out.inputs = {{"aviSize", avi}, {"segments", three ? 3.0 : 2.0}, {"first", first}};
            if (three) out.inputs.push_back({"second", second});
            out.inputs.push_back({"keyframeInterval", seconds});
            const double rate = FrameRateOf(ReadSystem(o, out));
            // The window opens on the frames of the stored movie length.
            const double frames = o.Number("frames", length * 60 * rate);
            out.inputs.push_back({"frames", frames});

            SplitShown split{.spacing = KeyframeSpacingWorking(rate, seconds)};
            split.table = SplitWorking(
                {three, avi, avi, frames, first, first, second, second, split.spacing.spacing});
            split.entries =
                SplitEntryTexts(split.table, NumberText(frames, separators), separators);
            split.keyframes = KeyframeCountOf(frames, split.spacing.spacing);
            split.duration = DurationTextsOf(frames / rate, separators);

            const SplitTable& t = split.table;
            out.results = {{"sizeLeft", t.left}, {"seconds", frames / rate}};
            if (t.refusal == SplitRefusal::None) {
                out.results.push_back({"firstCut", t.first.cut});
                if (three) out.results.push_back({"secondCut", t.secondCut});
            }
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
                const std::vector<std::string>& e = split.entries;
                out.value = e[0] + " " + e[1] + "\n" + e[2] + " " + e[3];
                if (three) out.value += " " + e[4] + " " + e[5] + "\n" + e[6] + " " + e[7];
            }
            for (std::size_t i = 0; i < split.entries.size(); ++i)
                out.shown.push_back({"entry" + std::to_string(i), empty ? "" : split.entries[i]});
            out.sheets = {SplitSheet(split, rate, separators)};
            if (empty)
                out.sheets[0] =
                    WithoutResult(std::move(out.sheets[0]),
                                  "Segment " + std::to_string(empty->number) +
                                      " would hold no frame: it would start and end at frame " +
                                      SheetWriting(separators).N(empty->frame, 0) +
                                      ", and its copy would delete the whole AVI.");
            return out;
        },
    };
}

}  // namespace brevolt::cli
