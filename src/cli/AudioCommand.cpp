// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ResultText.h"
#include "calc/audio/AudioBitrate.h"
#include "calc/audio/AudioBitrateSheet.h"
#include "cli/Command.h"
#include "cli/FromFile.h"
#include "cli/Shared.h"
#include "settings/Settings.h"
#include "text/Tr.h"

namespace brevolt::cli {

// Describes the command line's audio bitrate calculation: its options, the function that runs it
// and the function that takes values from a media file. The default settings serve both as the
// defaults named in the help and as the values used when an option is not given. The run computes
// the steps once and draws the numbers, the texts and the working sheet from them, so these agree
// with each other.
Command AudioCommand() {
    const Settings defaults = DefaultSettings();
    const double length = defaults.MovieLength;
    const double videoSize = defaults.VideoOnlySize;
    const double target = defaults.TargetSize;
    // The run function copies the three defaults, because it is called after this method has
    // returned.
    return {
        "audio",
        Tr("AudioCommand",
           "the audio bitrate in kbps that fills the target size beside the video-only file"),
        {
            //: What the value of --length stands for in the help: minutes.
            NumberOption("length", Tr("AudioCommand", "MIN"),
                         Tr("AudioCommand", "the movie length in minutes"), DefaultText(length),
                         {.aboveMin = true}),
            NumberOption("video-size", "MB",
                         Tr("AudioCommand", "the size of the video-only file in MB"),
                         DefaultText(videoSize)),
            NumberOption("target", "MB", Tr("AudioCommand", "the target size in MB"),
                         DefaultText(target)),
            InterleaveOption(),
            BpsOption(),
        },
        [=](const Options& o, const Separators& separators) {
            Outcome out;
            const AudioBitrateSteps steps =
                AudioBitrateWorking(o.Number("target", target), o.Number("video-size", videoSize),
                                    o.Number("length", length), ReadInterleave(o, out));
            // Put at the front because ReadInterleave was given `out` earlier; whatever it entered
            // among the inputs comes after these three.
            out.inputs.insert(out.inputs.begin(), {{"length", steps.length},
                                                   {"videoSize", steps.videoOnly},
                                                   {"target", steps.target}});
            out.results = {{"audioBitrate", steps.result}};
            // The text is the whole-number form, while the results above keep the unrounded
            // number.
            out.value = WholeResultText(steps.result, separators);
            out.bps = BitsPerSecondText(steps.result);
            const std::string suggested = SuggestedBitrateWords(steps.result);
            out.shown = {{"audioBitrate", out.value}, {"suggested", suggested}};
            if (!suggested.empty())
                out.beside = {Fill(Tr("AudioCommand", "Suggested bitrate: %1"), {suggested})};
            out.sheets = {AudioBitrateSheet(steps, separators)};
            return out;
        },
        Tr("AudioCommand", "the movie length, and the file's size as the video-only size"),
        [](const MediaFacts& file, Options& o) {
            // The names have to match the options declared above, which the run function reads by
            // the same names. The target is not supplied, so it stays as given or at its default.
            o.Supply("length", ExactText(MinutesOf(file)));
            o.Supply("video-size", ExactText(MegabytesOf(file)));
        },
    };
}

}  // namespace brevolt::cli
