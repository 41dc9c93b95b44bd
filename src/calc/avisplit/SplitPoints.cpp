// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/avisplit/SplitPoints.h"

#include <cmath>
#include <limits>

#include "numtext/Finite.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"

namespace brevolt {
namespace {

// The rows of the table around one cut: the copy before the cut deletes from it to the end, the
// copy after it deletes from the start to the frame before it.
void AddCut(std::vector<std::optional<double>>& entries, double cut, double frames) {
    for (double entry : {cut, frames, 0.0, cut - 1})
        entries.push_back(entry < 0 ? std::nullopt : std::optional<double>(entry));
}

SegmentSteps Segment(double frames, double askedMB, const SplitInputs& in) {
    // Compared as products, so that a segment of exactly its share is not larger by a rounding.
    return {.frames = frames,
            .mb = Finite(frames / in.frames * in.aviSize),
            .askedMB = askedMB,
            .larger = frames * in.aviSize > askedMB * in.frames};
}

}  // namespace

KeyframeSpacingSteps KeyframeSpacingWorking(double frameRate, double interval) {
    KeyframeSpacingSteps s{.frameRate = frameRate, .interval = interval};
    // Halves away from zero, as the whole-number pattern rounds a rate.
    s.wholeRate = std::round(frameRate);
    s.spacing = FloorInt(s.wholeRate * interval);
    return s;
}

KeyframeCutSteps KeyframeCutWorking(double frames, double size, double aviSize, double spacing) {
    KeyframeCutSteps s{.frames = frames, .size = size, .aviSize = aviSize, .spacing = spacing};
    s.reached = FloorInt(frames * size / aviSize);
    s.keyframes = FloorInt(s.reached / spacing);
    s.cut = Finite(spacing * s.keyframes);
    return s;
}

std::optional<std::int32_t> KeyframeCount(std::int32_t frames, std::int32_t spacing) {
    if (spacing == 0) return std::nullopt;
    // In 64 bits, so that the one quotient beyond the range (-2^31 by -1) is caught, not undefined.
    const std::int64_t count = std::int64_t{frames} / spacing;
    if (count > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(count);
}

std::optional<std::int32_t> KeyframeCountOf(double frames, double spacing) {
    const auto wholeFrames = RoundHalfEven(frames, IntWidth::Bits32);
    const auto wholeSpacing = RoundHalfEven(spacing, IntWidth::Bits32);
    if (!wholeFrames || !wholeSpacing) return std::nullopt;
    return KeyframeCount(*wholeFrames, *wholeSpacing);
}

SplitTable SplitWorking(const SplitInputs& in) {
    SplitTable t{.inputs = in};
    const std::size_t count = in.three ? 8 : 4;
    // Two segments count the first by its value; three count both by their leading values.
    t.used = in.three ? in.size1Leading + in.size2Leading : in.size1;
    const double usedLeading = in.three ? t.used : in.size1Leading;
    t.left = in.aviSize - t.used;
    if (t.left < 0 || usedLeading > in.aviSizeLeading) {
        t.leftShown = !(t.left < 0);
        t.refusal = SplitRefusal::SegmentsTooLarge;
    } else if (in.aviSize == 0) {
        t.leftShown = false;
        t.refusal = SplitRefusal::AviHasNoSize;
    }
    if (t.refusal != SplitRefusal::None) {
        t.entries.assign(count, std::nullopt);
        return t;
    }
    t.first = KeyframeCutWorking(in.frames, in.size1, in.aviSize, in.spacing);
    AddCut(t.entries, t.first.cut, in.frames);
    double lastStart = t.first.cut;
    if (in.three) {
        t.second = KeyframeCutWorking(in.frames, in.size2, in.aviSize, in.spacing);
        t.secondCut = t.first.cut + t.second.cut;
        AddCut(t.entries, t.secondCut, in.frames);
        lastStart = t.secondCut;
    }
    if (in.frames > 0) {
        t.segments.push_back(Segment(t.first.cut, in.size1, in));
        if (in.three) t.segments.push_back(Segment(t.second.cut, in.size2, in));
        t.segments.push_back(Segment(in.frames - lastStart, t.left, in));
    }
    return t;
}

std::optional<EmptySegment> EmptySegmentOf(const SplitTable& t) {
    if (t.refusal != SplitRefusal::None) return std::nullopt;
    // Each segment runs from the cut before it to the cut after it, the first from frame 0 and
    // the last to the end.
    std::vector<double> bounds = {0, t.first.cut};
    if (t.inputs.three) bounds.push_back(t.secondCut);
    bounds.push_back(t.inputs.frames);
    for (std::size_t i = 1; i < bounds.size(); ++i)
        if (bounds[i] <= bounds[i - 1]) return EmptySegment{static_cast<int>(i), bounds[i - 1]};
    return std::nullopt;
}

std::vector<std::string> SplitEntryTexts(const SplitTable& table, const std::string& framesText,
                                         const Separators& separators) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const std::optional<double>& entry = table.entries[i];
        const bool endOfSecondRange = i % 4 == 1;
        texts.push_back(!entry             ? ""
                        : endOfSecondRange ? framesText
                                           : NumberText(*entry, separators));
    }
    return texts;
}

}  // namespace brevolt
