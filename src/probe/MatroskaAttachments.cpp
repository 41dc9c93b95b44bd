// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe/MatroskaAttachments.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <optional>

namespace brevolt {
namespace {

constexpr std::uint32_t EbmlHeaderId = 0x1A45DFA3;
constexpr std::uint32_t SegmentId = 0x18538067;
constexpr std::uint32_t AttachmentsId = 0x1941A469;
constexpr std::uint32_t AttachedFileId = 0x61A7;
constexpr std::uint32_t FileDataId = 0x465C;

// An ID as long as Attachments' that no Matroska element has.
constexpr std::array<std::uint8_t, 4> NoKnownId = {0x19, 0x41, 0xA4, 0x6A};

// A size of all ones: the element lasts to the end of its parent, which only its contents tell.
constexpr std::int64_t UnknownSize = -1;

// A hostile file may declare elements of a few bytes each: a walk reads no more of them than a
// film of many hours holds (a cluster every second or so).
constexpr int MostElements = 1'000'000;

struct Element {
    std::uint32_t id = 0;
    std::int64_t start = 0;
    std::int64_t data = 0;  // where its contents start
    std::int64_t size = 0;
    std::int64_t End() const { return data + size; }
};

// An element's header at `at`: an ID of one to four bytes, its marker kept, and a size of one to
// eight, its marker dropped.
std::optional<Element> ElementAt(MediaSource& source, std::int64_t at) {
    if (at < 0 || source.Seek(at, SEEK_SET) != at) return std::nullopt;
    std::array<std::uint8_t, 12> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const int n = source.Read(bytes.data() + got, static_cast<int>(bytes.size() - got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    const auto length = [](std::uint8_t first) {
        int n = 1;
        for (std::uint8_t marker = 0x80; marker && !(first & marker); marker >>= 1) ++n;
        return n;
    };
    if (got == 0) return std::nullopt;
    const int idLength = length(bytes[0]);
    if (idLength > 4 || static_cast<std::size_t>(idLength) >= got) return std::nullopt;
    Element e{.start = at};
    for (int i = 0; i < idLength; ++i) e.id = e.id << 8 | bytes[i];
    const int sizeLength = length(bytes[idLength]);
    if (sizeLength > 8 || static_cast<std::size_t>(idLength + sizeLength) > got)
        return std::nullopt;
    std::uint64_t size = bytes[idLength] & (0xFFu >> sizeLength);
    bool allOnes = size == (0xFFu >> sizeLength);
    for (int i = 1; i < sizeLength; ++i) {
        size = size << 8 | bytes[idLength + i];
        allOnes = allOnes && bytes[idLength + i] == 0xFF;
    }
    e.data = at + idLength + sizeLength;
    e.size = allOnes ? UnknownSize
                     : static_cast<std::int64_t>(std::min<std::uint64_t>(
                           size, std::numeric_limits<std::int64_t>::max() / 2));
    return e;
}

// Calls `each` with every child of known size within [from, to), until one cannot be read.
template <typename Each>
void ForEachChild(MediaSource& source, std::int64_t from, std::int64_t to, int& budget, Each each) {
    for (std::int64_t at = from; at < to && budget > 0; --budget) {
        const auto child = ElementAt(source, at);
        if (!child || child->size == UnknownSize) return;
        each(*child);
        at = child->End();
    }
}

}  // namespace

MatroskaAttachments FindMatroskaAttachments(MediaSource& source) {
    MatroskaAttachments found;
    const std::int64_t fileEnd = source.Size();
    const auto header = ElementAt(source, 0);
    if (header && header->id == EbmlHeaderId && header->size != UnknownSize) {
        const auto segment = ElementAt(source, header->End());
        if (segment && segment->id == SegmentId) {
            const std::int64_t end =
                segment->size == UnknownSize ? fileEnd : std::min(fileEnd, segment->End());
            int budget = MostElements;
            ForEachChild(source, segment->data, end, budget, [&](const Element& top) {
                if (top.id != AttachmentsId) return;
                found.elements.push_back(top.start);
                ForEachChild(source, top.data, top.End(), budget, [&](const Element& file) {
                    if (file.id != AttachedFileId) return;
                    ForEachChild(source, file.data, file.End(), budget, [&](const Element& part) {
                        if (part.id == FileDataId) found.bytes += part.size;
                    });
                });
            });
        }
    }
    source.Seek(0, SEEK_SET);
    return found;
}

namespace {

class Masked final : public MediaSource {
  public:
    Masked(MediaSource& source, std::vector<std::int64_t> at)
        : source_(source), at_(std::move(at)) {}

    int Read(std::uint8_t* buffer, int size) override {
        const int n = source_.Read(buffer, size);
        if (n <= 0) return n;
        for (const std::int64_t element : at_)
            for (std::size_t i = 0; i < NoKnownId.size(); ++i) {
                const std::int64_t offset = element + static_cast<std::int64_t>(i) - position_;
                if (offset >= 0 && offset < n) buffer[offset] = NoKnownId[i];
            }
        position_ += n;
        return n;
    }

    std::int64_t Seek(std::int64_t offset, int whence) override {
        const std::int64_t to = source_.Seek(offset, whence);
        if (to >= 0) position_ = to;
        return to;
    }

    std::int64_t Size() const override { return source_.Size(); }

  private:
    MediaSource& source_;
    std::vector<std::int64_t> at_;
    std::int64_t position_ = 0;
};

}  // namespace

std::unique_ptr<MediaSource> WithoutAttachments(MediaSource& source,
                                                const MatroskaAttachments& attachments) {
    return std::make_unique<Masked>(source, attachments.elements);
}

}  // namespace brevolt
