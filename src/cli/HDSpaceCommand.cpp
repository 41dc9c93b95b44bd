// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ResultText.h"
#include "calc/hdspace/HDSpace.h"
#include "calc/hdspace/HDSpaceSheet.h"
#include "cli/Command.h"
#include "cli/FromFile.h"
#include "cli/Shared.h"
#include "settings/Settings.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

// The bitrate of other audio in kbps, which the window's box takes without a limit.
constexpr Range OtherAudio{};

// The audio option: a WAV rate by name, or the bitrate of other audio.
AudioRateSteps ReadAudio(const Options& o, Outcome& out) {
    // The choice goes two ways: its name or text is appended to out.inputs, and its rate working
    // is returned. A given text is tried as a WAV name first and as a number last, so "192" ends
    // as other audio at 192 kbps.
    const std::optional<std::string> text = o.Text("audio");
    if (!text) {
        // Without the option the default mode decides: 1 is reported as wav48, 2 as other and
        // anything else as wav44. The same number is cast to AudioSource, so these names have to
        // keep to the numbering of that enum.
        const int mode = DefaultSettings().HDAudioMode;
        out.inputs.push_back({"audio", mode == 1 ? "wav48" : mode == 2 ? "other" : "wav44"});
        return AudioRateWorking(static_cast<AudioSource>(mode), DefaultSettings().HDOtherAudio);
    }
    out.inputs.push_back({"audio", Folded(*text)});
    if (Folded(*text) == "wav44") return AudioRateWorking(AudioSource::Wav44, 0);
    if (Folded(*text) == "wav48") return AudioRateWorking(AudioSource::Wav48, 0);
    // ParseNumber takes a text only when the whole of it is a finite number, and OtherAudio runs
    // from 0, itself included, to the largest real. So "0" passes, while "-1" and "128k" are
    // refused.
    const std::optional<double> kbps = ParseNumber(*text);
    if (!kbps || !InRange(*kbps, OtherAudio)) throw Refused(o.Rule("audio"), *text);
    return AudioRateWorking(AudioSource::Other, *kbps);
}

}  // namespace

Command HDSpaceCommand() {
    // The help and the run below share these defaults. The run's lambda captures copies of them,
    // since it is called after this function has returned.
    const Settings defaults = DefaultSettings();
    const double length = defaults.MovieLength;
    const double bitrate = defaults.HDVideoBitrate;
    const double size = defaults.VideoOnlySize;
    return {
        "hdspace",
        Tr("HDSpaceCommand",
           "the hard-disk space in MB of the video and audio files of a conversion"),
        {
            //: What the value of --length stands for in the help: minutes.
            NumberOption("length", Tr("HDSpaceCommand", "MIN"),
                         Tr("HDSpaceCommand", "the movie length in minutes"), DefaultText(length),
                         {.aboveMin = true}),
            NumberOption("video-bitrate", "KBPS", Tr("HDSpaceCommand", "the video bitrate in kbps"),
                         DefaultText(bitrate)),
            NumberOption("video-size", "MB",
                         Tr("HDSpaceCommand", "the video size in MB instead of its bitrate")),
            {"audio", Tr("HDSpaceCommand", "AUDIO"),
             //: What --audio accepts: %1 and %2 are written as they are typed, %3 is the range
             //: of the bitrate ("from 0 to 100").
             Fill(
                 Tr("HDSpaceCommand",
                    "%1 (WAV 44.1 kHz), %2 (WAV 48 kHz) or the bitrate in kbps of other audio, %3"),
                 {"wav44", "wav48", RangeWords(OtherAudio)}),
             "wav44"},
        },
        [=](const Options& o, const Separators& separators) {
            Outcome out;
            // Tested before any number is read, so two options that exclude each other are refused
            // as such even when one of them is also out of range.
            if (o.Text("video-bitrate") && o.Text("video-size"))
                throw ExcludingEachOther({"--video-bitrate", "--video-size"});
            const double minutes = o.Number("length", length);
            out.inputs.push_back({"length", minutes});
            HDSpaceWorking w;
            double video = 0;
            // The video by its bitrate, as the window opens, unless its size is given.
            const bool bySize = o.Text("video-size") ||
                                (!o.Text("video-bitrate") && DefaultSettings().HDVideoMode != 0);
            if (bySize) {
                // When neither video option is given and the default mode is not 0, this falls
                // back to the default size.
                video = o.Number("video-size", size);
                out.inputs.push_back({"videoSize", video});
            } else {
                // Set only on this branch. The size worked out here then enters the total just as
                // a given one would.
                w.videoByBitrate = VideoSizeWorking(minutes, o.Number("video-bitrate", bitrate));
                video = w.videoByBitrate->sizeMB;
                out.inputs.push_back({"videoBitrate", w.videoByBitrate->kbps});
            }
            // Called after the video is recorded, so the inputs keep the order length, video,
            // audio. The total below needs the rate it returns.
            w.audio = ReadAudio(o, out);
            w.total = TotalSpaceWorking(minutes, w.audio.rateKB, video);
            out.results = {
                {"videoSize", video}, {"audioSize", w.total.audioMB}, {"space", w.total.totalMB}};
            out.value = WholeResultText(w.total.totalMB, separators);
            out.shown = {{"space", out.value}};
            // The sheet is made from w, so it comes after the audio and the total have been filled
            // in.
            out.sheets = {HDSpaceSheet(w, separators)};
            return out;
        },
        Tr("HDSpaceCommand", "the movie length"),
        [](const MediaFacts& file, Options& o) { o.Supply("length", ExactText(MinutesOf(file))); },
    };
}

}  // namespace brevolt::cli
