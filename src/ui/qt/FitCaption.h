#pragma once

class QFont;
class QLabel;

namespace brevolt {

// Sets a label's caption in its font, or a little smaller where the caption would not fit its box.
void FitCaption(QLabel& label, const QFont& font);

}  // namespace brevolt
