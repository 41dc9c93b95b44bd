// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palettes.h"

#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace brevolt::test {
namespace {

// The designated initialisers below must name these fields in this order. A colour left out there
// would be an invalid QColor and not a compile error.
struct Colours {
    QColor window, windowText, base, text, button, light, midlight, mid, dark, shadow, highlight,
        highlightedText, link, toolTipBase, toolTipText, disabledText;
};

// Spreads the fields over more palette roles than there are fields: window also fills
// AlternateBase, windowText also ButtonText and BrightText, link also LinkVisited, and
// disabledText also PlaceholderText.
QPalette Made(const Colours& c) {
    QPalette palette;
    // Without a colour group, setColor() sets the role for the active, inactive and disabled
    // groups alike.
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(role, colour);
    };
    set(QPalette::Window, c.window);
    set(QPalette::WindowText, c.windowText);
    set(QPalette::Base, c.base);
    set(QPalette::AlternateBase, c.window);
    set(QPalette::Text, c.text);
    set(QPalette::Button, c.button);
    set(QPalette::ButtonText, c.windowText);
    set(QPalette::BrightText, c.windowText);
    set(QPalette::Light, c.light);
    set(QPalette::Midlight, c.midlight);
    set(QPalette::Mid, c.mid);
    set(QPalette::Dark, c.dark);
    set(QPalette::Shadow, c.shadow);
    set(QPalette::Highlight, c.highlight);
    set(QPalette::HighlightedText, c.highlightedText);
    set(QPalette::Link, c.link);
    set(QPalette::LinkVisited, c.link);
    set(QPalette::ToolTipBase, c.toolTipBase);
    set(QPalette::ToolTipText, c.toolTipText);
    set(QPalette::PlaceholderText, c.disabledText);
    // Must come after the calls above, which would otherwise overwrite the disabled group. In the
    // dark palette WindowText thus stays ee,ee,ec for enabled widgets and becomes 91,91,90 for
    // disabled ones.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c.disabledText);
    return palette;
}

}  // namespace

QPalette LightPalette() {
    // The factory hands over a new style that the caller owns. The palette is returned by value,
    // so it remains usable once the style is deleted.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return fusion->standardPalette();
}

QPalette DarkPalette() {
    return Made({.window = QColor(0x35, 0x35, 0x35),
                 .windowText = QColor(0xee, 0xee, 0xec),
                 .base = QColor(0x2d, 0x2d, 0x2d),
                 .text = QColor(0xee, 0xee, 0xec),
                 .button = QColor(0x37, 0x37, 0x37),
                 .light = QColor(0x50, 0x50, 0x50),
                 .midlight = QColor(0x43, 0x43, 0x43),
                 .mid = QColor(0x2a, 0x2a, 0x2a),
                 .dark = QColor(0x1b, 0x1b, 0x1b),
                 .shadow = QColor(0x0e, 0x0e, 0x0e),
                 .highlight = QColor(0x15, 0x53, 0x9e),
                 .highlightedText = QColor(0xff, 0xff, 0xff),
                 .link = QColor(0x35, 0x84, 0xe4),
                 .toolTipBase = QColor(0x26, 0x26, 0x26),
                 .toolTipText = QColor(0xff, 0xff, 0xff),
                 .disabledText = QColor(0x91, 0x91, 0x90)});
}

// Here light, dark and shadow are all white, so edges drawn in any of them stand out from the
// black window, base and buttons.
QPalette HighContrastPalette() {
    return Made({.window = Qt::black,
                 .windowText = Qt::white,
                 .base = Qt::black,
                 .text = Qt::white,
                 .button = Qt::black,
                 .light = Qt::white,
                 .midlight = QColor(0xc0, 0xc0, 0xc0),
                 .mid = QColor(0x80, 0x80, 0x80),
                 .dark = Qt::white,
                 .shadow = Qt::white,
                 .highlight = QColor(0x1a, 0xeb, 0xff),
                 .highlightedText = Qt::black,
                 .link = QColor(0xff, 0xff, 0x00),
                 .toolTipBase = Qt::black,
                 .toolTipText = Qt::white,
                 .disabledText = QColor(0x3f, 0xf2, 0x3f)});
}

// Builds the three palettes anew at each call, so the caller owns what it gets.
std::vector<NamedPalette> Palettes() {
    return {{"light", LightPalette()},
            {"dark", DarkPalette()},
            {"high-contrast", HighContrastPalette()}};
}

// The name must match exactly, including case: "Dark" gives nullopt. The palette is copied into
// the result before the temporary list goes away.
std::optional<QPalette> PaletteNamed(const QString& name) {
    for (const NamedPalette& named : Palettes())
        if (name == QLatin1String(named.name)) return named.palette;
    return std::nullopt;
}

}  // namespace brevolt::test
