#include "WindowTable.h"

#include <algorithm>

namespace brevolt::test {

const std::vector<WindowFacts>& KnownWindows() {
    static const std::vector<WindowFacts> windows = {
        {"Brevolt : Video Bitrate Calc",
         {"MLength", "Audio", "CDs", "Capacity", "Extra", "Time1", "Time2", "Time3", "Result"}},
        {"Brevolt : Audio Bitrate Calc", {"MLength", "Source", "Target", "Result"}},
        {"Brevolt : AVI Splitting Calc", {"AVIsize", "Frames", "Size1", "Size2", "KeyFs"}},
        {"Brevolt : HD Space Calc", {"MLength", "Video1", "Video2", "MP2"}},
        {"Brevolt : Quick Convert",
         {"GB", "MB", "KB", "B", "Time1", "Time2", "Time3", "Min", "Frames"}},
    };
    return windows;
}

std::vector<const Control*> GuardedFields(const Form& form) {
    std::vector<const Control*> fields;
    const auto& known = KnownWindows();
    const auto facts = std::find_if(known.begin(), known.end(), [&](const WindowFacts& window) {
        return window.caption == form.Caption;
    });
    if (facts == known.end()) return fields;
    for (const Control* control : form.Controls())
        if (std::find(facts->guardedFields.begin(), facts->guardedFields.end(), control->Name) !=
            facts->guardedFields.end())
            fields.push_back(control);
    return fields;
}

}  // namespace brevolt::test
