// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "UsingCatalogue.h"
#include "ui/Form.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

namespace brevolt::test {
namespace {

// A window whose texts the fixture catalogue translates, keyed by this class and each control.
class Greeting : public Form {
  public:
    // Where the catalogue files its texts.
    static constexpr const char* Context = "Greeting";
    explicit Greeting(WindowRegistry& registry)
        : Form(registry, Context, "Greeting window", 4000, 2000) {
        Length.ToolTip = "The length of the movie";
        Length.Label = &LengthCaption;
    }
    Frame OpenFrame{*this, "OpenFrame", {60, 60, 3800, 1800}, "Open"};
    Label LengthCaption{
        *this, "LengthCaption", {120, 300, 1600, 300}, "Length (min) :", &OpenFrame};
    // A field holds the user's value, even where it reads like a caption.
    TextBox Length{*this, "Length", {1800, 300, 900, 300}, "Open", &OpenFrame};
    Button OpenButton{*this, "OpenButton", {120, 900, 1600, 360}, "Open", &OpenFrame};
    Label Untranslated{
        *this, "Untranslated", {120, 1400, 1600, 300}, "Kept as written", &OpenFrame};
};

TEST(FormText, AWindowShowsWhatTheCatalogueGivesForEachOfItsControls) {
    const UsingCatalogue german(UsingCatalogue::File{BREVOLT_FIXTURE_QM});
    QtWindowHost host;
    WindowRegistry windows{host};
    host.Attach(windows);
    windows.Register<Greeting>([&] { return std::make_unique<Greeting>(windows); });
    windows.Show<Greeting>();
    const Greeting& form = *windows.Find<Greeting>();
    const auto widget = [&](const Control& control) { return host.WidgetOf(control); };

    EXPECT_EQ(host.WindowOf(form)->windowTitle(), "Begrüßungsfenster");
    EXPECT_EQ(qobject_cast<QLabel*>(widget(form.LengthCaption))->text(), "Länge (Min.) :");
    // One English text, translated for each control apart.
    EXPECT_EQ(qobject_cast<QPushButton*>(widget(form.OpenButton))->text(), "Öffnen");
    EXPECT_EQ(qobject_cast<QGroupBox*>(widget(form.OpenFrame))->title(), "Offen");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(form.Length))->text(), "Open");
    EXPECT_EQ(widget(form.Length)->accessibleName(), "Länge (Min.)");
    EXPECT_EQ(widget(form.Length)->toolTip(), "Die Länge des Films");
    EXPECT_EQ(qobject_cast<QLabel*>(widget(form.Untranslated))->text(), "Kept as written");
    // The form itself keeps its English, which the code decides nothing by.
    EXPECT_EQ(form.OpenButton.Text, "Open");
}

}  // namespace
}  // namespace brevolt::test
