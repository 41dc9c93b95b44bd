// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

#include "media/MediaFacts.h"

namespace brevolt {

// What `brevolt-calc probe FILE --json --keyframes` printed, as the windows take it; none when it
// is not such an answer: not JSON, a key the answer needs missing, a value of the wrong kind, a
// count that is negative or not whole, keyframe lists that do not pair up. A file the probe read
// only in part is said on its standard error, not in the answer: `truncation` stays empty.
std::optional<MediaFacts> ReadMediaJson(const QByteArray& json);

}  // namespace brevolt
