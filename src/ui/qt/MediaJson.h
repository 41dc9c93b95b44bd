#pragma once

#include <QByteArray>
#include <optional>

#include "ui/MediaFacts.h"

namespace brevolt {

// What `brevolt-calc probe FILE --json --keyframes` printed, as the windows take it; none when it
// is not such an answer: not JSON, a key the answer needs missing, a value of the wrong kind, a
// count that is negative or not whole, keyframe lists that do not pair up.
std::optional<MediaFacts> ReadMediaJson(const QByteArray& json);

}  // namespace brevolt
