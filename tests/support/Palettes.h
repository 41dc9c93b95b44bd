// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>
#include <optional>
#include <vector>

namespace brevolt::test {

struct NamedPalette {
    const char* name;
    QPalette palette;
};

// Qt's own light palette, as its Fusion style draws without a desktop theme.
QPalette LightPalette();
// The colours of GNOME's Adwaita-dark.
QPalette DarkPalette();
// White on black, with yellow links and a cyan selection, as the desktops' high-contrast themes.
QPalette HighContrastPalette();

// The three, by the names "light", "dark" and "high-contrast".
std::vector<NamedPalette> Palettes();
std::optional<QPalette> PaletteNamed(const QString& name);

}  // namespace brevolt::test
