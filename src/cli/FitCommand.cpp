// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "calc/fit/FfmpegPasses.h"
#include "calc/fit/FitBudget.h"
#include "calc/fit/FitOfFile.h"
#include "calc/fit/FitSheet.h"
#include "cli/Command.h"
#include "cli/Shared.h"
#include "text/Tr.h"

namespace brevolt::cli {
namespace {

// The command's numbers take a point, as every option of brevolt-calc does, in every locale.
const Separators OptionNumbers{".", ""};

// The core's longest length in minutes, taken down to a number the help writes exactly, so that
// the limit it names is accepted.
const double MaxFitMinutes = std::floor(MaxFitSeconds / 60 * 1000) / 1000;

template <class Rows, class Field>
std::vector<std::string> WordsOf(const Rows& rows, Field field) {
    std::vector<std::string> words;
    for (const auto& row : rows) words.emplace_back(row.*field);
    return words;
}

// Words as the help lists them: "mkv, mp4, webm".
std::string Listed(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : ", ") + w;
    return text;
}

std::vector<std::string> UnitSymbols() { return WordsOf(TargetUnits, &TargetUnitRow::symbol); }

template <class Rows, class Field, class Value>
std::size_t IndexOf(const Rows& rows, Field field, Value value) {
    return static_cast<std::size_t>(std::ranges::find(rows, value, field) - rows.begin());
}

BadInput Missing(const Options& o, const std::string& name) {
    //: %1 is the option, %2 what it accepts.
    return BadInput(
        Fill(Tr("FitCommand", "%1 is missing; it takes %2"), {"--" + name, o.Rule(name).accepts}));
}

// The word of an option that names a row, or the row `fallback` when it was not given.
template <class Rows, class Field>
const auto& ReadRow(const Options& o, const std::string& name, const Rows& rows, Field field,
                    std::optional<std::size_t> fallback) {
    if (!o.Text(name) && !fallback) throw Missing(o, name);
    return rows[ReadWord(o, name, WordsOf(rows, field), fallback.value_or(0))];
}

double ReadSeconds(const Options& o) {
    const bool time = o.Text("time").has_value();
    const bool length = o.Text("length").has_value();
    if (time + length + o.from.has_value() > 1)
        throw ExcludingEachOther({"--length", "--time", "--from"});
    if (o.from) return 0;
    if (length) return o.Number("length", 0) * 60;
    if (!time)
        //: %1 to %3 are the options, as they are typed.
        throw BadInput(Fill(Tr("FitCommand", "give the length with %1, %2 or %3"),
                            {"--length", "--time", "--from"}));
    // Hours and minutes whole, minutes and seconds under 60, the whole above 0 and within the
    // limit.
    const std::string text = *o.Text("time");
    const std::optional<std::array<double, 3>> clock = ClockParts(text);
    if (!clock || (*clock)[1] >= 60 || (*clock)[2] >= 60) throw Refused(o.Rule("time"), text);
    const std::array<double, 3>& parts = *clock;
    const double seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
    if (!(seconds > 0) || seconds > MaxFitSeconds) throw Refused(o.Rule("time"), text);
    return seconds;
}

// "1280x720" as width and height.
std::optional<PictureFormat> ReadSize(const Options& o) {
    const std::optional<std::string> text = o.Text("size");
    if (!text) return std::nullopt;
    const std::size_t x = Folded(*text).find('x');
    const Range side{.min = 1, .max = MaxPictureSide, .whole = true};
    const std::optional<double> w =
        x == std::string::npos ? std::nullopt : ParseNumber(text->substr(0, x));
    const std::optional<double> h =
        x == std::string::npos ? std::nullopt : ParseNumber(text->substr(x + 1));
    if (!w || !h || !InRange(*w, side) || !InRange(*h, side)) throw Refused(o.Rule("size"), *text);
    return PictureFormat{.width = static_cast<int>(*w), .height = static_cast<int>(*h)};
}

// An --audio text: a bitrate, or "copy" (none).
std::optional<double> ReadAudioText(const Options& o, const std::string& text) {
    if (Folded(text) == "copy") return std::nullopt;
    const std::optional<double> kbps = ParseNumber(text);
    if (!kbps || !InRange(*kbps, o.Rule("audio").range)) throw Refused(o.Rule("audio"), text);
    return kbps;
}

// A file as the fit counts it in the container, with the options given laid over it: an --audio
// bitrate encodes its track, --subtitles gives the subtitle bytes.
FileFit SourceOfFile(const Options& o, const MediaFacts& f, const std::string& path,
                     Container container, AudioCodec codec) {
    if (!f.video)
        //: %1 is the file, quoted.
        throw BadInput(Fill(Tr("FitCommand", "%1 holds no video to fit"), {Quoted(path)}));
    FileFit file = FitOfFile(f, container);
    FitSource& s = file.source;
    const std::vector<std::string> audio = o.Texts("audio");
    const std::size_t tracks = f.audio.size();
    const int count = static_cast<int>(tracks);
    if (audio.size() > 1 && audio.size() != tracks)
        //: %1 is the file, quoted, and %2 the option, as it is typed.
        throw BadInput(Fill(Tr("FitCommand",
                               "%1 holds %n audio tracks: give %2 once for all of them or once "
                               "for each",
                               nullptr, count),
                            {Quoted(path), "--audio"}, std::to_string(tracks)));
    for (std::size_t k = 0; k < tracks; ++k) {
        const AudioFacts& a = f.audio[k];
        const std::optional<double> kbps =
            audio.empty() ? std::nullopt
                          : ReadAudioText(o, audio.size() == 1 ? audio[0] : audio[k]);
        if (kbps) {
            s.audio[k] = EncodedTrack(codec, *kbps, s.audio[k].sampleRate);
            continue;
        }
        const std::optional<AudioCodec> copied = CopiedCodecOf(a.codec);
        if (copied && !Holds(container, *copied))
            //: %1 is the file, quoted, %2 the track's number, %3 its codec, %4 the container,
            //: %5 the option, as it is typed.
            throw BadInput(Fill(Tr("FitCommand",
                                   "audio track %2 of %1 is %3, which %4 does not hold: give %5 "
                                   "with a bitrate to encode it"),
                                {Quoted(path), std::to_string(k + 1), a.codec,
                                 std::string(RowOf(container).name), "--audio"}));
    }
    if (o.Text("subtitles")) s.subtitleBytes = static_cast<std::int64_t>(o.Number("subtitles", 0));
    return file;
}

// The outputs of several files: OUT's name, a hyphen and each file's own name, with OUT's
// extension, in OUT's folder; a name met twice takes its count after it.
std::vector<std::string> OutputNames(const std::string& out, const std::vector<std::string>& in) {
    if (in.size() == 1) return {out};
    const std::filesystem::path o(out);
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (const std::string& file : in) {
        const std::string stem =
            o.stem().string() + "-" + std::filesystem::path(file).stem().string();
        std::string name = (o.parent_path() / (stem + o.extension().string())).string();
        for (int n = 2; taken.contains(name); ++n)
            name = (o.parent_path() / (stem + "-" + std::to_string(n) + o.extension().string()))
                       .string();
        taken.insert(name);
        names.push_back(name);
    }
    return names;
}

// Whether two names lead to one file: the same file where both exist, else the same path once
// resolved.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code ignored;
    const auto resolved = [&](const std::string& name) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(name, ignored), ignored);
    };
    return resolved(a) == resolved(b);
}

// The passes write their output while they read their input: an output that is a source would
// be destroyed, and a folder is no file to write.
void RefuseOutputs(const std::string& given, const std::vector<std::string>& outputs,
                   const std::vector<std::string>& inputs) {
    std::error_code ignored;
    if (given.back() == '/' || std::filesystem::is_directory(given, ignored))
        //: %1 and %3 are options, %2 the name given, quoted.
        throw BadInput(Fill(Tr("FitCommand", "%1 %2 names a folder: give the file that %3 writes"),
                            {"--output", Quoted(given), "--ffmpeg"}));
    for (const std::string& out : outputs) {
        for (const std::string& in : inputs)
            if (SameFile(out, in))
                //: %1 and %3 are options, %2 the name given, quoted.
                throw BadInput(Fill(Tr("FitCommand",
                                       "%1 %2 is the file that %3 reads: the passes "
                                       "would overwrite it while they read it"),
                                    {"--output", Quoted(out), "--from"}));
    }
}

void RefuseLineBreaks(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (name.find_first_of("\n\r") != std::string::npos)
            //: %1 is a file name, quoted.
            throw BadInput(Fill(
                Tr("FitCommand", "%1 holds a line break, which no line of the shell's passes can"),
                {Quoted(name)}));
}

std::string WholeKbps(std::int64_t bitsPerSecond) { return std::to_string(bitsPerSecond / 1000); }

std::vector<std::pair<std::string, double>> SourceResults(const FitSourceSteps& s) {
    const auto d = [](std::int64_t n) { return static_cast<double>(n); };
    return {{"seconds", s.seconds},
            {"frames", s.frames},
            {"fps", s.fps},
            {"audioBytes", d(s.audioBytes)},
            {"subtitleBytes", d(s.subtitleBytes)},
            {"overheadBytes", d(s.overheadBytes)},
            {"videoBytes", d(s.videoBytes)},
            {"totalBytes", d(s.totalBytes)},
            {"videoKbps", s.kbps},
            {"videoBitsPerSecond", d(s.videoBitsPerSecond)},
            {"bpp", s.bpp}};
}

// What the options choose: the target, the container, the encoder of the passes (none without
// --ffmpeg), the codec family rated and the codec an encoded track is written with.
struct FitChoices {
    std::string target;
    std::int64_t targetBytes = 0;
    const ContainerRow* container = nullptr;
    const EncoderRow* encoder = nullptr;
    const CodecFamilyRow* family = nullptr;
    const AudioCodecRow* audioCodec = nullptr;
};

FitChoices ReadChoices(const Options& o) {
    FitChoices c;
    const std::optional<std::string> target = o.Text("target");
    if (!target) throw Missing(o, "target");
    c.target = *target;
    // A target's word is read in any case, as every word an option takes; a unit is not, as
    // "mB" and "MB" would be different sizes.
    const TargetPresetRow* preset = TargetPresetOf(Folded(*target));
    const std::optional<std::int64_t> bytes =
        preset ? preset->bytes : TargetBytesOf(*target, OptionNumbers);
    if (!bytes) throw Refused(o.Rule("target"), *target);
    c.targetBytes = *bytes;
    c.container = &ReadRow(o, "container", Containers, &ContainerRow::word, std::nullopt);
    if (o.Text("ffmpeg"))
        c.encoder = &ReadRow(o, "ffmpeg", Encoders, &EncoderRow::word, std::nullopt);
    c.family = &ReadRow(o, "codec", CodecFamilies, &CodecFamilyRow::word,
                        IndexOf(CodecFamilies, &CodecFamilyRow::family,
                                c.encoder ? c.encoder->family : CodecFamily::H264));
    c.audioCodec = &ReadRow(o, "audio-codec", AudioCodecs, &AudioCodecRow::word,
                            IndexOf(AudioCodecs, &AudioCodecRow::codec, c.container->audio));
    return c;
}

// The passes need their output and their source, and an encoder of the family rated that the
// container holds; without --ffmpeg there is nothing for --output to name.
void RefuseWhatThePassesCannotTake(const Options& o, const FitChoices& c) {
    if (!c.encoder) {
        if (o.Text("output"))
            throw BadInput(Fill(Tr("FitCommand", "%1 names the file that %2 writes; give both"),
                                {"--output", "--ffmpeg"}));
        return;
    }
    if (o.value || o.json) throw ExcludingEachOther({o.value ? "--value" : "--json", "--ffmpeg"});
    if (!o.Text("output"))
        //: %1 and %2 are options, as they are typed.
        throw BadInput(
            Fill(Tr("FitCommand", "%1 needs %2, the file it writes"), {"--ffmpeg", "--output"}));
    if (!o.from)
        throw BadInput(
            Fill(Tr("FitCommand", "%1 needs %2, the file it encodes"), {"--ffmpeg", "--from"}));
    if (c.encoder->family != c.family->family)
        //: %1 is the encoder, %2 its codec family; %3 the option, %4 the family given.
        throw BadInput(
            Fill(Tr("FitCommand", "%1 writes %2, not the %4 of %3"),
                 {std::string(c.encoder->word), std::string(RowOf(c.encoder->family).name),
                  "--codec", std::string(c.family->name)}));
    if (!Holds(c.container->container, c.encoder->encoder))
        //: %1 is the container, %2 the encoder.
        throw BadInput(Fill(Tr("FitCommand", "%1 holds no video that %2 writes"),
                            {std::string(c.container->name), std::string(c.encoder->word)}));
}

// An encoded track needs a codec the container holds, at one of the bitrates it writes.
void RefuseAudioTheContainerCannotTake(const Options& o, const FitChoices& c,
                                       const std::vector<FileFit>& files) {
    const bool encoded = std::ranges::any_of(files, [](const FileFit& f) {
        return std::ranges::any_of(f.source.audio,
                                   [](const AudioTrack& t) { return !t.copiedBytes; });
    });
    if (encoded && !Holds(c.container->container, c.audioCodec->codec))
        //: %1 is the container, %2 the audio codec, %3 the option, as it is typed.
        throw BadInput(Fill(
            Tr("FitCommand", "%1 holds no %2 audio: give %3 with a codec it holds"),
            {std::string(c.container->name), std::string(c.audioCodec->word), "--audio-codec"}));
    for (const std::string& text : o.Texts("audio"))
        if (const std::optional<double> kbps = ReadAudioText(o, text);
            kbps && !IsStandardKbps(c.audioCodec->codec, *kbps))
            throw BadInput(NonStandardKbpsReason("--audio", c.audioCodec->codec, Quoted(text)));
}

// The videos to fit: each file of --from as the fit counts it, or the one typed with its length,
// audio bitrates and subtitle bytes; the picture size and frame rate given laid over each.
std::vector<FileFit> ReadSources(const Options& o, const FitChoices& c, double seconds) {
    const std::optional<PictureFormat> size = ReadSize(o);
    const bool fpsGiven = static_cast<bool>(o.Text("fps"));
    const double fps = fpsGiven ? o.Number("fps", 0) : 0;
    std::vector<FileFit> files;
    if (o.from) {
        for (std::size_t i = 0; i < o.files.size(); ++i)
            files.push_back(SourceOfFile(o, o.files[i], o.fromAll[i], c.container->container,
                                         c.audioCodec->codec));
    } else {
        FileFit typed;
        typed.source.seconds = seconds;
        for (const std::string& text : o.Texts("audio")) {
            const std::optional<double> kbps = ReadAudioText(o, text);
            if (!kbps)
                //: %1 is the option's value and %2 the option, as they are typed.
                throw BadInput(
                    Fill(Tr("FitCommand", "%1 copies the tracks of a file given with %2"),
                         {"--audio copy", "--from"}));
            typed.source.audio.push_back(
                EncodedTrack(c.audioCodec->codec, *kbps, AudioTrack{}.sampleRate));
        }
        typed.source.subtitleBytes = static_cast<std::int64_t>(o.Number("subtitles", 0));
        files.push_back(typed);
    }
    RefuseAudioTheContainerCannotTake(o, c, files);
    for (FileFit& f : files) {
        if (size) {
            f.source.picture.width = size->width;
            f.source.picture.height = size->height;
        }
        if (fpsGiven) f.source.picture.fps = fps;
    }
    return files;
}

// What the JSON says was given, as the fit counted it.
std::vector<std::pair<std::string, std::variant<double, std::string>>> InputsOf(
    const Options& o, const FitChoices& c, const FitInput& input, double seconds) {
    std::vector<std::pair<std::string, std::variant<double, std::string>>> inputs = {
        {"target", c.target},
        {"parts", static_cast<double>(input.parts)},
        {"container", std::string(c.container->word)},
        {"margin", o.Number("margin", DefaultMarginPercent)},
        {"marginCounted", input.marginPercent},
        {"codec", std::string(c.family->word)},
        {"audioCodec", std::string(c.audioCodec->word)}};
    if (o.from)
        inputs.push_back({"files", static_cast<double>(o.files.size())});
    else
        inputs.push_back({"seconds", seconds});
    return inputs;
}

// The bytes of the whole fit and each source's bitrate, as the JSON and --value give them.
void ShowFit(const FitSteps& steps, Outcome& out) {
    const auto d = [](std::int64_t n) { return static_cast<double>(n); };
    out.results = {
        {"targetBytes", d(steps.targetBytes)},     {"totalBytes", d(steps.totalBytes)},
        {"marginBytes", d(steps.marginBytes)},     {"usableBytes", d(steps.usableBytes)},
        {"audioBytes", d(steps.audioBytes)},       {"subtitleBytes", d(steps.subtitleBytes)},
        {"overheadBytes", d(steps.overheadBytes)}, {"videoBytes", d(steps.videoBytes)},
        {"outputBytes", d(steps.outputBytes)},     {"bpp", steps.bpp}};
    if (steps.sources.size() == 1) {
        out.results.push_back({"videoKbps", steps.sources[0].kbps});
        out.results.push_back({"videoBitsPerSecond", d(steps.sources[0].videoBitsPerSecond)});
    }
    out.items.emplace();
    out.itemsKey = "sources";
    for (const FitSourceSteps& s : steps.sources) {
        out.items->push_back(SourceResults(s));
        out.value += (out.value.empty() ? "" : "\n") + WholeKbps(s.videoBitsPerSecond);
    }
    out.shown = {{"videoKbps", out.value}, {"rating", BppRatingWords(steps.rating)}};
}

// ffmpeg's two passes for each file, as lines of sh, into OUT's name.
std::vector<std::string> PassLines(const Options& o, const FitChoices& c,
                                   const std::vector<FileFit>& files, const FitSteps& steps) {
    const std::vector<std::string> outputs = OutputNames(*o.Text("output"), o.fromAll);
    RefuseLineBreaks(o.fromAll);
    RefuseLineBreaks(outputs);
    RefuseOutputs(*o.Text("output"), outputs, o.fromAll);
    std::vector<PassJob> jobs;
    for (std::size_t i = 0; i < files.size(); ++i)
        jobs.push_back({.input = o.fromAll[i],
                        .output = outputs[i],
                        .encoder = c.encoder->encoder,
                        .container = c.container->container,
                        .videoBitsPerSecond = steps.sources[i].videoBitsPerSecond,
                        .audio = files[i].source.audio,
                        .subtitles = files[i].subtitles,
                        .attachments = files[i].attachments});
    return FfmpegPassLines(jobs);
}

Outcome RunFit(const Options& o, const Separators& separators) {
    const FitChoices c = ReadChoices(o);
    RefuseWhatThePassesCannotTake(o, c);
    const double seconds = ReadSeconds(o);
    const std::vector<FileFit> files = ReadSources(o, c, seconds);
    FitInput input{.targetBytes = c.targetBytes,
                   .parts = static_cast<int>(o.Number("parts", 1)),
                   .container = c.container->container,
                   .marginPercent = o.Number("margin", DefaultMarginPercent),
                   .family = c.family->family};
    for (const FileFit& f : files) input.sources.push_back(f.source);
    if (c.encoder) input = ForPasses(std::move(input), c.encoder->encoder);
    const FitSteps steps = FitWorking(input);

    Outcome out;
    out.inputs = InputsOf(o, c, input, seconds);
    out.sheets = {FitSheet(steps, separators)};
    if (steps.refusal != FitRefusal::None) return out;
    ShowFit(steps, out);
    if (c.encoder) out.lines = PassLines(o, c, files, steps);
    return out;
}

}  // namespace

Command FitCommand() {
    const std::vector<std::string> presets = WordsOf(TargetPresets, &TargetPresetRow::word);
    return {
        "fit",
        Tr("FitCommand",
           "the video bitrate in kbit/s that fits a video with its audio, subtitles and "
           "container overhead into a target size, and ffmpeg's two passes for it"),
        {
            //: What --target accepts: %1 the units as they are typed, %2 the largest size in
            //: bytes, %3 the targets' words.
            {"target", Tr("FitCommand", "SIZE"),
             Fill(Tr("FitCommand",
                     "a size with its unit (%1) after it, or in bytes without one, up to %2 "
                     "bytes, or one of the targets %3"),
                  {Listed(UnitSymbols()), std::to_string(MaxTargetBytes), Listed(presets)})},
            //: What the value of --parts stands for in the help: a number.
            NumberOption("parts", Tr("FitCommand", "N"),
                         Tr("FitCommand", "the number of discs or files the target is for"),
                         DefaultText(1), {.min = 1, .max = MaxFitParts, .whole = true}),
            //: What the value of --length stands for in the help: minutes.
            NumberOption("length", Tr("FitCommand", "MIN"),
                         Tr("FitCommand", "the length in minutes"), "",
                         {.aboveMin = true, .max = MaxFitMinutes}),
            //: What --time accepts: %1 the largest length in seconds.
            {"time", "H:M:S",
             Fill(Tr("FitCommand",
                     "the length as hours:minutes:seconds, whole hours and minutes, minutes and "
                     "seconds below 60, above 0 and up to %1 seconds in all"),
                  {DefaultText(MaxFitSeconds)})},
            //: What the value of --container stands for in the help.
            {"container", Tr("FitCommand", "CONTAINER"),
             //: What --container accepts: %1 the containers' words, as they are typed.
             Fill(Tr("FitCommand", "the container written: %1"),
                  {Listed(WordsOf(Containers, &ContainerRow::word))})},
            {"audio",
             "KBPS",
             //: What --audio accepts: %1 the range of a bitrate, %2 the word as it is typed.
             Fill(Tr("FitCommand",
                     "an audio track's bitrate in kbit/s (1000 bits a second), %1, or %2 to keep "
                     "the file's track as it is; once for each track, or once for all; none "
                     "for a length without a file"),
                  {RangeWords({.aboveMin = true, .max = MaxAudioKbps}), "copy"}),
             "",
             {.aboveMin = true, .max = MaxAudioKbps},
             true},
            //: What the value of --audio-codec stands for in the help.
            {"audio-codec", Tr("FitCommand", "CODEC"),
             //: What --audio-codec accepts: %1 the codecs' words, as they are typed.
             Fill(Tr("FitCommand",
                     "the codec of the audio tracks encoded: %1; by default the container's "
                     "usual one"),
                  {Listed(WordsOf(AudioCodecs, &AudioCodecRow::word))})},
            NumberOption("subtitles", Tr("FitCommand", "BYTES"),
                         Tr("FitCommand", "the bytes of the subtitles and attachments kept"),
                         DefaultText(0),
                         {.max = static_cast<double>(MaxTargetBytes), .whole = true}),
            //: What the value of --margin stands for in the help: a percentage.
            //: %1 is an encoder and %2 a percentage.
            NumberOption("margin", Tr("FitCommand", "PCT"),
                         Fill(Tr("FitCommand",
                                 "the share of the target kept free, in percent, and %2 more for "
                                 "the passes of %1"),
                              {"libsvtav1", DefaultText(RateAllowancePercent(Encoder::Libsvtav1))}),
                         DefaultText(DefaultMarginPercent), {.max = MaxMarginPercent}),
            //: What the value of --codec stands for in the help.
            {"codec", Tr("FitCommand", "FAMILY"),
             //: What --codec accepts: %1 the families' words, as they are typed, %2 an option.
             Fill(Tr("FitCommand",
                     "the codec family whose bits per pixel the rating is for: %1; by default "
                     "that of %2, else h264"),
                  {Listed(WordsOf(CodecFamilies, &CodecFamilyRow::word)), "--ffmpeg"})},
            //: What the value of --size stands for in the help: width x height.
            {"size", Tr("FitCommand", "WxH"),
             //: What --size accepts: %1 and %2 the range of each side.
             Fill(Tr("FitCommand",
                     "the picture's width and height in pixels, as 1280x720, each a whole number "
                     "from %1 to %2"),
                  {DefaultText(1), DefaultText(MaxPictureSide)})},
            //: What the value of --fps stands for in the help: a frame rate.
            NumberOption("fps", Tr("FitCommand", "RATE"),
                         Tr("FitCommand", "the frame rate in frames a second"),
                         DefaultText(FitFallbackFps), {.aboveMin = true, .max = MaxFitFps}),
            //: What the value of --ffmpeg stands for in the help.
            {"ffmpeg", Tr("FitCommand", "ENCODER"),
             //: What --ffmpeg does: %1 the encoders' words, as they are typed, %2 an option.
             Fill(Tr("FitCommand",
                     "print, in place of the working, ffmpeg's two passes with this encoder (%1) "
                     "as lines of sh, to encode the file of %2"),
                  {Listed(WordsOf(Encoders, &EncoderRow::word)), "--from"})},
            //: What the value of --output stands for in the help: a file.
            {"output", Tr("FitCommand", "OUT"),
             Tr("FitCommand",
                "the file the passes write; for several files, each one's own: OUT's name, a "
                "hyphen and the file's name, with OUT's extension")},
        },
        RunFit,
        Tr("FitCommand",
           "the length, the audio tracks (copied as they are unless --audio gives bitrates), the "
           "subtitles and attachments the container keeps, the picture size and frame rate; given "
           "several times, the files share the target at equal bits per pixel"),
        [](const MediaFacts&, Options&) {},
        true,
        true,
    };
}

}  // namespace brevolt::cli
