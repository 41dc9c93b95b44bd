// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>

#include "ui/qt/ResultAccessible.h"

namespace brevolt {
namespace {

// The value a result label gives screen readers: the number its text begins with, read with the
// separators of the user's locale.
TEST(ResultValue, IsTheNumberTheTextBeginsWithInTheUsersSeparators) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* name;
        QLocale locale;
        QString text;
        QVariant value;
    };
    const Case cases[] = {
        {"a whole number", english, "1676", 1676.0},
        {"grouped", english, "1,676", 1676.0},
        {"a fraction with a leading zero", english, "06.01", 6.01},
        {"grouped with a decimal comma", german, "1.234,5", 1234.5},
        {"a fraction with a decimal comma", german, "06,01", 6.01},
        {"followed by a unit and words", english, "192kbps (Excellent)", 192.0},
        {"below zero", english, "-3", -3.0},
        {"a word", english, "Medium", QVariant()},
        {"nothing", english, "", QVariant()},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(LeadingValue(c.text), c.value) << c.name;
    }
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace brevolt
