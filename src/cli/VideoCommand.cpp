// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ResultText.h"
#include "calc/video/VideoBitrate.h"
#include "calc/video/VideoBitrateSheet.h"
#include "cli/Command.h"
#include "cli/FromFile.h"
#include "cli/Shared.h"
#include "settings/Settings.h"
#include "text/Tr.h"

namespace brevolt::cli {

// Describes the command that works out a video bitrate from length, discs, capacity, audio, extra
// material and interleave overhead. The defaults are copied into local numbers that the help texts
// and the run function share, captured by value because the run happens after this function
// returns. A run reads the options, passes them through one calculation and takes the results,
// shown texts and sheet from its steps. A separate function fills the length and, where it can,
// the audio bitrate from a media file.
Command VideoCommand() {
    const Settings defaults = DefaultSettings();
    const double length = defaults.MovieLength;
    const double discs = defaults.CDCount;
    const double capacity = defaults.CDCapacity;
    const double audio = defaults.AudioBitrate;
    const double extra = defaults.ExtraSpace;
    return {
        "video",
        Tr("VideoCommand",
           "the video bitrate in kbps that fits on the discs beside the audio, the extra material "
           "and the interleave overhead"),
        {
            //: What the value of --length stands for in the help: minutes.
            NumberOption("length", Tr("VideoCommand", "MIN"),
                         Tr("VideoCommand", "the movie length in minutes"), DefaultText(length),
                         {.aboveMin = true}),
            //: What the value of --discs stands for in the help: a number.
            NumberOption("discs", Tr("VideoCommand", "N"),
                         Tr("VideoCommand", "the number of discs"), DefaultText(discs)),
            NumberOption("capacity", "MB", Tr("VideoCommand", "the capacity of a disc in MB"),
                         DefaultText(capacity)),
            NumberOption("audio", "KBPS", Tr("VideoCommand", "the audio bitrate in kbps"),
                         DefaultText(audio)),
            NumberOption("extra", "MB", Tr("VideoCommand", "the MB kept for other material"),
                         DefaultText(extra)),
            InterleaveOption(),
            BpsOption(),
        },
        [=](const Options& o, const Separators& separators) {
            Outcome out;
            // ReadInterleave also adds its own input to the outcome while these arguments are
            // evaluated, so the outcome has to exist before this call.
            const VideoBitrateSteps steps = VideoBitrateWorking(
                o.Number("discs", discs), o.Number("capacity", capacity), o.Number("extra", extra),
                o.Number("length", length), ReadInterleave(o, out), o.Number("audio", audio));
            // Inserted at the front rather than assigned, which would drop the interleave input
            // already in the list. The values are those the calculation holds in its steps.
            out.inputs.insert(out.inputs.begin(), {{"length", steps.length},
                                                   {"discs", steps.cds},
                                                   {"capacity", steps.capacity},
                                                   {"audio", steps.audio},
                                                   {"extra", steps.extra}});
            out.results = {{"videoBitrate", steps.result}};
            // The text is a whole number, while the results above and the bits per second below
            // take the unrounded bitrate.
            out.value = WholeResultText(steps.result, separators);
            out.bps = BitsPerSecondText(steps.result);
            const std::string quality = VideoQualityWords(steps.result);
            out.shown = {{"videoBitrate", out.value}, {"quality", quality}};
            // A bitrate may have no quality words; the line is then left out instead of ending
            // after the colon.
            if (!quality.empty())
                out.beside = {Fill(Tr("VideoCommand", "Estimated quality: %1"), {quality})};
            out.sheets = {VideoBitrateSheet(steps, separators)};
            return out;
        },
        Tr("VideoCommand",
           "the movie length and, for a file with one audio track, the audio bitrate"),
        [](const MediaFacts& file, Options& o) {
            o.Supply("length", ExactText(MinutesOf(file)));
            // With no audio track or with several, no single bitrate stands for the file, so the
            // option or its default decides.
            if (file.audio.size() == 1) o.Supply("audio", ExactText(KbpsOf(file.audio[0].bitrate)));
        },
    };
}

}  // namespace brevolt::cli
