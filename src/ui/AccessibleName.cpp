#include "ui/AccessibleName.h"

namespace brevolt {

std::string AccessibleNameOf(const Control& control) {
    if (!control.AccessibleName.empty() || !control.Label) return control.AccessibleName;
    std::string name = control.Label->Text;
    const auto kept = name.find_last_not_of(" :");
    name.erase(kept == std::string::npos ? 0 : kept + 1);
    return name;
}

}  // namespace brevolt
