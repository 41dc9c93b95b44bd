// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Calculator.h"

#include <cmath>

#include "calc/quick/SizeUnits.h"
#include "numtext/FieldGuards.h"
#include "numtext/FormatPattern.h"
#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"
#include "numtext/TextToNumber.h"
#include "text/Tr.h"

namespace brevolt {

Calculator::Calculator(WindowRegistry& registry, Settings& record, const Separators& regional,
                       const char* textContext, std::string caption, int width, int height)
    : Form(registry, textContext, std::move(caption), width, height),
      settings(record),
      separators(regional) {
    look.closedByKeys = true;
}

void Calculator::CleanNumberText(Control& field) const {
    // The namespace is needed in these wrappers: the member hides the free function, and an
    // unqualified call would find only the member.
    brevolt::CleanNumberText(field.Text, separators);
}

void Calculator::AbsNumberText(Control& field) const {
    brevolt::AbsNumberText(field.Text, separators);
}

void Calculator::LimitNumberText(Control& field, double limit) const {
    brevolt::LimitNumberText(field.Text, limit, separators);
}

void Calculator::LimitNumberTextAbove(Control& field, double limit) const {
    brevolt::LimitNumberTextAbove(field.Text, limit, separators);
}

void Calculator::WholeNumberText(Control& field) const {
    brevolt::WholeNumberText(field.Text, separators);
}

double Calculator::LeadingNumber(const Control& field) const {
    return brevolt::LeadingNumber(field.Text, separators);
}

bool Calculator::IsNumberText(const Control& field) const {
    return brevolt::IsNumberText(field.Text, separators);
}

std::string Calculator::NumberText(double value) const {
    return brevolt::NumberText(value, separators);
}

std::string Calculator::FormatPattern(double value, std::string_view pattern) const {
    return brevolt::FormatPattern(value, pattern, separators);
}

double Calculator::Value(const Control& field, double fill) const {
    return TextToNumber(field.Text, separators).value_or(fill);
}

double Calculator::ValueOf(const Control& field) const {
    // A text that does not convert as a whole still counts for the number it starts with.
    return Value(field, LeadingNumber(field));
}

void Calculator::FillZeroMovieLength() {
    // Only an exact 0 is replaced; a negative length stays as it is.
    if (settings.MovieLength == 0) settings.MovieLength = 1;
}

void Calculator::LookOfInterleaving(Label& caption, Label& indicator) {
    caption.look.bordered = true;
    caption.look.align = Align::Center;
    indicator.look.align = Align::Center;
    indicator.look.bold = true;
    indicator.look.color = Rgb{255, 255, 255};
    indicator.look.background = Rgb{0, 0, 0};
    indicator.AccessibleDescription = "Interleaving";
}

void Calculator::EnterFileLength(Control& minutes, const MediaFacts& file,
                                 std::vector<std::string>& notes) {
    if (file.duration > 0)
        EnterText(minutes, DecimalsText(file.duration / 60, 5));
    else
        notes.push_back(
            Tr("Calculator", "The file has no length: the movie length stays as it is."));
}

std::string Calculator::FileMegabytesText(std::int64_t bytes) const {
    return DecimalsText(ConvertSize(static_cast<double>(bytes), SizeUnit::B, SizeUnit::MB), 3);
}

std::string Calculator::DecimalsText(double value, int decimals) const {
    const double scale = std::pow(10.0, decimals);
    // Rounds by scaling: with 3 decimals, 1.23456 becomes 1234.56, then 1235, then 1.235. Halves
    // go away from zero.
    return NumberText(std::round(value * scale) / scale);
}

}  // namespace brevolt
