// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/quick/LengthFields.h"

#include "numtext/FormatPattern.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/TextToNumber.h"

namespace brevolt {
namespace {

// A field given a text that a conversion wrote, which is always a number.
void Write(LengthField& field, std::string text, const Separators& separators) {
    // The value is read back from the text, so later conversions compute with what the field
    // shows, rounding included. It must be read before the text is moved away.
    field.value = TextToNumber(text, separators).value_or(0);
    field.text = std::move(text);
}

void WriteDuration(LengthFields& f, double seconds, const Separators& separators) {
    DurationTexts texts = DurationTextsOf(seconds, separators);
    Write(f.hours, std::move(texts.hours), separators);
    Write(f.minutes, std::move(texts.minutes), separators);
    Write(f.seconds, std::move(texts.seconds), separators);
}

}  // namespace

// Zero is handled apart because the # pattern writes no digit for it.
std::string MinutesText(double minutes, const Separators& separators) {
    if (minutes == 0) return "0";
    return FloorInt(minutes) == minutes ? FormatPattern(minutes, "#", separators)
                                        : FormatPattern(minutes, "#0.###", separators);
}

// f refers to the fields inside the chain, so each conversion sees what the one before wrote. The
// order of ops therefore matters.
LengthChain ConvertLength(std::span<const LengthOp> ops, LengthFields fields, double frameRate,
                          const Separators& separators) {
    LengthChain chain{.frameRate = frameRate, .fields = std::move(fields)};
    LengthFields& f = chain.fields;
    for (LengthOp op : ops) {
        LengthStep step{.op = op};
        switch (op) {
            case LengthOp::TimeToMinutes:
                step.joined = JoinMinutesWorking(f.hours.value, f.minutes.value, f.seconds.value);
                // Stores the unrounded sum, while the length field keeps three decimals. 20
                // seconds store 0.3333… but leave 0.333 in the field, from which MinutesToFrames
                // at 25 fps gets 499 frames, not 500.
                f.stored = step.joined.total;
                Write(f.length, MinutesText(step.joined.total, separators), separators);
                break;
            case LengthOp::MinutesToFrames:
                step.framed = WholeFramesWorking(f.length.value, frameRate);
                Write(f.frames, NumberText(step.framed.frames, separators), separators);
                // The stored length is worked back from the whole frames; the length field keeps
                // its text.
                step.counted = FramesLengthWorking(f.frames.value, frameRate);
                f.stored = step.counted.minutes;
                break;
            case LengthOp::FramesToTime:
                step.counted = FramesLengthWorking(f.frames.value, frameRate);
                f.stored = step.counted.minutes;
                step.seconds = step.counted.seconds;
                WriteDuration(f, step.seconds, separators);
                break;
            // Splits the length field and leaves the stored length alone, so in FromMinutes the
            // one from MinutesToFrames stands.
            case LengthOp::MinutesToTime:
                step.minutes = f.length.value;
                step.seconds = step.minutes * 60;
                WriteDuration(f, step.seconds, separators);
                break;
        }
        // Added after the switch, once the step is filled in; the parts its conversion does not
        // use stay at their defaults.
        chain.steps.push_back(step);
    }
    return chain;
}

}  // namespace brevolt
