// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe/MediaProbe.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "probe/MatroskaAttachments.h"
#include "probe/MediaSource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

// What each container costs. AVI's idx1 (or OpenDML's ix## chunks) and MP4's sample tables list
// every packet with its size, offset and keyframe flag, and FFmpeg reads them when it opens the
// file: the probe reads that index and nothing else, a few milliseconds for a file of gigabytes.
// Matroska's cues name keyframes only, and most other containers have no index: there every
// packet is read from end to end, without decoding, at the speed of the disk.
namespace brevolt {
namespace {

using Clock = std::chrono::steady_clock;

// A stream's end stays unknown below every timestamp.
constexpr std::int64_t Unknown = AV_NOPTS_VALUE;

// A scan that ends this much before the header's duration has met the end of a cut file.
constexpr double TruncationTolerance = 0.5;

// Sums and differences of a file's numbers, which may be anything: held at the ends of the range.
std::int64_t Plus(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}
std::int64_t Minus(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

struct Reading {
    MediaSource& source;
    Clock::time_point deadline;
    bool Late() const { return Clock::now() >= deadline; }
};

int ReadBytes(void* opaque, std::uint8_t* buffer, int size) {
    const auto& reading = *static_cast<Reading*>(opaque);
    if (reading.Late()) return AVERROR_EXIT;
    return reading.source.Read(buffer, size);
}

std::int64_t SeekBytes(void* opaque, std::int64_t offset, int whence) {
    const auto& reading = *static_cast<Reading*>(opaque);
    if (whence & AVSEEK_SIZE) return reading.source.Size();
    if (reading.Late()) return AVERROR_EXIT;
    return reading.source.Seek(offset, whence & ~AVSEEK_FORCE);
}

int Interrupted(void* opaque) { return static_cast<const Reading*>(opaque)->Late() ? 1 : 0; }

// Playlists and references to other files are not followed: the probe reads the one file given.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

struct FreeIo {
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CloseFormat {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct FreePacket {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// The packets of one stream, from the index or as read.
struct Tally {
    std::int64_t packets = 0;
    std::int64_t bytes = 0;
    std::int64_t first = Unknown;  // the earliest timestamp
    std::int64_t end = Unknown;    // the latest timestamp plus its packet's duration
    std::int64_t cutAt = Unknown;  // the first packet of the index beyond the end of the file
    std::vector<std::pair<std::int64_t, std::int64_t>> keyframes;  // timestamp, byte offset

    void Add(std::int64_t time, std::int64_t duration, std::int64_t size, std::int64_t offset,
             bool keyframe, bool video) {
        ++packets;
        bytes = Plus(bytes, std::max<std::int64_t>(size, 0));
        if (time == Unknown) return;
        first = first == Unknown ? time : std::min(first, time);
        end = std::max(end, Plus(time, std::max<std::int64_t>(duration, 0)));
        if (keyframe && video) keyframes.emplace_back(time, offset);
    }
};

bool IsAttachedPicture(const AVStream* stream) {
    return (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
}

AVMediaType TypeOf(const AVStream* stream) { return stream->codecpar->codec_type; }

// The streams whose facts the probe gives: video (not a cover picture), audio and subtitles.
bool Counted(const AVStream* stream) {
    const AVMediaType type = TypeOf(stream);
    return (type == AVMEDIA_TYPE_VIDEO && !IsAttachedPicture(stream)) ||
           type == AVMEDIA_TYPE_AUDIO || type == AVMEDIA_TYPE_SUBTITLE;
}

double Seconds(std::int64_t time, AVRational base) {
    return static_cast<double>(time) * av_q2d(base);
}

// Whether the header says what a stream holds. Elsewhere (MPEG program and transport streams, a
// bare MP3) the first packets are read, and decoded where FFmpeg must, to learn it.
bool HeaderIsEnough(const AVFormatContext* format) {
    if (format->nb_streams == 0 || (format->ctx_flags & AVFMTCTX_NOHEADER)) return false;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* p = format->streams[i]->codecpar;
        if (!Counted(format->streams[i])) continue;
        if (p->codec_id == AV_CODEC_ID_NONE) return false;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO && (p->width <= 0 || p->height <= 0)) return false;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO &&
            (p->sample_rate <= 0 || p->ch_layout.nb_channels <= 0))
            return false;
    }
    return true;
}

// Containers whose index lists every packet, once FFmpeg has read it on opening the file.
bool IndexListsEveryPacket(const AVFormatContext* format) {
    const std::string_view name = format->iformat->name;
    if (name != "avi" && !name.starts_with("mov,")) return false;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (Counted(format->streams[i]) &&
            avformat_index_get_entries_count(format->streams[i]) == 0)
            return false;
    return true;
}

void TallyIndex(AVFormatContext* format, std::vector<Tally>& tallies, std::int64_t fileSize) {
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVStream* stream = format->streams[i];
        if (!Counted(stream)) continue;
        const bool video = TypeOf(stream) == AVMEDIA_TYPE_VIDEO;
        const int count = avformat_index_get_entries_count(stream);
        // An entry has no duration of its own: it lasts to the next one, the last as long as
        // the one before it.
        std::int64_t lasting = 0;
        for (int k = 0; k < count; ++k) {
            const AVIndexEntry* entry = avformat_index_get_entry(stream, k);
            const std::int64_t time = entry->timestamp;
            if (entry->pos < 0 || Plus(entry->pos, entry->size) > fileSize) {
                tallies[i].cutAt = time;
                break;
            }
            if (k + 1 < count)
                lasting = Minus(avformat_index_get_entry(stream, k + 1)->timestamp, time);
            entry = avformat_index_get_entry(stream, k);
            tallies[i].Add(time, lasting, entry->size, entry->pos,
                           (entry->flags & AVINDEX_KEYFRAME) != 0, video);
        }
    }
}

// Reads every packet; returns FFmpeg's last answer, AVERROR_EOF at the end of a whole file.
int TallyPackets(AVFormatContext* format, std::vector<Tally>& tallies, const Reading& reading) {
    const std::unique_ptr<AVPacket, FreePacket> packet(av_packet_alloc());
    if (!packet) return AVERROR(ENOMEM);
    int answer = 0;
    while ((answer = av_read_frame(format, packet.get())) >= 0) {
        const auto index = static_cast<std::size_t>(packet->stream_index);
        // Containers without a header add their streams as they meet them.
        if (index >= tallies.size()) tallies.resize(index + 1);
        const AVStream* stream = format->streams[index];
        if (Counted(stream)) {
            const std::int64_t time = packet->pts != Unknown ? packet->pts : packet->dts;
            tallies[index].Add(time, packet->duration, packet->size, packet->pos,
                               (packet->flags & AV_PKT_FLAG_KEY) != 0,
                               TypeOf(stream) == AVMEDIA_TYPE_VIDEO);
        }
        av_packet_unref(packet.get());
        if (reading.Late()) return AVERROR_EXIT;
    }
    return answer;
}

// The frame rate the file gives its video, or the one its frames and duration make.
AVRational FrameRateOf(const AVStream* stream, std::int64_t frames, double seconds) {
    if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
        return stream->avg_frame_rate;
    if (stream->r_frame_rate.num > 0 && stream->r_frame_rate.den > 0) return stream->r_frame_rate;
    if (frames > 0 && seconds > 0) return av_d2q(static_cast<double>(frames) / seconds, 1001000);
    return {0, 1};
}

// A keyframe's frame number is its time at the frame rate from the stream's first frame: AVI's
// index leaves out the empty chunks of dropped frames, which still take their place in time.
void ListKeyframes(VideoFacts& video, const Tally& tally, AVRational base) {
    std::vector<std::pair<std::int64_t, std::int64_t>> keyframes = tally.keyframes;
    std::ranges::sort(keyframes);
    for (std::size_t i = 0; i < keyframes.size(); ++i) {
        const auto [time, offset] = keyframes[i];
        const double at = Seconds(Minus(time, tally.first), base) * video.frameRate;
        // A frame beyond any file's is a damaged timestamp: the keyframe is counted by its place.
        const std::int64_t frame = video.frameRate > 0 && std::isfinite(at) && std::abs(at) < 1e15
                                       ? std::llround(at)
                                       : static_cast<std::int64_t>(i);
        if (!video.keyframeFrames.empty() && frame <= video.keyframeFrames.back()) continue;
        video.keyframeFrames.push_back(frame);
        video.keyframeBytes.push_back(offset);
    }
}

// What the demuxer read from the header, before the first packets fill in what it lacks.
struct HeaderTimes {
    std::int64_t container = Unknown;  // AV_TIME_BASE units
    std::vector<std::int64_t> streams{};
};

HeaderTimes HeaderTimesOf(const AVFormatContext* format) {
    HeaderTimes times{.container = format->duration};
    for (unsigned i = 0; i < format->nb_streams; ++i)
        times.streams.push_back(format->streams[i]->duration);
    return times;
}

double HeaderSeconds(const HeaderTimes& header, const AVFormatContext* format, unsigned stream) {
    if (stream >= header.streams.size() || header.streams[stream] == Unknown) return 0;
    return std::max(0.0, Seconds(header.streams[stream], format->streams[stream]->time_base));
}

class Probe {
  public:
    Probe(AVFormatContext* format, const HeaderTimes& header, std::vector<Tally> tallies,
          bool indexed, bool brokeOff, std::int64_t size)
        : format_(format),
          header_(header),
          tallies_(std::move(tallies)),
          indexed_(indexed),
          brokeOff_(brokeOff) {
        facts_.size = size;
        tallies_.resize(format->nb_streams);
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (!Counted(format->streams[i])) continue;
            if (TypeOf(format->streams[i]) == AVMEDIA_TYPE_VIDEO && !video_) video_ = i;
            if (tallies_[i].first != Unknown) {
                const double start = Seconds(tallies_[i].first, Base(i));
                start_ = start_ ? std::min(*start_, start) : start;
            }
        }
    }

    ProbeResult Facts() {
        std::int64_t packets = 0;
        for (unsigned i = 0; i < format_->nb_streams; ++i)
            if (Counted(format_->streams[i])) packets += tallies_[i].packets;
        const double declared = Declared();
        if (packets == 0) {
            if (declared > 0)
                return ProbeFailure{.kind = ProbeFailureKind::NothingReadable,
                                    .truncation = {0, declared}};
            return ProbeFailure{.kind = ProbeFailureKind::NoDuration};
        }
        if (const double read = ReadSeconds(); declared > 0 && IsCut(read, declared))
            facts_.truncation = Truncation{read, declared};
        if (!Duration() || !std::isfinite(facts_.duration)) {
            // A cut file whose packets, what there are of them, last no time.
            if (facts_.truncation)
                return ProbeFailure{.kind = ProbeFailureKind::NothingReadable,
                                    .truncation = {0, declared}};
            return ProbeFailure{.kind = ProbeFailureKind::NoDuration};
        }
        if (video_) facts_.video = Video(*video_);
        for (unsigned i = 0; i < format_->nb_streams; ++i) {
            const AVStream* stream = format_->streams[i];
            if (TypeOf(stream) == AVMEDIA_TYPE_AUDIO) facts_.audio.push_back(Audio(i));
            if (TypeOf(stream) == AVMEDIA_TYPE_SUBTITLE)
                facts_.subtitles.push_back(
                    {avcodec_get_name(stream->codecpar->codec_id), tallies_[i].bytes});
            if (TypeOf(stream) == AVMEDIA_TYPE_ATTACHMENT)
                facts_.attachmentBytes += std::max(stream->codecpar->extradata_size, 0);
            if (IsAttachedPicture(stream)) facts_.attachmentBytes += stream->attached_pic.size;
        }
        return facts_;
    }

  private:
    AVRational Base(unsigned stream) const { return format_->streams[stream]->time_base; }

    // The seconds from the stream's first packet to the end of its last one.
    double SpanOf(unsigned stream) const {
        const Tally& t = tallies_[stream];
        return t.first == Unknown ? 0 : Seconds(Minus(t.end, t.first), Base(stream));
    }

    // The seconds from the first packet of all to the end of the stream's last one.
    double ReachOf(unsigned stream) const {
        const Tally& t = tallies_[stream];
        if (t.first == Unknown || !start_) return 0;
        return Seconds(t.end, Base(stream)) - *start_;
    }

    // How long the header says the file lasts: its video, else the container, else its longest
    // stream.
    double Declared() const {
        if (video_) {
            // AVI scales its video's duration down to the bytes of a cut file; its frame count
            // stays what the header says.
            const AVStream* stream = format_->streams[*video_];
            const AVRational rate = FrameRateOf(stream, 0, 0);
            const double counted = rate.num > 0 && stream->nb_frames > 0
                                       ? static_cast<double>(stream->nb_frames) / av_q2d(rate)
                                       : 0;
            const double seconds = std::max(HeaderSeconds(header_, format_, *video_), counted);
            if (seconds > 0) return seconds;
        }
        if (header_.container != Unknown && header_.container > 0)
            return static_cast<double>(header_.container) / AV_TIME_BASE;
        double longest = 0;
        for (unsigned i = 0; i < format_->nb_streams; ++i)
            if (Counted(format_->streams[i]))
                longest = std::max(longest, HeaderSeconds(header_, format_, i));
        return longest;
    }

    // How far the packets reach: in an index, to its first packet beyond the end of the file.
    // Subtitles count only in a file of nothing else: a cue read early lasts as long as it shows.
    double ReadSeconds() const {
        double read = 0;
        std::optional<double> cut;
        bool timed = false;
        for (unsigned i = 0; i < format_->nb_streams; ++i)
            timed = timed || (Counted(format_->streams[i]) &&
                              TypeOf(format_->streams[i]) != AVMEDIA_TYPE_SUBTITLE);
        for (unsigned i = 0; i < format_->nb_streams; ++i) {
            if (!Counted(format_->streams[i])) continue;
            if (!timed || TypeOf(format_->streams[i]) != AVMEDIA_TYPE_SUBTITLE)
                read = std::max(read, ReachOf(i));
            if (tallies_[i].cutAt != Unknown && start_) {
                const double at = Seconds(tallies_[i].cutAt, Base(i)) - *start_;
                cut = cut ? std::min(*cut, at) : at;
            }
        }
        return cut ? std::max(0.0, *cut) : read;
    }

    bool IsCut(double read, double declared) const {
        if (indexed_) {
            for (const Tally& t : tallies_)
                if (t.cutAt != Unknown) return true;
            return false;
        }
        // A scan that stopped on an error, or at the end of the bytes, short of the header's time.
        return read < declared - TruncationTolerance || (brokeOff_ && read < declared);
    }

    bool Duration() {
        if (facts_.truncation) {
            const double videoSpan = video_ ? SpanOf(*video_) : 0;
            facts_.duration = videoSpan > 0 ? videoSpan : facts_.truncation->readSeconds;
            facts_.durationFrom = videoSpan > 0 ? DurationSource::Video : DurationSource::Container;
            return facts_.duration > 0;
        }
        if (video_) {
            const double own = HeaderSeconds(header_, format_, *video_);
            // Matroska gives its tracks no duration: the packets read give the video's.
            const double seconds = own > 0 ? own : indexed_ ? 0 : SpanOf(*video_);
            if (seconds > 0) {
                facts_.duration = seconds;
                facts_.durationFrom = DurationSource::Video;
                return true;
            }
        }
        facts_.durationFrom = DurationSource::Container;
        for (const std::int64_t container : {header_.container, format_->duration})
            if (container != Unknown && container > 0) {
                facts_.duration = static_cast<double>(container) / AV_TIME_BASE;
                return true;
            }
        for (unsigned i = 0; i < format_->nb_streams; ++i)
            if (Counted(format_->streams[i]))
                facts_.duration =
                    std::max({facts_.duration, HeaderSeconds(header_, format_, i), SpanOf(i)});
        return facts_.duration > 0;
    }

    VideoFacts Video(unsigned index) const {
        const AVStream* stream = format_->streams[index];
        const Tally& tally = tallies_[index];
        VideoFacts v{.codec = avcodec_get_name(stream->codecpar->codec_id),
                     .width = stream->codecpar->width,
                     .height = stream->codecpar->height};
        v.frames = !facts_.truncation && stream->nb_frames > 0 ? stream->nb_frames : tally.packets;
        const AVRational rate = FrameRateOf(stream, v.frames, facts_.duration);
        v.frameRateNum = rate.num;
        v.frameRateDen = rate.den;
        v.frameRate = rate.num > 0 ? av_q2d(rate) : 0;
        ListKeyframes(v, tally, stream->time_base);
        return v;
    }

    AudioFacts Audio(unsigned index) const {
        const AVStream* stream = format_->streams[index];
        const AVCodecParameters* p = stream->codecpar;
        const Tally& tally = tallies_[index];
        AudioFacts a{.codec = avcodec_get_name(p->codec_id),
                     .channels = p->ch_layout.nb_channels,
                     .sampleRate = p->sample_rate,
                     .bytes = tally.bytes};
        if (p->bit_rate > 0) {
            a.bitrate = static_cast<double>(p->bit_rate);
        } else {
            // Measured over the stream's own time where it is known.
            const double own = HeaderSeconds(header_, format_, index);
            const double seconds = !facts_.truncation && own > 0 ? own
                                   : SpanOf(index) > 0           ? SpanOf(index)
                                                                 : facts_.duration;
            const double bitrate = static_cast<double>(tally.bytes) * 8 / seconds;
            a.bitrate = std::isfinite(bitrate) ? std::round(bitrate) : 0;
        }
        return a;
    }

    AVFormatContext* format_;
    const HeaderTimes& header_;
    std::vector<Tally> tallies_;
    bool indexed_;
    bool brokeOff_;
    std::optional<unsigned> video_;
    std::optional<double> start_;  // seconds of the first packet of all
    MediaFacts facts_;
};

ProbeFailure Failure(ProbeFailureKind kind) { return ProbeFailure{.kind = kind}; }

ProbeFailure FfmpegFailure(int answer) {
    char words[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(answer, words, sizeof words);
    return ProbeFailure{.kind = ProbeFailureKind::FfmpegError, .detail = words};
}

// The demuxers of media files, by FFmpeg's names. Those of playlists, lists of files, session
// descriptions, image sequences and network streams open other files or addresses: a file they
// would read is no media file.
constexpr const char* MediaDemuxers =
    "matroska,mov,avi,mpegts,mpeg,mp3,aac,ac3,eac3,dts,flac,ogg,wav,w64,asf,flv";

bool OutOfMemory(int answer) { return answer == AVERROR(ENOMEM); }

ProbeResult Read(MediaSource& file, const ProbeLimits& limits) {
    // FFmpeg's own messages would reach standard error beside ours.
    av_log_set_level(AV_LOG_QUIET);
    const MatroskaAttachments attachments = FindMatroskaAttachments(file);
    const auto masked = WithoutAttachments(file, attachments);
    MediaSource& source = *masked;
    Reading reading{source, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(limits.seconds))};
    const auto timedOut = [&] {
        return ProbeFailure{.kind = ProbeFailureKind::TimedOut, .seconds = limits.seconds};
    };
    if (source.Size() <= 0) return Failure(ProbeFailureKind::Empty);

    constexpr int BufferSize = 1 << 16;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(BufferSize));
    if (!buffer) return FfmpegFailure(AVERROR(ENOMEM));
    std::unique_ptr<AVIOContext, FreeIo> io(
        avio_alloc_context(buffer, BufferSize, 0, &reading, ReadBytes, nullptr, SeekBytes));
    if (!io) {
        av_free(buffer);
        return FfmpegFailure(AVERROR(ENOMEM));
    }
    AVFormatContext* opening = avformat_alloc_context();
    if (!opening) return FfmpegFailure(AVERROR(ENOMEM));
    opening->pb = io.get();
    opening->interrupt_callback = {Interrupted, &reading};
    opening->io_open = RefuseToOpen;
    // No protocol at all: the file is read through `io`, and nothing else is opened.
    opening->protocol_whitelist = av_strdup("");
    opening->format_whitelist = av_strdup(MediaDemuxers);
    if (!opening->protocol_whitelist || !opening->format_whitelist) {
        avformat_free_context(opening);
        return FfmpegFailure(AVERROR(ENOMEM));
    }
    // The bytes alone say what the file is, whatever its name.
    if (const int answer = avformat_open_input(&opening, "", nullptr, nullptr); answer < 0) {
        if (OutOfMemory(answer)) return FfmpegFailure(answer);
        return reading.Late() ? timedOut() : Failure(ProbeFailureKind::NotMedia);
    }
    const std::unique_ptr<AVFormatContext, CloseFormat> format(opening);

    const HeaderTimes header = HeaderTimesOf(format.get());
    if (!HeaderIsEnough(format.get())) {
        const int answer = avformat_find_stream_info(format.get(), nullptr);
        if (OutOfMemory(answer)) return FfmpegFailure(answer);
        if (answer < 0 && reading.Late()) return timedOut();
    }
    bool any = false;
    for (unsigned i = 0; i < format->nb_streams; ++i) any = any || Counted(format->streams[i]);
    if (!any && !(format->ctx_flags & AVFMTCTX_NOHEADER))
        return Failure(ProbeFailureKind::NoStreams);

    std::vector<Tally> tallies(format->nb_streams);
    const bool indexed = IndexListsEveryPacket(format.get());
    bool brokeOff = false;
    if (indexed) {
        TallyIndex(format.get(), tallies, source.Size());
    } else {
        const int answer = TallyPackets(format.get(), tallies, reading);
        if (answer == AVERROR_EXIT || reading.Late()) return timedOut();
        // Memory that ran out is no end of the file: what was read so far would be a smaller
        // answer than the file's.
        if (OutOfMemory(answer)) return FfmpegFailure(answer);
        brokeOff = answer != AVERROR_EOF;
    }
    any = false;
    for (unsigned i = 0; i < format->nb_streams; ++i) any = any || Counted(format->streams[i]);
    if (!any) return Failure(ProbeFailureKind::NoStreams);
    ProbeResult result =
        Probe(format.get(), header, std::move(tallies), indexed, brokeOff, source.Size()).Facts();
    if (auto* facts = std::get_if<MediaFacts>(&result)) facts->attachmentBytes += attachments.bytes;
    return result;
}

}  // namespace

ProbeResult ProbeFile(const std::string& path, const ProbeLimits& limits) {
    auto opened = OpenMediaFile(path);
    if (auto* failure = std::get_if<ProbeFailure>(&opened)) return *failure;
    return Read(*std::get<std::unique_ptr<MediaSource>>(opened), limits);
}

ProbeResult ProbeBytes(std::span<const std::uint8_t> bytes, const ProbeLimits& limits) {
    return Read(*MemorySource(bytes), limits);
}

}  // namespace brevolt
