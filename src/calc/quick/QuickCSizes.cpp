// SPDX-License-Identifier: GPL-3.0-or-later
// The size fields of the quick converter: GB, MB, KB and bytes recomputed from whichever is edited.
#include "calc/quick/QuickC.h"
#include "calc/quick/SizeFields.h"
#include "calc/quick/SizeSheet.h"
#include "numtext/NumberText.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {

// Keeps the four size fields in step. An edit passes through RecalcSizes: the source text is
// cleaned and limited, SizeFieldsFrom computes the other three, their texts are written, the MB
// are stored in the settings and the computed texts are tidied last. The chain of steps stays in
// sizeWorking_ for SizeWorking to explain, and is dropped when the source is empty. UnitOf and
// FieldOf translate between a control and its unit; UnitOf takes any control other than B, KB and
// MB for GB, so it must be given a size field.
SizeUnit QuickC::UnitOf(const Control& field) const {
    if (&field == &B) return SizeUnit::B;
    if (&field == &KB) return SizeUnit::KB;
    if (&field == &MB) return SizeUnit::MB;
    return SizeUnit::GB;
}

TextBox& QuickC::FieldOf(SizeUnit unit) {
    switch (unit) {
        case SizeUnit::B:
            return B;
        case SizeUnit::KB:
            return KB;
        case SizeUnit::MB:
            return MB;
        case SizeUnit::GB:
            break;
    }
    return GB;
}

void QuickC::FillSizeFields() {
    MB.Text = NumberText(settings.QuickSizeMB);
    // The gigabytes from the record itself, the kilobytes and bytes each from the text before it.
    SizeChain& chain =
        sizeWorking_.emplace(SizeChain{.source = SizeUnit::MB, .value = settings.QuickSizeMB});
    chain.steps[0] = SizeStepOf(SizeUnit::GB, SizeUnit::MB, settings.QuickSizeMB, separators);
    GB.Text = chain.steps[0].text;
    chain.steps[1] = SizeStepOf(SizeUnit::KB, SizeUnit::MB, ValueOf(MB), separators);
    KB.Text = chain.steps[1].text;
    chain.steps[2] = SizeStepOf(SizeUnit::B, SizeUnit::KB, ValueOf(KB), separators);
    B.Text = chain.steps[2].text;
}

void QuickC::RecalcFromB() { RecalcSizes(B); }

void QuickC::RecalcFromKB() { RecalcSizes(KB); }

void QuickC::RecalcFromMB() { RecalcSizes(MB); }

void QuickC::RecalcFromGB() { RecalcSizes(GB); }

// With 4.7 in GB the steps write 4812.8 MB, 4928307.2 KB and 5046586572.8 B, and 4812.8 is stored.
void QuickC::RecalcSizes(TextBox& source) {
    CleanNumberText(source);
    // The limit depends on the unit, so that each field allows about the same number of bytes.
    LimitNumberTextAbove(source, SizeLimit(UnitOf(source)));
    if (!source.Text.empty()) {
        sizeWorking_ = SizeFieldsFrom(ValueOf(source), UnitOf(source), separators);
        for (const SizeStep& step : sizeWorking_->steps) FieldOf(step.to).Text = step.text;
    } else {
        sizeWorking_.reset();
        for (TextBox* field : {&B, &KB, &MB, &GB})
            if (field != &source) field->Text = "0";
        // An emptied MB reads 0 at once, so that the stored size is 0.
        if (&source == &MB) MB.Text = "0";
    }
    // Read before the tidy, which cuts a text above 9999999999 to one decimal and would take that
    // precision from the stored size.
    settings.QuickSizeMB = ValueOf(MB);
    if (!source.Text.empty()) TidySizeFields(source);
}

void QuickC::TidySizeFields(const Control& source) {
    for (TextBox* f : {&B, &KB, &MB, &GB})
        if (f != &source) f->Text = TidySizeText(f->Text, UnitOf(*f), separators);
}

WorkingSheet QuickC::SizeWorking() const {
    if (!sizeWorking_)
        return UncomputedSheet(SizeSheetTitle(), Tr("QuickC",
                                                    "A size field was emptied: the others show 0 "
                                                    "until a size is typed."));
    // The texts must come in the order GB, MB, KB, B, which SizeSheet reads by position.
    return SizeSheet(*sizeWorking_, {GB.Text, MB.Text, KB.Text, B.Text}, separators);
}

// Normalizing first turns an emptied group into zeros, so the recalculation that follows starts
// from a number and has a chain to explain.
void QuickC::SizeField_MouseDown(void (QuickC::*recalcFrom)()) {
    NormalizeQuickFields(nullptr);
    (this->*recalcFrom)();
}

}  // namespace brevolt
