// The size fields of the quick converter: GB, MB, KB and bytes recomputed from whichever is edited.
#include "calc/quick/QuickC.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"

namespace brevolt {

SizeUnit QuickC::UnitOf(const Control& field) const {
    if (&field == &B) return SizeUnit::B;
    if (&field == &KB) return SizeUnit::KB;
    if (&field == &MB) return SizeUnit::MB;
    return SizeUnit::GB;
}

void QuickC::FillSizeFields() {
    MB.Text = NumberText(settings.QuickSizeMB);
    GB.Text = NumberText(settings.QuickSizeMB / 1024);
    KB.Text = NumberText(ValueOf(MB) * 1024);
    B.Text = NumberText(ValueOf(KB) * 1024);
}

void QuickC::RecalcFromB() { RecalcSizes(B, {{{KB, B}, {MB, KB}, {GB, MB}}}); }

void QuickC::RecalcFromKB() { RecalcSizes(KB, {{{MB, KB}, {B, KB}, {GB, MB}}}); }

void QuickC::RecalcFromMB() { RecalcSizes(MB, {{{GB, MB}, {KB, MB}, {B, KB}}}); }

void QuickC::RecalcFromGB() { RecalcSizes(GB, {{{MB, GB}, {KB, MB}, {B, KB}}}); }

void QuickC::RecalcSizes(TextBox& source, const std::array<SizeStep, 3>& steps) {
    CleanNumberText(source);
    LimitAbove(source, SizeLimit(UnitOf(source)));
    if (!source.Text.empty()) {
        // Each step reads the text that the step before it has written. A size beyond the range
        // of a real is written as the largest one, never as infinity.
        for (const SizeStep& step : steps)
            step.to.Text =
                NumberText(ConvertSize(ValueOf(step.from), UnitOf(step.from), UnitOf(step.to)));
    } else {
        for (const SizeStep& step : steps) step.to.Text = "0";
        // An emptied MB reads 0 at once, so that the stored size is 0.
        if (&source == &MB) MB.Text = "0";
    }
    settings.QuickSizeMB = ValueOf(MB);
    if (!source.Text.empty()) TidySizeFields(source);
}

void QuickC::TidySizeFields(const Control& source) {
    for (TextBox* f : {&B, &KB, &MB, &GB}) {
        if (f == &source || f->Text.empty()) continue;
        if (ValueOf(*f) > 9999999999) f->Text = FormatPattern(ValueOf(*f), "#.#");
        const double v = ValueOf(*f);
        if (v == FloorInt(v)) f->Text = f == &B ? NumberText(FloorInt(v)) : FormatPattern(v, "#");
    }
}

void QuickC::SizeField_MouseDown(void (QuickC::*recalcFrom)()) {
    NormalizeQuickFields(nullptr);
    (this->*recalcFrom)();
}

}  // namespace brevolt
