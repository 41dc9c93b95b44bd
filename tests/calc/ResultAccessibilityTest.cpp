// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "RealCalculators.h"
#include "Timeouts.h"
#include "calc/Calculators.h"
#include "calc/audio/AudioCalc.h"
#include "calc/avisplit/AVISplit.h"
#include "calc/hdspace/HDCalc.h"
#include "calc/quick/QuickC.h"
#include "calc/video/BitrateCalc.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt {
namespace {

// While it lives, the binding is told, as Qt tells it, that a screen reader listens.
class ScreenReader {
  public:
    ScreenReader() { QAccessible::setActive(true); }
    // The flag belongs to the whole process, so clearing it as the scope ends keeps it from
    // reaching the next test, even when an assertion leaves early.
    ~ScreenReader() { QAccessible::setActive(false); }
    // A copy's destructor would switch accessibility off while the first object still lives.
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;
};

// The results of the calculators in real widgets, as screen readers read them.
class ResultAccessibility : public test::RealCalculators {
  protected:
    QAccessibleInterface* Accessible(const Control& control) {
        return QAccessible::queryAccessibleInterface(host.WidgetOf(control));
    }
    QString Description(const Control& control) {
        return Accessible(control)->text(QAccessible::Description);
    }
    static QString Working(const Control& result) {
        return QString::fromStdString(SheetText(result.Working()));
    }
};

TEST_F(ResultAccessibility, ResultsDescribeTheirWorkingOnceAScreenReaderListensAndAsTheyChange) {
    // The windows open before any reader exists, so switching accessibility on later has to reach
    // forms that are already showing.
    BitrateCalc& video = Open<BitrateCalc>();
    AudioCalc& audio = Open<AudioCalc>();
    AVISplit& split = Open<AVISplit>();
    QuickC& quick = Open<QuickC>();
    struct Case {
        const char* name;
        const Control& result;
        const Control& field;
        QString typed;
    };
    // Each typed value differs from the default enough to change its result: 2 GB, for example,
    // turns the 1024 in the MB box into 2048.
    const Case cases[] = {
        {"video bitrate", video.Result, video.MLength, "90"},
        {"audio bitrate", audio.Result, audio.Source, "500"},
        {"deletion table", split.SetF[0], split.Frames, "90000"},
        {"size in MB", quick.MB, quick.GB, "2"},
    };
    // Without a listener the working is not written at all.
    for (const Case& c : cases) EXPECT_EQ(Description(c.result), "") << c.name;

    ScreenReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = Description(c.result);
        EXPECT_FALSE(before.isEmpty());
        EXPECT_EQ(before, Working(c.result));
        Retype(c.field, c.typed);
        // Both checks are needed: the first catches a description that was not refreshed, the
        // second one that was refreshed with the wrong text.
        EXPECT_NE(Description(c.result), before);
        EXPECT_EQ(Description(c.result), Working(c.result));
    }
}

// Opened while a screen reader listens, every window describes its results from its first
// showing, not before it has loaded them.
TEST_F(ResultAccessibility, AWindowOpenedWhileAScreenReaderListensDescribesItsResultsAsItShows) {
    ScreenReader reader;
    AVISplit& split = Open<AVISplit>();
    QuickC& quick = Open<QuickC>();
    // The casts give the braced list a single element type, without which its type could not be
    // deduced.
    for (const Control* result :
         {static_cast<const Control*>(&split.SetF[0]), static_cast<const Control*>(&split.Size3),
          static_cast<const Control*>(&quick.MB)}) {
        EXPECT_FALSE(Description(*result).isEmpty()) << result->Name;
        EXPECT_EQ(Description(*result), Working(*result)) << result->Name;
    }
}

TEST_F(ResultAccessibility, AResultTheFormDescribesKeepsItsOwnWords) {
    BitrateCalc& video = Open<BitrateCalc>();
    HDCalc& hd = Open<HDCalc>();
    // The reader listens and both inputs then change, the two events that refresh a working
    // elsewhere; the words set by the form must survive them.
    ScreenReader reader;
    Retype(video.MLength, "90");
    Retype(hd.MLength, "90");
    EXPECT_EQ(Description(video.Qual), "Estimated Quality");
    EXPECT_EQ(Description(hd.Result), "Hard Disk Space Required (MB)");
}

// A result label carries the number it shows as a value, which is what a screen reader announces
// when it changes; a caption has none.
TEST_F(ResultAccessibility, AResultLabelTellsItsNumberAsItsValue) {
    HDCalc& hd = Open<HDCalc>();
    AudioCalc& audio = Open<AudioCalc>();
    // A label without a value interface gives an invalid QVariant, which keeps "no number" apart
    // from a number of 0.
    const auto value = [this](const Control& label) {
        QAccessibleValueInterface* number = Accessible(label)->valueInterface();
        return number ? number->currentValue() : QVariant();
    };
    // The same interface is read again after the inputs change, so it must follow the label and
    // not hold the text it began with.
    QAccessibleInterface* total = Accessible(hd.Result);
    EXPECT_EQ(total->role(), QAccessible::StaticText);
    EXPECT_EQ(total->text(QAccessible::Name), "1676");
    EXPECT_EQ(value(hd.Result), QVariant(1676.0));
    EXPECT_EQ(value(audio.Qual), QVariant(128.0));
    EXPECT_FALSE(value(hd.ResultCaption).isValid());

    // The second video option makes the size in Video2 count: 600 MB plus 1,009.37 MB of audio is
    // 1,609.37, shown as 1609. The 500 MB source leaves 150 MB for audio, 204.8 kbps over 100
    // minutes, for which 192 is suggested.
    Choose(hd.Video[1]);
    Retype(hd.Video2, "600");
    Retype(audio.Source, "500");
    EXPECT_EQ(total->text(QAccessible::Name), "1609");
    EXPECT_EQ(value(hd.Result), QVariant(1609.0));
    EXPECT_EQ(value(audio.Qual), QVariant(192.0));
}

}  // namespace
}  // namespace brevolt
