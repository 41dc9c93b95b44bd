// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/MediaJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <limits>

#include "media/MediaJsonKeys.h"

namespace brevolt {
namespace {

// The largest count a JSON number holds exactly.
constexpr double LargestCount = 9007199254740992.0;

// Reads the values of one answer; the first value that is not what the answer holds there spoils
// the whole answer. A key the answer may leave out reads as nothing.
class AnswerReader {
  public:
    // Once false it is never set back. Reading goes on with zeros and empty values, and
    // ReadMediaJson tests it once at the end.
    bool ok = true;

    // An absent key and a null both count as left out, giving 0, which spoils the answer only
    // where the value is required. A caller cannot tell an optional value left out from a stated
    // 0.
    double Real(const QJsonObject& object, const char* key, bool required) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) return Missing(required);
        const double number = value.toDouble(-1);
        if (!value.isDouble() || !std::isfinite(number) || number < 0) return Spoilt();
        return number;
    }

    std::int64_t Count(const QJsonValue& value, bool required) {
        if (value.isUndefined() || value.isNull())
            return static_cast<std::int64_t>(Missing(required));
        const double number = value.toDouble(-1);
        // The range is checked before the cast, since converting a double that does not fit the
        // integer is undefined. 3 passes; 3.5, -1 and "3" spoil the answer.
        if (!value.isDouble() || number < 0 || number > LargestCount ||
            std::floor(number) != number)
            return static_cast<std::int64_t>(Spoilt());
        return static_cast<std::int64_t>(number);
    }
    std::int64_t Count(const QJsonObject& object, const char* key, bool required) {
        return Count(object.value(QLatin1String(key)), required);
    }

    // A count that fits an int: a picture's width, a track's channels.
    int SmallCount(const QJsonObject& object, const char* key) {
        const std::int64_t count = Count(object, key, false);
        // 2147483647 passes and 2147483648 spoils the answer, rather than being cut down to
        // another number.
        if (count > std::numeric_limits<int>::max()) return static_cast<int>(Spoilt());
        return static_cast<int>(count);
    }

    std::string Text(const QJsonObject& object, const char* key) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) return {};
        // Text of another type spoils the answer and reads as empty; text left out is empty
        // without spoiling it.
        if (!value.isString()) Spoilt();
        return value.toString().toStdString();
    }

    QJsonArray Array(const QJsonObject& object, const char* key, bool required) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            Missing(required);
            return {};
        }
        // What is not an array converts to an empty one, so the callers' loops simply do not run.
        if (!value.isArray()) Spoilt();
        return value.toArray();
    }

    // Each item of the array must be an object.
    std::vector<QJsonObject> Objects(const QJsonObject& object, const char* key, bool required) {
        std::vector<QJsonObject> objects;
        for (const QJsonValue& item : Array(object, key, required)) {
            if (!item.isObject()) Spoilt();
            // An item of the wrong type is still added, as an empty object; the answer is already
            // spoilt, so what is read from it is dropped.
            objects.push_back(item.toObject());
        }
        return objects;
    }

    std::vector<std::int64_t> Counts(const QJsonObject& object, const char* key) {
        std::vector<std::int64_t> counts;
        for (const QJsonValue& item : Array(object, key, false))
            counts.push_back(Count(item, true));
        return counts;
    }

  private:
    double Missing(bool required) {
        if (required) ok = false;
        return 0;
    }
    double Spoilt() {
        ok = false;
        return 0;
    }
};

// "24000/1001" as its two whole numbers; a rate the answer leaves out stays 0/1.
void ReadRational(AnswerReader& read, const std::string& text, VideoFacts& video) {
    // Empty text is also what Text gives for a key left out, so both leave the defaults alone.
    if (text.empty()) return;
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char('/'));
    bool numerator = false;
    bool denominator = false;
    if (parts.size() == 2) {
        video.frameRateNum = parts[0].toLongLong(&numerator);
        video.frameRateDen = parts[1].toLongLong(&denominator);
    }
    // "25" has one part, so neither flag is set and the answer is spoilt; so it is by "30/0",
    // whose denominator must be above zero. "0/1" passes.
    if (!numerator || !denominator || video.frameRateNum < 0 || video.frameRateDen <= 0)
        read.ok = false;
}

VideoFacts ReadVideo(AnswerReader& read, const QJsonObject& video) {
    VideoFacts v{.codec = read.Text(video, MediaJsonKey::Codec),
                 .width = read.SmallCount(video, MediaJsonKey::Width),
                 .height = read.SmallCount(video, MediaJsonKey::Height),
                 .frameRate = read.Real(video, MediaJsonKey::FrameRate, true),
                 .frames = read.Count(video, MediaJsonKey::Frames, true),
                 .keyframeFrames = read.Counts(video, MediaJsonKey::KeyframeFrames),
                 .keyframeBytes = read.Counts(video, MediaJsonKey::KeyframeBytes)};
    ReadRational(read, read.Text(video, MediaJsonKey::FrameRateRational), v);
    // The count of the lists, which the lists themselves give.
    read.Count(video, MediaJsonKey::Keyframes, false);
    if (v.keyframeFrames.size() != v.keyframeBytes.size()) read.ok = false;
    return v;
}

}  // namespace

std::optional<MediaFacts> ReadMediaJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject answer = document.object();
    AnswerReader read;
    MediaFacts facts{.size = read.Count(answer, MediaJsonKey::Size, true),
                     .duration = read.Real(answer, MediaJsonKey::Duration, true),
                     .durationFrom = read.Text(answer, MediaJsonKey::DurationFrom) == "video"
                                         ? DurationSource::Video
                                         : DurationSource::Container,
                     .attachmentBytes = read.Count(answer, MediaJsonKey::Attachments, false)};
    const QJsonValue video = answer.value(QLatin1String(MediaJsonKey::Video));
    if (video.isObject())
        facts.video = ReadVideo(read, video.toObject());
    else if (!video.isNull())
        read.ok = false;
    for (const QJsonObject& track : read.Objects(answer, MediaJsonKey::Audio, true))
        facts.audio.push_back({.codec = read.Text(track, MediaJsonKey::Codec),
                               .channels = read.SmallCount(track, MediaJsonKey::Channels),
                               .sampleRate = read.SmallCount(track, MediaJsonKey::SampleRate),
                               .bitrate = read.Real(track, MediaJsonKey::Bitrate, false),
                               .bytes = read.Count(track, MediaJsonKey::Bytes, false)});
    for (const QJsonObject& track : read.Objects(answer, MediaJsonKey::Subtitles, false))
        facts.subtitles.push_back({.codec = read.Text(track, MediaJsonKey::Codec),
                                   .bytes = read.Count(track, MediaJsonKey::Bytes, false)});
    if (!read.ok) return std::nullopt;
    return facts;
}

}  // namespace brevolt
