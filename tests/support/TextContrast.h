// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace brevolt::test {

// How one text of a window reads, measured on the window's pixels as it draws them now: the
// contrast between the text's own colour (its pixel that stands out most) and its background (the
// colour most of its box shows), against the least it needs.
struct TextReading {
    QString control;  // the widget's name
    QString text;
    double contrast = 1;
    double least = 0;
    bool Readable() const { return contrast >= least; }
};

// Every caption, field text and picture of a shown window that the user can act on; a disabled
// control's text needs no contrast. Large text (18 points, or 14 points bold) needs the lower
// contrast WCAG allows it, a picture that of text.
std::vector<TextReading> ReadTexts(QWidget& window);

// One line for each text that does not read: its control, text, contrast and the least it needs.
QStringList Unreadable(const std::vector<TextReading>& readings);

}  // namespace brevolt::test
