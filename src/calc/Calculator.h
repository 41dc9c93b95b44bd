// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "numtext/Separators.h"
#include "settings/Settings.h"
#include "ui/Form.h"

namespace brevolt {

// Base of the calculator windows: the settings record, the user's regional separators, and the
// number helpers applied to a field's text.
class Calculator : public Form {
  public:
    Calculator(WindowRegistry& registry, Settings& record, const Separators& regional,
               const char* textContext, std::string caption, int width, int height);

  protected:
    void CleanNumberText(Control& field) const;
    void AbsNumberText(Control& field) const;
    void LimitNumberText(Control& field, double limit) const;
    void LimitNumberTextAbove(Control& field, double limit) const;
    void WholeNumberText(Control& field) const;
    double LeadingNumber(const Control& field) const;
    bool IsNumberText(const Control& field) const;
    std::string NumberText(double value) const;
    std::string FormatPattern(double value, std::string_view pattern) const;
    // The field's strict value, or `fill` when its text is empty or not a number (text that
    // arrived without a key, such as a paste, has not been cleaned yet).
    double Value(const Control& field, double fill) const;
    // The field's strict value. A text that is empty or not a number (a paste not yet cleaned,
    // a box emptied before another one recomputes) reads as its leading number, 0 when empty,
    // so that no handler stops on it.
    double ValueOf(const Control& field) const;
    // For Load: a stored movie length of 0 becomes 1 minute, which a window can compute over.
    void FillZeroMovieLength();
    // The Interleaving caption in its box, and its indicator white bold on black below it.
    static void LookOfInterleaving(Label& caption, Label& indicator);

    // The value rounded to at most `decimals` places, as NumberText writes it.
    std::string DecimalsText(double value, int decimals) const;
    // A media file's length entered into a field of minutes, with five decimals at most, which
    // keep the hundredths of a second that time boxes show; a file without a length leaves the
    // field as it is and says so in `notes`.
    void EnterFileLength(Control& minutes, const MediaFacts& file, std::vector<std::string>& notes);
    // A media file's size in MB (1,048,576 bytes), with three decimals at most.
    std::string FileMegabytesText(std::int64_t bytes) const;

    Settings& settings;
    const Separators& separators;
};

}  // namespace brevolt
