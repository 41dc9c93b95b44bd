// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit/FitOfFile.h"

#include <cmath>

#include "calc/fit/FfmpegPasses.h"
#include "calc/fit/FitBudget.h"

namespace brevolt {

std::optional<AudioCodec> CopiedCodecOf(std::string_view ffmpegName) {
    // FFmpeg names MP3 read with floats apart, and E-AC-3 is AC-3's own extension, in the same
    // frames.
    if (ffmpegName == "mp3float") return AudioCodec::Mp3;
    if (ffmpegName == "eac3") return AudioCodec::Ac3;
    for (const AudioCodecRow& row : AudioCodecs)
        if (row.word == ffmpegName) return row.codec;
    return std::nullopt;
}

FileFit FitOfFile(const MediaFacts& file, Container container) {
    FileFit fit;
    FitSource& s = fit.source;
    s.seconds = file.duration;
    for (const AudioFacts& a : file.audio) {
        // A track that gives no size is as long as the file at its bitrate.
        const double bytes =
            a.bytes > 0 ? static_cast<double>(a.bytes) : a.bitrate * file.duration / 8;
        AudioTrack track{.codec = CopiedCodecOf(a.codec).value_or(RowOf(container).audio),
                         .kbps = file.duration > 0 ? bytes * 8 / file.duration / 1000 : 0,
                         .copiedBytes = static_cast<std::int64_t>(std::ceil(bytes))};
        if (a.sampleRate > 0) track.sampleRate = a.sampleRate;
        s.audio.push_back(track);
    }
    for (std::size_t k = 0; k < file.subtitles.size(); ++k)
        if (HoldsSubtitle(container, file.subtitles[k].codec)) {
            fit.subtitles.push_back(static_cast<int>(k));
            fit.subtitleBytes += file.subtitles[k].bytes;
        }
    fit.attachments = file.attachmentBytes > 0 && HoldsAttachments(container);
    if (fit.attachments) fit.attachmentBytes = file.attachmentBytes;
    s.subtitleBytes = fit.subtitleBytes + fit.attachmentBytes;
    if (file.video) s.picture = {file.video->width, file.video->height, file.video->frameRate};
    return fit;
}

}  // namespace brevolt
