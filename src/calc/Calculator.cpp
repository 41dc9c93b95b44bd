#include "calc/Calculator.h"

#include "numtext/FieldGuards.h"
#include "numtext/FormatPattern.h"
#include "numtext/LeadingNumber.h"
#include "numtext/NumberText.h"
#include "numtext/TextToNumber.h"

namespace brevolt {

Calculator::Calculator(WindowRegistry& registry, Settings& record, const Separators& regional,
                       std::string caption, int width, int height)
    : Form(registry, std::move(caption), width, height), settings(record), separators(regional) {
    look.closedByKeys = true;
}

void Calculator::CleanNumberText(Control& field) const {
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
    return Value(field, LeadingNumber(field));
}

void Calculator::FillZeroMovieLength() {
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

}  // namespace brevolt
