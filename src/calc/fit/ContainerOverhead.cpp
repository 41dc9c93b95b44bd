// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit/ContainerOverhead.h"

#include <algorithm>
#include <cmath>

#include "text/Tr.h"

namespace brevolt {
namespace {

// The models' figures, in bytes, in one place: what each container adds, from its structures
// and checked against files ffmpeg wrote (640×360 at 30 frames/s, 1 Mbit/s, 30 s and 120 s, with
// none, one and two audio tracks). Where the two differ a figure is the larger, so that the
// budget errs below the target.

// AVI: an 8-byte chunk header and a 16-byte idx1 entry a chunk, and up to 1 byte that pads a
// chunk to an even size; the headers reserve room for an OpenDML index of each stream.
constexpr double AviHeaderBytes = 6144;        // measured 5,778 with the video alone
constexpr double AviStreamHeaderBytes = 4352;  // measured about 4,270 an audio stream
constexpr double AviChunkBytes = 8 + 16 + 1;
// OpenDML: the idx1 entry gives way to an 8-byte ix## entry; the chunks of the first GiB keep
// their idx1 entry as well, for players that read only that; every further GiB is a RIFF list
// with its own headers and ix## lists.
constexpr double OdmlChunkBytes = 8 + 8 + 1;
constexpr double OdmlLegacyIndexBytes = 16;
constexpr double OdmlRiffListBytes = 512;
constexpr double OdmlRiffBytes = 1024.0 * 1024 * 1024;

// Matroska and WebM: a SimpleBlock a frame or audio block (1-byte ID, up to 3 bytes of size,
// track, timecode and flags: measured 7.0 to 7.2), and a cluster with its cue every few seconds.
constexpr double MkvHeaderBytes = 1024;  // measured 540 to 570 with one stream
constexpr double MkvTrackBytes = 256;    // measured about 170 a further track
constexpr double MkvBlockBytes = 8;
constexpr double MkvClusterBytesPerSecond = 12;  // measured about 4
// Vorbis carries its set-up headers in the track's codec data: measured 4,224 in all.
constexpr double VorbisSetupBytes = 4096;

// MP4: the sample tables. A video frame takes its stsz entry and, interleaved with audio, a stco
// entry of a chunk of its own; with B-frames a ctts entry too. An audio block takes its stsz
// entry, and each run of blocks between two frames a stco entry and at most one of stsc.
constexpr double Mp4HeaderBytes = 1024;  // measured about 850
constexpr double Mp4TrackBytes = 512;
constexpr double Mp4FrameBytes = 4 + 4;  // measured 4.1 with the video alone
constexpr double Mp4CttsBytes = 8;       // measured 7.4
constexpr double Mp4AudioBlockBytes = 4;
constexpr double Mp4AudioChunkBytes = 4 + 12;

// MPEG-TS: 188-byte packets of 184 bytes of payload. Each video frame is a PES packet with both
// time stamps (19 bytes) and an access unit delimiter (6 bytes), and its last packet is filled up
// (measured 93 bytes on average, the PCR included). Audio blocks go several to a PES packet of at
// most 2,930 bytes, with one time stamp (14 bytes), filled up too (measured 133). PAT and PMT go
// out ten times a second, SDT twice (measured 22.2 packets a second).
constexpr double TsPacketBytes = 188;
constexpr double TsPayloadBytes = 184;
constexpr double TsVideoPesBytes = 19 + 6 + 100;
constexpr double TsAudioPesPayloadBytes = 2930;
constexpr double TsAudioPesBytes = 14 + 140;
constexpr double TsTablePacketsPerSecond = 23;
constexpr double TsHeaderPackets = 3;  // the first PAT, PMT and SDT

// The framing MPEG-TS puts on each audio block that the other containers keep in their tables:
// AAC's ADTS header, Opus's control header.
double TsBlockFramingBytes(AudioCodec codec) {
    switch (codec) {
        case AudioCodec::Aac:
            return 7;
        case AudioCodec::Opus:
            return 4;
        default:
            return 0;
    }
}

double AudioSetupBytes(AudioCodec codec) {
    return codec == AudioCodec::Vorbis ? VorbisSetupBytes : 0;
}

struct Lines {
    std::vector<OverheadLine> lines;
    void Add(OverheadPart part, double count, double each, int track = -1) {
        if (!(count > 0) || !(each > 0)) return;
        lines.push_back({part, track, count, each, std::ceil(count * each)});
    }
};

void AviLines(Lines& out, const ContainerStreams& s, double chunkBytes) {
    out.Add(OverheadPart::Headers, s.files, AviHeaderBytes);
    out.Add(OverheadPart::VideoFrames, s.frames, chunkBytes);
    for (std::size_t t = 0; t < s.audio.size(); ++t) {
        const int track = static_cast<int>(t);
        out.Add(OverheadPart::AudioTracks, s.files, AviStreamHeaderBytes, track);
        out.Add(OverheadPart::AudioBlocks, s.audio[t].blocks, chunkBytes, track);
    }
}

void OdmlLines(Lines& out, const ContainerStreams& s) {
    AviLines(out, s, OdmlChunkBytes);
    double chunks = s.frames;
    for (const ContainerAudio& a : s.audio) chunks += a.blocks;
    const double firstShare = s.fileBytes > OdmlRiffBytes ? OdmlRiffBytes / s.fileBytes : 1;
    out.Add(OverheadPart::Index, std::ceil(chunks * firstShare), OdmlLegacyIndexBytes);
    const double riffs = std::max(1.0, std::ceil(s.fileBytes / OdmlRiffBytes));
    out.Add(OverheadPart::RiffLists, (riffs - 1) * s.files, OdmlRiffListBytes);
}

void MatroskaLines(Lines& out, const ContainerStreams& s) {
    out.Add(OverheadPart::Headers, s.files, MkvHeaderBytes);
    out.Add(OverheadPart::VideoFrames, s.frames, MkvBlockBytes);
    for (std::size_t t = 0; t < s.audio.size(); ++t) {
        const int track = static_cast<int>(t);
        out.Add(OverheadPart::AudioTracks, s.files,
                MkvTrackBytes + AudioSetupBytes(s.audio[t].codec), track);
        out.Add(OverheadPart::AudioBlocks, s.audio[t].blocks, MkvBlockBytes, track);
    }
    out.Add(OverheadPart::Clusters, std::ceil(s.seconds), MkvClusterBytesPerSecond);
}

void Mp4Lines(Lines& out, const ContainerStreams& s, bool bFrames) {
    out.Add(OverheadPart::Headers, s.files, Mp4HeaderBytes);
    out.Add(OverheadPart::VideoFrames, s.frames, Mp4FrameBytes + (bFrames ? Mp4CttsBytes : 0));
    for (std::size_t t = 0; t < s.audio.size(); ++t) {
        const int track = static_cast<int>(t);
        out.Add(OverheadPart::AudioTracks, s.files, Mp4TrackBytes, track);
        out.Add(OverheadPart::AudioBlocks, s.audio[t].blocks, Mp4AudioBlockBytes, track);
        out.Add(OverheadPart::AudioChunks, std::min(s.frames, s.audio[t].blocks),
                Mp4AudioChunkBytes, track);
    }
}

void TsLines(Lines& out, const ContainerStreams& s, double videoBytes) {
    out.Add(OverheadPart::Headers, s.files, TsHeaderPackets * TsPacketBytes);
    out.Add(OverheadPart::VideoFrames, s.frames, TsVideoPesBytes);
    for (std::size_t t = 0; t < s.audio.size(); ++t) {
        const int track = static_cast<int>(t);
        const ContainerAudio& a = s.audio[t];
        const double framing = TsBlockFramingBytes(a.codec);
        out.Add(OverheadPart::AudioBlocks, a.blocks, framing, track);
        if (a.blocks > 0) {
            const double blockBytes = static_cast<double>(a.bytes) / a.blocks + framing;
            const double perPes = std::max(1.0, std::floor(TsAudioPesPayloadBytes / blockBytes));
            out.Add(OverheadPart::AudioPes, std::ceil(a.blocks / perPes), TsAudioPesBytes, track);
        }
    }
    // Every byte in a PES packet, its header and filling included, rides in the packets' payload.
    double carried = videoBytes + static_cast<double>(s.subtitleBytes);
    for (const ContainerAudio& a : s.audio) carried += static_cast<double>(a.bytes);
    for (const OverheadLine& line : out.lines)
        if (line.part != OverheadPart::Headers) carried += line.bytes;
    out.Add(OverheadPart::Packets, carried, OverheadVideoShare(Container::MpegTs));
    out.Add(OverheadPart::Tables, std::ceil(s.seconds), TsTablePacketsPerSecond * TsPacketBytes);
}

}  // namespace

std::vector<OverheadLine> OverheadLines(Container container, const ContainerStreams& streams,
                                        double videoBytes) {
    Lines out;
    switch (container) {
        case Container::Avi:
            AviLines(out, streams, AviChunkBytes);
            break;
        case Container::AviOpenDml:
            OdmlLines(out, streams);
            break;
        case Container::Matroska:
        case Container::WebM:
            MatroskaLines(out, streams);
            break;
        case Container::Mp4:
        case Container::Mp4BFrames:
            Mp4Lines(out, streams, container == Container::Mp4BFrames);
            break;
        case Container::MpegTs:
            TsLines(out, streams, videoBytes);
            break;
    }
    return out.lines;
}

double OverheadVideoShare(Container container) {
    return container == Container::MpegTs ? (TsPacketBytes - TsPayloadBytes) / TsPayloadBytes : 0;
}

std::string OverheadModelName(Container container) {
    switch (container) {
        case Container::Avi:
            return Tr("FitSheet", "AVI: a chunk header and an idx1 entry a frame and audio block");
        case Container::AviOpenDml:
            return Tr("FitSheet",
                      "AVI (OpenDML): a chunk header and an ix## entry a frame and audio block");
        case Container::Matroska:
            return Tr("FitSheet",
                      "Matroska: a SimpleBlock a frame and audio block, clusters, cues");
        case Container::WebM:
            return Tr("FitSheet", "WebM: a SimpleBlock a frame and audio block, clusters, cues");
        case Container::Mp4:
            return Tr("FitSheet", "MP4: sample tables without B-frames");
        case Container::Mp4BFrames:
            return Tr("FitSheet", "MP4: sample tables with B-frames");
        case Container::MpegTs:
            return Tr("FitSheet", "MPEG-TS: 188-byte packets, a PES packet a frame, tables");
    }
    return "";
}

}  // namespace brevolt
