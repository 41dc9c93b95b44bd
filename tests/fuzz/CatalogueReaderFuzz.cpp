// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a compiled translation file: reading and looking up never crash, and a text
// found is valid UTF-8.
#include <cstdint>
#include <string>

#include "text/Catalogue.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes follow the file's magic, so that they reach the sections.
    std::string bytes = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";
    bytes.append(reinterpret_cast<const char*>(data), size);
    const auto catalogue = brevolt::Catalogue::Read(bytes);
    if (!catalogue) return 0;
    for (const char* source : {"", "Video bitrate", "%n segments"})
        for (const int n : {-1, 0, 1, 2, 11, 101, 1000000})
            if (const auto found = catalogue->Find("Sheet", source, "", n)) Require(IsUtf8(*found));
    return 0;
}
