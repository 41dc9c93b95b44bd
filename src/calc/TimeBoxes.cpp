// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/TimeBoxes.h"

#include <cmath>

#include "numtext/FieldGuards.h"
#include "numtext/FormatPattern.h"
#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "numtext/TextToNumber.h"

namespace brevolt {

// Edits the texts of three boxes in place. The object holds references to the caller's strings and
// separators, so those must outlive it. While a box is typed into, a guard cleans and limits its
// text; when it is entered or left, Normalize tidies, fills and carries from seconds to minutes to
// hours.
TimeBoxes::TimeBoxes(std::string& hours, std::string& minutes, std::string& seconds,
                     const Separators& separators)
    : hours_(hours), minutes_(minutes), seconds_(seconds), separators_(separators) {}

double TimeBoxes::Value(const std::string& box) const {
    // A box holding no number (a paste not cleaned yet) reads as its leading number, 0 when empty.
    return TextToNumber(box, separators_).value_or(LeadingNumber(box, separators_));
}

// The box is recognised by its address, not its contents: a copy of the text matches no branch and
// nothing happens.
void TimeBoxes::Guard(const std::string& box, Minus minus) {
    if (&box == &hours_) {
        GuardHours(minus);
    } else if (&box == &minutes_) {
        GuardMinutes();
    } else if (&box == &seconds_) {
        GuardSeconds();
    }
}

void TimeBoxes::GuardHours(Minus minus) {
    // Cleaning comes first, so that the steps after it work on a number's text.
    CleanNumberText(hours_, separators_);
    if (minus == Minus::Dropped) AbsNumberText(hours_, separators_);
    LimitNumberText(hours_, HoursLimit, separators_);
    WholeNumberText(hours_, separators_);
}

void TimeBoxes::GuardMinutes() {
    CleanNumberText(minutes_, separators_);
    // The value is floored before its sign is dropped, so -1.5 becomes 2. An empty box stays
    // empty, which lets the user clear it and type anew.
    if (!minutes_.empty()) minutes_ = NumberText(std::fabs(FloorInt(Value(minutes_))), separators_);
    LimitNumberText(minutes_, MinutesLimit, separators_);
    WholeNumberText(minutes_, separators_);
}

void TimeBoxes::GuardSeconds() {
    CleanNumberText(seconds_, separators_);
    LimitSeconds();
}

void TimeBoxes::LimitSeconds() { LimitNumberTextAbove(seconds_, SecondsLimit, separators_); }

void TimeBoxes::Tidy(bool keepTypedSeconds) {
    // Empty boxes are left empty here; filling them is up to Normalize.
    for (std::string* box : {&hours_, &minutes_})
        if (!box->empty())
            *box = NumberText(FloorInt(LeadingNumber(*box, separators_)), separators_);
    if (!seconds_.empty() && !(keepTypedSeconds && IsNumberText(seconds_, separators_)))
        seconds_ = NumberText(LeadingNumber(seconds_, separators_), separators_);
}

void TimeBoxes::CarryMinutes() {
    if (Value(minutes_) > 60) {
        // Pasted minutes beyond 32 bits carry the most that fits.
        const std::int32_t n = NearestInt32(Value(minutes_));
        // 135 minutes add 2 to the hours and leave 15. Exactly 60 is not carried.
        hours_ = NumberText(Value(hours_) + n / 60, separators_);
        minutes_ = IntegerText(n % 60);
    }
}

void TimeBoxes::Normalize(const std::string* exempt) {
    Tidy(false);
    if (exempt != &hours_ && hours_.empty()) hours_ = "0";
    if (exempt != &minutes_) {
        if (minutes_.empty()) minutes_ = "0";
        CarryMinutes();
    }
    // Seconds come after minutes because their carry can push the minutes above 60 again.
    if (exempt != &seconds_) {
        if (seconds_.empty()) seconds_ = "0";
        if (Value(seconds_) > 60) {
            // Rounded to whole seconds: the fraction of a second is dropped.
            const std::int32_t n = NearestInt32(Value(seconds_));
            minutes_ = NumberText(Value(minutes_) + n / 60, separators_);
            seconds_ = IntegerText(n % 60);
            // With 3725 seconds and 0 minutes, the minutes become 62 and the seconds 5; this
            // second carry turns the 62 into 1 hour and 2 minutes.
            CarryMinutes();
        }
    }
}

void TimeBoxes::ShowSeconds() { seconds_ = FormatPattern(Value(seconds_), "00.00", separators_); }

}  // namespace brevolt
