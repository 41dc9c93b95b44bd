#include "text/Tr.h"

#include <vector>

namespace brevolt {
namespace {

std::optional<Catalogue>& Current() {
    static std::optional<Catalogue> catalogue;
    return catalogue;
}

}  // namespace

void UseCatalogue(std::optional<Catalogue> catalogue) { Current() = std::move(catalogue); }

std::string Tr(const char* context, const char* source, const char* comment, int n) {
    if (Current())
        if (auto found = Current()->Find(context, source, comment ? comment : "", n)) return *found;
    return source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args,
                 std::string_view count) {
    const std::vector<std::string_view> given(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < given.size()) {
            out += given[static_cast<std::size_t>(next - '1')];
            ++i;
        } else if (pattern[i] == '%' && next == 'n') {
            out += count;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace brevolt
