// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit/FitSheet.h"

#include <cmath>

#include "sheet/SheetWriting.h"
#include "text/Tr.h"

namespace brevolt {
namespace {

// Writes the already computed steps of a fit, or of its correction after a first encode, as a
// worksheet of translated lines, with the budget itself taken as given. FitSheet puts down the
// target and margin, lets SourceLines describe each video with OverheadQuantity wording its
// overhead, and takes the bar's segments from BudgetParts. The refusal decides how far it goes:
// unusable input leaves a title, units and a reason, while a fit that fails later keeps its lines
// and bar but gets no headline bitrate. CorrectionSheet stands apart and works from its own steps.
// Formatted amounts go through a SheetWriting built from the caller's separators.
constexpr double BytesPerMB = 1e6;

// A double holds whole numbers exactly up to 2^53, about 9 PB, so the cast loses nothing for
// counts below that.
SheetLine Bytes(const SheetWriting& w, std::string quantity, std::int64_t bytes) {
    return w.Line(std::move(quantity), static_cast<double>(bytes), Tr("FitSheet", "bytes"), 0);
}

// Tracks are indexed from 0 in the steps and counted from 1 on the sheet: index 0 reads "1".
std::string Track(int track) { return std::to_string(track + 1); }

// One overhead line's step: what it counts, how many and how much each.
std::string OverheadQuantity(const SheetWriting& w, const OverheadLine& line) {
    const std::string count = w.N(line.count, 0);
    const std::string each = w.N(line.each, 2);
    // There is no default label, so a compiler with switch warnings on can point out a part that
    // has no wording yet.
    switch (line.part) {
        case OverheadPart::Headers:
            return Fill(Tr("FitSheet", "Headers: %1 × %2 bytes a file"), {count, each});
        case OverheadPart::VideoFrames:
            return Fill(Tr("FitSheet", "Video frames: %1 × %2 bytes"), {count, each});
        case OverheadPart::AudioTracks:
            return Fill(Tr("FitSheet", "Audio track %1 headers: %2 × %3 bytes a file"),
                        {Track(line.track), count, each});
        case OverheadPart::AudioBlocks:
            return Fill(Tr("FitSheet", "Audio track %1 blocks: %2 × %3 bytes"),
                        {Track(line.track), count, each});
        case OverheadPart::AudioChunks:
            return Fill(Tr("FitSheet", "Audio track %1 chunks: %2 × %3 bytes"),
                        {Track(line.track), count, each});
        case OverheadPart::AudioPes:
            return Fill(Tr("FitSheet", "Audio track %1 PES packets: %2 × %3 bytes"),
                        {Track(line.track), count, each});
        case OverheadPart::Clusters:
            // The count is a length in seconds here, as in Tables below, not a number of items.
            return Fill(Tr("FitSheet", "Clusters and cues: %1 s × %2 bytes"), {count, each});
        case OverheadPart::RiffLists:
            return Fill(Tr("FitSheet", "Further RIFF lists: %1 × %2 bytes"), {count, each});
        case OverheadPart::Index:
            return Fill(Tr("FitSheet", "Old index of the first GiB: %1 chunks × %2 bytes"),
                        {count, each});
        case OverheadPart::Packets:
            // For packets, each is a factor per byte carried, not a size in bytes. With the two
            // decimals used above, a factor of 0.02174 would read 0.02, so it is formatted again
            // with five.
            return Fill(Tr("FitSheet", "Packet headers: %1 bytes carried × %2"),
                        {count, w.N(line.each, 5)});
        case OverheadPart::Tables:
            return Fill(Tr("FitSheet", "Tables: %1 s × %2 bytes"), {count, each});
    }
    // Every case returns, so this is reached just for a value without a case. It gives an empty
    // wording where running off the end of the function would be undefined behaviour.
    return "";
}

// Appends to lines, so a heading the caller has already pushed stays above them. The order is that
// of the sum: length, what is taken off, what is left, and the bitrate from it. The length is
// formatted once, so the formulas show the same digits as the Length line.
void SourceLines(const SheetWriting& w, std::vector<SheetLine>& lines, const FitSourceSteps& src) {
    const std::string seconds = w.N(src.seconds, 3);
    lines.push_back(w.Line(Tr("FitSheet", "Length"), src.seconds, "s", 3));
    lines.push_back(
        w.Line(Fill(Tr("FitSheet", "Frames: %1 s × %2 frames/s"), {seconds, w.N(src.fps, 3)}),
               src.frames, SheetWriting::FramesUnit(), 0));
    for (std::size_t t = 0; t < src.audio.size(); ++t) {
        const FitAudioSteps& a = src.audio[t];
        const std::string track = Track(static_cast<int>(t));
        // A copied track has no formula, as its size comes from the file and not from a bitrate.
        // An encoded one at 128 kbit/s for 60 s reads 128 × 60 ÷ 8, which is 960 thousand bytes.
        lines.push_back(Bytes(w,
                              a.copied
                                  ? Fill(Tr("FitSheet", "Audio track %1, copied"), {track})
                                  : Fill(Tr("FitSheet", "Audio track %1: %2 kbit/s × %3 s ÷ 8"),
                                         {track, w.N(a.kbps, 3), seconds}),
                              a.bytes));
    }
    // No subtitles means no line, while the overhead total below is written even when it is 0.
    if (src.subtitleBytes > 0)
        lines.push_back(Bytes(w, Tr("FitSheet", "Subtitles and attachments"), src.subtitleBytes));
    for (const OverheadLine& line : src.overhead)
        lines.push_back(w.Line(OverheadQuantity(w, line), line.bytes, Tr("FitSheet", "bytes"), 0));
    lines.push_back(Bytes(w, Tr("FitSheet", "Container overhead"), src.overheadBytes));
    lines.push_back(Bytes(w, Tr("FitSheet", "Left for the video"), src.videoBytes));
    // The third decimal of a kbit/s is one bit a second, so a bitrate in whole bits shows in full:
    // 1,000,000 bytes over 60 s give 133.333 kbit/s.
    lines.push_back(w.Line(Fill(Tr("FitSheet", "Video bitrate: %1 bytes × 8 ÷ %2 s, whole bits"),
                                {w.N(static_cast<double>(src.videoBytes), 0), seconds}),
                           src.kbps, "kbit/s", 3));
    // The line is left out when there is no bits-per-pixel figure. The figures are small and need
    // four decimals: 1,000,000 bits/s at 1280 × 720 and 25 frames/s is 1,000,000 ÷ 23,040,000 =
    // 0.0434.
    if (src.bpp > 0)
        lines.push_back(
            w.Line(Fill(Tr("FitSheet",
                           "Bits per pixel: %1 bits/s ÷ (%2 × %3 × %4 "
                           "frames/s)"),
                        {w.N(static_cast<double>(src.videoBitsPerSecond), 0),
                         std::to_string(src.width), std::to_string(src.height), w.N(src.fps, 3)}),
                   src.bpp, "bpp", 4));
}

std::string FitReason(const SheetWriting& w, const FitSteps& s) {
    switch (s.refusal) {
        case FitRefusal::None:
            return "";
        case FitRefusal::NoTarget:
            // NoTarget stands for three different problems, so the fields are tested again to name
            // one. The size comes first: with both a bad size and a bad part count, the message is
            // about the size. No video is what remains when both are in range. 0x1p50 is 2 to the
            // power 50, the bytes in one PiB.
            if (s.targetBytes <= 0 || s.targetBytes > MaxTargetBytes)
                return Fill(Tr("FitSheet", "The target must be above 0 bytes and at most %1 PiB."),
                            {w.N(static_cast<double>(MaxTargetBytes) / 0x1p50, 0)});
            if (s.parts < 1 || s.parts > MaxFitParts)
                return Fill(Tr("FitSheet", "The target must be from 1 to %1 parts."),
                            {w.N(MaxFitParts, 0)});
            return Tr("FitSheet", "There is no video to fit.");
        case FitRefusal::NoLength:
            return Fill(Tr("FitSheet", "A video's length must be above 0 s and at most %1 s."),
                        {w.N(MaxFitSeconds, 0)});
        // Three decimals keep a small shortage visible: 9,801,000 bytes needed of 9,800,000 usable
        // reads 9.801 of 9.800.
        case FitRefusal::NoRoom:
            return Fill(Tr("FitSheet",
                           "The audio, subtitles and container overhead need %1 MB of the %2 MB "
                           "usable: no room is left for the video."),
                        {w.N(static_cast<double>(s.neededBytes) / BytesPerMB, 3),
                         w.N(static_cast<double>(s.usableBytes) / BytesPerMB, 3)});
        case FitRefusal::BelowFloor:
            // One refusal covers two floors. Bits per pixel is named when it is known and under
            // its floor; otherwise the bitrate floor is the one reported.
            if (s.bpp > 0 && s.bpp < s.floorBpp)
                return Fill(Tr("FitSheet",
                               "The video would get %1 bits per pixel, below the %2 at which %3 "
                               "gives a watchable picture: it does not fit."),
                            {w.N(s.bpp, 4), w.N(s.floorBpp, 4), std::string(RowOf(s.family).name)});
            {
                // The message quotes the worst-off video: bitrates of 900, 60 and 400 give 60. The
                // test for empty comes first because front() on an empty vector is undefined.
                double lowest = s.sources.empty() ? 0 : s.sources.front().kbps;
                for (const FitSourceSteps& src : s.sources) lowest = std::min(lowest, src.kbps);
                return Fill(Tr("FitSheet",
                               "The video would get %1 kbit/s, below the %2 kbit/s at which an "
                               "encoder holds its bitrate: it does not fit."),
                            {w.N(lowest, 3), w.N(s.floorKbps, 0)});
            }
    }
    return "";
}

// Lists the segments in the order the bar gets them: video, each audio track, subtitles and
// attachments, overhead, margin. Amounts are summed in bytes and turned into MB at the end.
std::vector<SheetPart> BudgetParts(const SheetWriting& w, const FitSteps& s) {
    std::vector<SheetWriting::PartMB> parts{
        {PartKind::Video, Tr("FitSheet", "video"), static_cast<double>(s.videoBytes) / BytesPerMB}};
    // Each track's bytes over all the sources, by its place among the tracks.
    std::vector<double> tracks;
    // Sources may have different numbers of tracks. With tracks of 5 and 3 MB in one and a single
    // track of 4 MB in another, the sums are 9 and 3 MB.
    for (const FitSourceSteps& src : s.sources)
        for (std::size_t t = 0; t < src.audio.size(); ++t) {
            // The places added by resize start at 0, so the addition below needs no first-time
            // case.
            if (tracks.size() <= t) tracks.resize(t + 1);
            tracks[t] += static_cast<double>(src.audio[t].bytes);
        }
    for (std::size_t t = 0; t < tracks.size(); ++t)
        parts.push_back({PartKind::Audio,
                         tracks.size() == 1
                             ? Tr("FitSheet", "audio")
                             : Fill(Tr("FitSheet", "audio track %1"), {Track(static_cast<int>(t))}),
                         tracks[t] / BytesPerMB});
    parts.push_back({PartKind::Extra, Tr("FitSheet", "subtitles and attachments"),
                     static_cast<double>(s.subtitleBytes) / BytesPerMB});
    parts.push_back({PartKind::Overhead, Tr("FitSheet", "container overhead"),
                     static_cast<double>(s.overheadBytes) / BytesPerMB});
    parts.push_back({PartKind::Margin, Tr("FitSheet", "safety margin"),
                     static_cast<double>(s.marginBytes) / BytesPerMB});
    // Three decimals, as an upload limit's audio and overhead would show as 0 MB at one.
    std::vector<SheetPart> shown;
    // A part that takes nothing is dropped here, so the pushes above need no tests of their own.
    for (const auto& [kind, name, mb] : parts)
        if (mb > 0) shown.push_back({kind, name, mb, w.N(mb, 3)});
    return shown;
}

}  // namespace

std::string FitSheetTitle() { return Tr("FitSheet", "Fit to size"); }

WorkingSheet FitSheet(const FitSteps& s, const Separators& separators) {
    const SheetWriting w(separators);
    WorkingSheet sheet{.title = FitSheetTitle(),
                       .units = Fill(Tr("FitSheet",
                                        "Units: 1 MB = %1 bytes, 1 kbit/s = %2 bits a second; "
                                        "the rating is a guide."),
                                     {w.N(BytesPerMB, 0), w.N(1000, 0)})};
    // These refusals mean the input itself was out of range, so the sheet returns before any line,
    // part or whole is set.
    if (s.refusal == FitRefusal::NoTarget || s.refusal == FitRefusal::NoLength) {
        sheet.reason = FitReason(w, s);
        return sheet;
    }
    auto& lines = sheet.lines;
    // One part of 10,000,000 bytes with a margin of 2 % gives a margin of 200,000 and 9,800,000
    // usable.
    lines.push_back(Bytes(w,
                          Fill(Tr("FitSheet", "Target: %1 × %2 bytes"),
                               {w.N(s.parts, 0), w.N(static_cast<double>(s.targetBytes), 0)}),
                          s.totalBytes));
    lines.push_back(Bytes(
        w, Fill(Tr("FitSheet", "− safety margin of %1 %"), {w.N(s.marginPercent)}), s.marginBytes));
    lines.push_back(Bytes(w, Tr("FitSheet", "Usable"), s.usableBytes));
    // This line is text alone, so its value and unit are empty. The heading of each video below is
    // built the same way.
    lines.push_back(
        {Fill(Tr("FitSheet", "Container overhead model: %1"), {s.modelName}), "", "", 0});
    for (std::size_t i = 0; i < s.sources.size(); ++i) {
        // A single video needs no number above its lines, and no sum of outputs after them.
        if (s.sources.size() > 1)
            lines.push_back({Fill(Tr("FitSheet", "Video %1"), {std::to_string(i + 1)}), "", "", 0});
        SourceLines(w, lines, s.sources[i]);
    }
    if (s.sources.size() > 1)
        lines.push_back(Bytes(w, Tr("FitSheet", "All the videos' output"), s.outputBytes));
    // The value shown is the rating in words, with the bits per pixel passed along as the line's
    // number.
    if (s.rating != BppRating::Unknown)
        lines.push_back(
            {Fill(Tr("FitSheet", "Rating for %1, a guide"), {std::string(RowOf(s.family).name)}),
             BppRatingWords(s.rating), "", s.bpp});
    sheet.parts = BudgetParts(w, s);
    sheet.partsUnit = "MB";
    // The whole is the total over all parts of the target, before the margin is taken off, because
    // the margin is itself one of the bar's segments.
    const double targetMB = static_cast<double>(s.totalBytes) / BytesPerMB;
    //: Follows "of" in the bar's legend: "of the 737.3 MB of the target".
    sheet.whole = {PartKind::Whole, Tr("FitSheet", "the target"), targetMB, w.N(targetMB, 3)};
    // Tested after the lines and the bar are filled, so a fit without room, or below a floor,
    // still shows where the bytes went.
    if (s.refusal != FitRefusal::None) {
        sheet.reason = FitReason(w, s);
        return sheet;
    }
    // Gives one bitrate per video, in source order, separated by commas. They are cut down, not
    // rounded: 999.9 reads 999, so the rate shown never asks for more than the budget gives.
    for (const FitSourceSteps& src : s.sources) {
        if (!sheet.shownAs.empty()) sheet.shownAs += ", ";
        sheet.shownAs += w.N(std::floor(src.kbps), 0) + " kbit/s";
    }
    return sheet;
}

// The miss is positive when the encode came out too big. With 700 MB planned, 600 of it video, and
// 850 measured, the miss is 150 and the scale 600 ÷ 750 = 0.8, so 1000 kbit/s becomes 800. At 600
// measured the miss is −100 and the scale 600 ÷ 500 = 1.2.
WorkingSheet CorrectionSheet(const FitCorrection& c, const Separators& separators) {
    const SheetWriting w(separators);
    WorkingSheet sheet{.title = Tr("FitSheet", "Second try")};
    sheet.lines = {
        Bytes(w, Tr("FitSheet", "Planned output"), c.plannedBytes),
        Bytes(w, Tr("FitSheet", "First encode came out at"), c.measuredBytes),
        Bytes(w, Tr("FitSheet", "Missed by"), c.missBytes),
        Bytes(w, Tr("FitSheet", "Planned video"), c.plannedVideoBytes),
        w.Line(Tr("FitSheet", "Scale: planned video ÷ (planned video + miss)"), c.scale, "", 4),
        w.Line(Fill(Tr("FitSheet", "Video bitrate: %1 kbit/s × the scale, whole bits"),
                    {w.N(c.firstKbps, 3)}),
               c.kbps, "kbit/s", 3),
    };
    // A bitrate above 0 means the correction worked. Otherwise the causes are tested in turn, and
    // the last is what remains: in a plan of 700 MB with 600 of video, a first encode of 100 MB or
    // less leaves nothing for the video to scale.
    if (c.kbps > 0)
        sheet.shownAs = w.N(std::floor(c.kbps), 0) + " kbit/s";
    else if (c.plannedBytes <= 0)
        sheet.reason = Tr("FitSheet", "The fit gave no bitrate to correct.");
    else if (c.measuredBytes <= 0)
        sheet.reason = Tr("FitSheet", "The first encode's size must be above 0 bytes.");
    else
        sheet.reason = Fill(Tr("FitSheet",
                               "The first encode, %1 bytes, is no more than its audio, subtitles "
                               "and overhead alone (%2 bytes): it is not an encode of this fit."),
                            {w.N(static_cast<double>(c.measuredBytes), 0),
                             w.N(static_cast<double>(c.plannedBytes - c.plannedVideoBytes), 0)});
    return sheet;
}

}  // namespace brevolt
