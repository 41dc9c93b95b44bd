// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace brevolt {

class ControlAdapter;
class Form;
class Twips;

// Places a form's controls in its window at one scale for the whole window: the smallest, from
// the font's own up, at which every caption fits the room it has, in the window's fonts. A plain
// caption's room is the part of its box that no neighbour, enclosing border or frame caption
// takes; a caption beside a field sits centred on the field's line.
void LayOutWindow(QWidget& window, const Form& form,
                  const std::vector<std::unique_ptr<ControlAdapter>>& adapters, const Twips& base);

}  // namespace brevolt
