// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "numtext/Separators.h"

namespace brevolt {

// What a box holds at most while it is typed into; brevolt-calc reads a time within them too.
inline constexpr double HoursLimit = 999;
inline constexpr double MinutesLimit = 99;
inline constexpr double SecondsLimit = 99.999;

// The hours, minutes and seconds boxes of a window that shows a length as a time: the guards of
// their keys, and the tidying, filling and carrying when one is entered or left. What the boxes
// then compute is the window's.
class TimeBoxes {
  public:
    // Whether the hours guard keeps a minus: a key's text before it is only cleaned, the text
    // after it is made positive.
    enum class Minus { Kept, Dropped };

    TimeBoxes(std::string& hours, std::string& minutes, std::string& seconds,
              const Separators& separators);

    // The guard of the box whose text this is: a window binds one handler to all three boxes.
    void Guard(const std::string& box, Minus minus);
    // Whole hours within their limit.
    void GuardHours(Minus minus);
    // Whole minutes within their limit, made positive.
    void GuardMinutes();
    // Seconds within their limit. Unlike hours and minutes, the seconds keep a minus: negative
    // seconds shorten the length.
    void GuardSeconds();
    // The seconds' limit alone, for text that arrived without a key.
    void LimitSeconds();
    // Hours and minutes as their whole numbers, the seconds as their number; with
    // `keepTypedSeconds`, seconds that are already a number stay as typed.
    void Tidy(bool keepTypedSeconds);
    // Tidies, fills the empty boxes with 0 and carries seconds and minutes above 60; `exempt`
    // (the text of the box the mouse went down in, or none) is neither filled nor carried from.
    void Normalize(const std::string* exempt);
    // The seconds as a box that was left shows them: two decimals.
    void ShowSeconds();

  private:
    double Value(const std::string& box) const;
    void CarryMinutes();

    std::string& hours_;
    std::string& minutes_;
    std::string& seconds_;
    const Separators& separators_;
};

}  // namespace brevolt
