// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit/FitCalc.h"

#include <algorithm>
#include <cmath>

#include "calc/fit/FfmpegPasses.h"
#include "calc/fit/FitBudget.h"
#include "calc/fit/FitOfFile.h"
#include "calc/fit/FitSheet.h"
#include "numtext/GroupedNumber.h"
#include "numtext/NumberText.h"
#include "numtext/Rounding.h"
#include "sheet/SheetWriting.h"
#include "text/Tr.h"
#include "ui/AccessibleName.h"
#include "ui/WindowRegistry.h"

namespace brevolt {

namespace {

// The target list's last item: the size typed beside it, in the unit picked there.
constexpr std::string_view CustomSizeWord = "custom";
// A track whose stream goes into the output as it is.
constexpr std::string_view CopyWord = "copy";

// The row whose item a list shows, by the item's place in the list, whose items were added in
// the rows' order: the item's words are only what the user reads.
template <class Rows>
auto RowShown(const Rows& rows, const ComboBox& list) -> decltype(&rows[0]) {
    const auto item = std::ranges::find(list.Items, list.Text);
    const auto at = static_cast<std::size_t>(item - list.Items.begin());
    return item != list.Items.end() && at < rows.size() ? &rows[at] : nullptr;
}

// The list's item after the presets, for a size of the user's own.
std::string CustomSizeItem() { return Tr("FitCalc", "Custom size"); }

// The same search on the rows' word, the spelling the settings keep, where RowNamed takes the name
// the lists show. Mixing the two up finds nothing for a row whose word and name differ.
template <class Rows>
auto RowWorded(const Rows& rows, std::string_view word) -> decltype(&rows[0]) {
    for (const auto& row : rows)
        if (row.word == word) return &row;
    return nullptr;
}

// The encoder the window writes its passes with: its family's.
const EncoderRow* EncoderOf(CodecFamily family) {
    // The first row of the family wins, so the order of Encoders decides which encoder is used
    // when a family has several. A null result is possible, and the callers check for it.
    for (const EncoderRow& row : Encoders)
        if (row.family == family) return &row;
    return nullptr;
}

}  // namespace

FitCalc::FitCalc(WindowRegistry& registry, Settings& record, FitSettings& fit,
                 const Separators& regional)
    : Calculator(registry, record, regional, Context, "Brevolt : Fit to Size", 7020, 5880),
      fit_(fit) {
    for (Label* label : {&TargetCaption, &SizeCaption, &PartsCaption, &MarginCaption,
                         &ContainerCaption, &LengthCaption, &CodecCaption, &WidthCaption,
                         &HeightCaption, &FpsCaption, &SubtitlesCaption, &AttachmentsCaption,
                         &ResultCaption, &FirstSizeCaption, &CorrectedCaption})
        label->look.align = Align::Right;
    for (TrackRow& row : tracks_) row.caption.look.align = Align::Right;
    for (TextBox* box : {&Time1, &Time2, &Time3}) box->look.align = Align::Center;
    ResultBox.look.bordered = true;
    for (TextBox* result : {&Result, &Corrected}) {
        result->look.align = Align::Right;
        result->look.bold = true;
        // Keys typed into a result leave it as computed; the box offers no editing.
        result->Locked = true;
        result->Working = [this, result] {
            return result == &Result ? ResultWorking() : CorrectionWorkingSheet();
        };
    }
    Refusal.look.bold = true;
    for (Label* words : {&Bpp, &Refusal}) words->Working = [this] { return ResultWorking(); };
    Refusal.Visible = false;
    Bpp.AccessibleDescription = "Bits per Pixel";
    Refusal.AccessibleDescription = "Video Bitrate";
    Commands.Locked = true;
    Commands.MultiLine = true;
    // Commands read best in a fixed width, and small enough that each pass takes two lines.
    Commands.look.family = "Monospace";
    Commands.look.pointSize = 7.5;

    const std::pair<Control*, Label*> named[] = {
        {&TargetPreset, &TargetCaption},
        {&Size, &SizeCaption},
        {&Parts, &PartsCaption},
        {&Margin, &MarginCaption},
        {&OutputContainer, &ContainerCaption},
        {&Time1, &LengthCaption},
        {&Family, &CodecCaption},
        {&PictureWidth, &WidthCaption},
        {&PictureHeight, &HeightCaption},
        {&Fps, &FpsCaption},
        {&Subtitles, &SubtitlesCaption},
        {&Attachments, &AttachmentsCaption},
        {&Result, &ResultCaption},
        {&FirstSize, &FirstSizeCaption},
        {&Corrected, &CorrectedCaption},
        {&Commands, &CommandsCaption},
    };
    for (auto [field, label] : named) field->Label = label;
    for (TrackRow& row : tracks_) row.codec.Label = &row.caption;
    Time1.AccessibleName = "Hours";
    Time2.AccessibleName = "Minutes";
    Time3.AccessibleName = "Seconds";
    Unit.AccessibleName = "Size unit";
    FirstUnit.AccessibleName = "First encode's size unit";
    Track1Kbps.AccessibleName = "Track 1 bitrate (kbit/s)";
    Track2Kbps.AccessibleName = "Track 2 bitrate (kbit/s)";
    Track3Kbps.AccessibleName = "Track 3 bitrate (kbit/s)";
    Track4Kbps.AccessibleName = "Track 4 bitrate (kbit/s)";

    for (Event e : {Event::Click, Event::KeyUp}) {
        On(TargetPreset, e, &FitCalc::TargetPreset_Edited);
        On(Unit, e, &FitCalc::Unit_Click);
        On(OutputContainer, e, &FitCalc::ShowFit);
        On(Family, e, &FitCalc::ShowFit);
        On(FirstUnit, e, &FitCalc::ShowCorrection);
        for (TrackRow& row : tracks_) On(row.codec, e, &FitCalc::ShowFit);
    }
    On(Size, Event::KeyUp, &FitCalc::Size_KeyUp);
    On(Parts, Event::KeyUp, [this] { WholeField_KeyUp(Parts, MaxFitParts); });
    On(Margin, Event::KeyUp, [this] { NumberField_KeyUp(Margin, MaxMarginPercent); });
    On(PictureWidth, Event::KeyUp, [this] { WholeField_KeyUp(PictureWidth, MaxPictureSide); });
    On(PictureHeight, Event::KeyUp, [this] { WholeField_KeyUp(PictureHeight, MaxPictureSide); });
    On(Fps, Event::KeyUp, [this] { NumberField_KeyUp(Fps, MaxFitFps); });
    const auto maxBytes = static_cast<double>(MaxTargetBytes);
    On(Subtitles, Event::KeyUp, [this, maxBytes] { WholeField_KeyUp(Subtitles, maxBytes); });
    On(Attachments, Event::KeyUp, [this, maxBytes] { WholeField_KeyUp(Attachments, maxBytes); });
    On(FirstSize, Event::KeyUp, [this] {
        CleanNumberText(FirstSize);
        AbsNumberText(FirstSize);
        ShowCorrection();
    });
    for (TrackRow& row : tracks_)
        On(row.kbps, Event::KeyUp, [this, &row] { TrackKbps_KeyUp(row); });
    for (TextBox* box : {&Time1, &Time2, &Time3}) {
        On(*box, Event::KeyPress, [this, box] { TimeBox_KeyPress(*box); });
        On(*box, Event::KeyUp, [this, box] { TimeBox_KeyUp(*box); });
        On(*box, Event::LostFocus, &FitCalc::TimeBox_LostFocus);
    }
    On(AddTrackButton, Event::Click, &FitCalc::AddTrackButton_Click);
    On(RemoveTrackButton, Event::Click, &FitCalc::RemoveTrackButton_Click);
    On(CopyCommandsButton, Event::Click, &FitCalc::CopyCommandsButton_Click);
}

FitCalc::~FitCalc() = default;

void FitCalc::Form_Load() {
    for (const TargetPresetRow& preset : TargetPresets)
        TargetPreset.AddItem(std::string(preset.name));
    TargetPreset.AddItem(CustomSizeItem());
    for (const TargetUnitRow& unit : TargetUnits) {
        Unit.AddItem(std::string(unit.symbol));
        FirstUnit.AddItem(std::string(unit.symbol));
    }
    for (const ContainerRow& container : Containers)
        OutputContainer.AddItem(std::string(container.name));
    for (const CodecFamilyRow& family : CodecFamilies) Family.AddItem(std::string(family.name));
    for (TrackRow& row : tracks_) {
        for (const AudioCodecRow& codec : AudioCodecs) row.codec.AddItem(std::string(codec.word));
        row.codec.AddItem(std::string(CopyWord));
    }

    // A word the window does not know (a file from another version, edited by hand) shows the
    // window's own default in its place.
    const FitSettings defaults;
    const TargetUnitRow& unit =
        RowOf(TargetUnitOf(fit_.unit).value_or(*TargetUnitOf(defaults.unit)));
    Unit.Text = std::string(unit.symbol);
    Size.Text = NumberText(fit_.size);
    const TargetPresetRow* preset = TargetPresetOf(fit_.target);
    if (!preset && fit_.target != CustomSizeWord) preset = TargetPresetOf(defaults.target);
    TargetPreset.Text = preset ? std::string(preset->name) : CustomSizeItem();
    if (preset)
        Size.Text =
            DecimalsText(static_cast<double>(preset->bytes) / static_cast<double>(unit.bytes), 3);
    // A record edited by hand may hold more than a field takes: each shows what it would take.
    Parts.Text = IntegerText(std::min(fit_.parts, MaxFitParts));
    Margin.Text = NumberText(std::min(fit_.margin, MaxMarginPercent));
    const ContainerRow* container = RowWorded(Containers, fit_.container);
    OutputContainer.Text =
        std::string((container ? container : RowWorded(Containers, defaults.container))->name);
    const CodecFamilyRow* family = RowWorded(CodecFamilies, fit_.codec);
    Family.Text = std::string((family ? family : RowWorded(CodecFamilies, defaults.codec))->name);

    const double seconds = std::max(fit_.seconds, 0.0);
    const double hours = FloorInt(seconds / 3600);
    const double minutes = FloorInt((seconds - hours * 3600) / 60);
    Time1.Text = NumberText(std::min(hours, HoursLimit));
    Time2.Text = NumberText(minutes);
    Time3.Text = DecimalsText(seconds - hours * 3600 - minutes * 60, 2);
    timeBoxes_.ShowSeconds();

    shownTracks_ = std::clamp(fit_.audioRows, 0, FitAudioRows);
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const FitAudioSetting& audio = fit_.audio[i];
        const bool known = audio.codec == CopyWord || RowWorded(AudioCodecs, audio.codec);
        tracks_[i].codec.Text = known ? audio.codec : defaults.audio[i].codec;
        tracks_[i].kbps.Text = NumberText(std::min(audio.kbps, MaxAudioKbps));
    }
    const auto maxBytes = static_cast<double>(MaxTargetBytes);
    Subtitles.Text = NumberText(std::min(fit_.subtitleBytes, maxBytes));
    Attachments.Text = NumberText(std::min(fit_.attachmentBytes, maxBytes));
    PictureWidth.Text = IntegerText(std::min(fit_.width, MaxPictureSide));
    PictureHeight.Text = IntegerText(std::min(fit_.height, MaxPictureSide));
    Fps.Text = NumberText(std::min(fit_.fps, MaxFitFps));
    ShowTrackRows();
    ShowFit();
}

std::vector<std::string> FitCalc::Form_MediaFile(const MediaFacts& file) {
    std::vector<std::string> notes;
    if (file.duration > 0) {
        const double hours = FloorInt(file.duration / 3600);
        const double minutes = FloorInt((file.duration - hours * 3600) / 60);
        EnterText(Time1, NumberText(std::min(hours, HoursLimit)));
        EnterText(Time2, NumberText(minutes));
        EnterText(Time3, DecimalsText(file.duration - hours * 3600 - minutes * 60, 2));
    } else {
        notes.push_back(Tr("FitCalc", "The file has no length: the length stays as it is."));
    }

    const std::size_t rows = std::min(file.audio.size(), tracks_.size());
    shownTracks_ = static_cast<int>(rows);
    ShowTrackRows();
    for (std::size_t i = 0; i < rows; ++i) {
        const AudioFacts& audio = file.audio[i];
        TrackRow& row = tracks_[i];
        const double kbps = audio.bytes > 0 && file.duration > 0
                                ? static_cast<double>(audio.bytes) * 8 / file.duration / 1000
                                : audio.bitrate / 1000;
        EnterText(row.codec, std::string(CopyWord));
        EnterText(row.kbps, DecimalsText(kbps, 3));
        // Entered after the bitrate, whose keys give up a copied track's bytes.
        if (audio.bytes > 0) row.copiedBytes = audio.bytes;
        row.sampleRate = audio.sampleRate > 0 ? audio.sampleRate : AudioTrack{}.sampleRate;
        if (audio.bytes <= 0 && audio.bitrate <= 0)
            //: %1 is the track's number.
            notes.push_back(Fill(Tr("FitCalc",
                                    "Audio track %1 gives neither its size nor its "
                                    "bitrate: it is counted as 0 kbit/s."),
                                 {IntegerText(static_cast<int>(i + 1))}));
    }
    if (file.audio.size() > tracks_.size())
        //: %1 is how many audio tracks the file has, %2 how many the window counts.
        notes.push_back(
            Fill(Tr("FitCalc",
                    "The file has %1 audio tracks: only the first %2 are "
                    "counted."),
                 {IntegerText(static_cast<int>(file.audio.size())), IntegerText(FitAudioRows)}));

    file_ = file;
    keptFor_.reset();

    if (file.video) {
        EnterText(PictureWidth, IntegerText(file.video->width));
        EnterText(PictureHeight, IntegerText(file.video->height));
        EnterText(Fps, DecimalsText(file.video->frameRate, 3));
    } else {
        notes.push_back(Tr(
            "FitCalc", "The file has no video: the picture size and frame rate stay as they are."));
    }
    ShowFit();
    return notes;
}

std::optional<std::int64_t> FitCalc::TargetBytes(std::string& why) const {
    if (const TargetPresetRow* preset = RowShown(TargetPresets, TargetPreset)) return preset->bytes;
    if (TargetPreset.Text != CustomSizeItem()) {
        // The list's text typed over: a preset's word or a size with its unit, as the command
        // takes.
        if (const auto bytes = TargetBytesOf(TargetPreset.Text, separators)) return bytes;
        why = Tr("FitCalc", "The target is neither one of the list nor a size such as 4.7 GB.");
        return std::nullopt;
    }
    const std::optional<TargetUnit> unit = TargetUnitOf(Unit.Text);
    if (!unit) {
        why = Tr("FitCalc", "The size's unit is none of the list.");
        return std::nullopt;
    }
    if (Size.Text.empty()) {
        why = Tr("FitCalc", "The target size is empty.");
        return std::nullopt;
    }
    const auto bytes = BytesOf(Value(Size, 0), *unit);
    if (!bytes) why = Tr("FitCalc", "The target size is not a size from one byte to 8 PiB.");
    return bytes;
}

bool FitCalc::FieldInput(FitInput& input, std::string& why) const {
    const auto target = TargetBytes(why);
    if (!target) return false;
    input.targetBytes = *target;
    if (Parts.Text.empty() || Value(Parts, 0) < 1) {
        why = Tr("FitCalc", "Type how many discs or files the video is to fill.");
        return false;
    }
    input.parts = static_cast<int>(Value(Parts, 1));
    // An empty margin is the usual one, as the command's default.
    input.marginPercent = Value(Margin, DefaultMarginPercent);
    const ContainerRow* container = RowShown(Containers, OutputContainer);
    if (!container) {
        why = Tr("FitCalc", "The container is none of the list.");
        return false;
    }
    input.container = container->container;
    const CodecFamilyRow* family = RowShown(CodecFamilies, Family);
    if (!family) {
        why = Tr("FitCalc", "The codec is none of the list.");
        return false;
    }
    input.family = family->family;

    FitSource source;
    // An empty time box counts as nothing, as in the video bitrate window.
    source.seconds = Value(Time1, 0) * 3600 + Value(Time2, 0) * 60 + Value(Time3, 0);
    // The file's tracks as brevolt-calc fit counts them, for the rows that still copy them.
    const std::vector<AudioTrack> fileTracks =
        file_ ? FitOfFile(*file_, container->container).source.audio : std::vector<AudioTrack>{};
    for (int i = 0; i < shownTracks_; ++i) {
        const TrackRow& row = tracks_[static_cast<std::size_t>(i)];
        AudioTrack track;
        track.sampleRate = row.sampleRate;
        // An empty bitrate carries nothing.
        track.kbps = Value(row.kbps, 0);
        if (row.codec.Text == CopyWord && row.copiedBytes &&
            static_cast<std::size_t>(i) < fileTracks.size()) {
            track = fileTracks[static_cast<std::size_t>(i)];
        } else if (row.codec.Text == CopyWord) {
            // One made a copy by hand counts as the container's usual codec at the bitrate typed.
            track.codec = container->audio;
            track.copiedBytes = static_cast<std::int64_t>(track.kbps * 1000 / 8 * source.seconds);
        } else if (const AudioCodecRow* codec = RowWorded(AudioCodecs, row.codec.Text)) {
            // Counted as its encoder writes it, at a bitrate the passes can ask for.
            if (!IsStandardKbps(codec->codec, track.kbps)) {
                why = NonStandardKbpsReason(AccessibleNameOf(row.codec, this), codec->codec,
                                            "'" + row.kbps.Text + "'");
                return false;
            }
            track = EncodedTrack(codec->codec, track.kbps, row.sampleRate);
        } else {
            //: %1 is the track's number.
            why = Fill(Tr("FitCalc", "The codec of audio track %1 is none of the list."),
                       {IntegerText(i + 1)});
            return false;
        }
        source.audio.push_back(track);
    }
    // Empty boxes carry nothing.
    source.subtitleBytes = static_cast<std::int64_t>(Value(Subtitles, 0)) +
                           static_cast<std::int64_t>(Value(Attachments, 0));
    source.picture = {static_cast<int>(Value(PictureWidth, 0)),
                      static_cast<int>(Value(PictureHeight, 0)), Value(Fps, 0)};
    input.sources.push_back(std::move(source));
    // The bitrate shown is the one the window's passes are written at.
    if (const EncoderRow* encoder = EncoderOf(input.family))
        input = ForPasses(std::move(input), encoder->encoder);
    return true;
}

void FitCalc::ShowFit() {
    if (const ContainerRow* container = RowShown(Containers, OutputContainer);
        container && file_ && keptFor_ != container->container)
        ShowKeptStreams(container->container);
    StoreFields();
    std::string why;
    shown_.reset();
    refused_.reset();
    FitInput input;
    if (FieldInput(input, why)) {
        FitSteps steps = FitWorking(input);
        // The window says why in the words of the working and of brevolt-calc fit.
        if (steps.refusal != FitRefusal::None) why = FitSheet(steps, separators).reason;
        (steps.refusal == FitRefusal::None ? shown_ : refused_) = std::move(steps);
    }
    whyNone_ = why;
    const bool fits = shown_.has_value();
    // The reason takes the whole box: without a bitrate there is nothing to correct either.
    for (Control* row :
         std::initializer_list<Control*>{&ResultCaption, &Result, &Bpp, &FirstSizeCaption,
                                         &FirstSize, &FirstUnit, &CorrectedCaption, &Corrected})
        row->Visible = fits;
    Refusal.Visible = !fits;
    Refusal.Text = fits ? "" : why;
    if (fits) {
        const FitSourceSteps& source = shown_->sources.front();
        // Rounded down, so that the bitrate shown never takes more room than was found.
        Result.Text = NumberText(FloorInt(source.kbps));
        Bpp.Text =
            source.bpp > 0
                ? Fill(Tr("FitCalc", "%1 bits per pixel, %2 (a guide)"),
                       // Thousandths tell the bands apart; far above them no one reads decimals.
                       {GroupedNumber(source.bpp, source.bpp < 10 ? 3 : 0, separators),
                        BppRatingWords(shown_->rating)})
                : Tr("FitCalc", "No picture size to rate.");
    } else {
        Result.Text.clear();
        Bpp.Text.clear();
    }
    ShowCorrection();
    ShowCommands(input);
}

// What the container keeps of the file's subtitles and attachments, as typed over the boxes: so
// the window counts what its commands copy, as brevolt-calc fit does.
void FitCalc::ShowKeptStreams(Container container) {
    keptFor_ = container;
    const FileFit kept = FitOfFile(*file_, container);
    Subtitles.Text = NumberText(static_cast<double>(kept.subtitleBytes));
    Attachments.Text = NumberText(static_cast<double>(kept.attachmentBytes));
}

// Works out the second bitrate from the size of the first encode, using the fit already in shown_.
// It can therefore run alone when only that size or its unit changes, but after a change to the
// fit it must follow the new shown_.
void FitCalc::ShowCorrection() {
    correction_.reset();
    correctionWhy_.clear();
    const std::optional<TargetUnit> unit = TargetUnitOf(FirstUnit.Text);
    std::optional<std::int64_t> bytes;
    if (!shown_)
        correctionWhy_ = Tr("FitCalc", "There is no bitrate to correct.");
    else if (FirstSize.Text.empty())
        correctionWhy_ = Tr("FitCalc", "Type the size the first encode came out at.");
    else if (!unit || !(bytes = BytesOf(Value(FirstSize, 0), *unit)))
        correctionWhy_ =
            Tr("FitCalc", "The first encode's size is not a size from one byte to 8 PiB.");
    if (bytes) {
        FitCorrection correction = CorrectionWorking(*shown_, *bytes);
        // A correction that leaves no positive bitrate cannot be encoded, so it is dropped for a
        // reason in words.
        if (correction.kbps > 0)
            correction_ = correction;
        else
            correctionWhy_ = Tr("FitCalc", "The first encode missed by more than the video takes.");
    }
    Corrected.Text = correction_ ? NumberText(FloorInt(correction_->kbps)) : "";
}

void FitCalc::ShowCommands(const FitInput& input) {
    Commands.Text.clear();
    if (!shown_) return;
    const ContainerRow& container = RowOf(shown_->container);
    const EncoderRow* encoder = EncoderOf(shown_->family);
    if (!encoder) return;
    if (!Holds(container.container, encoder->encoder)) {
        //: %1 is a container, %2 an ffmpeg encoder.
        Commands.Text = Fill(Tr("FitCalc",
                                "ffmpeg does not write %2 video into %1: pick another "
                                "container or codec."),
                             {container.name, encoder->word});
        return;
    }
    PassJob job;
    // The names stand for the user's own files, to be typed over.
    job.input = "INPUT";
    job.output = "OUTPUT" + std::string(container.extension);
    job.encoder = encoder->encoder;
    job.container = container.container;
    job.videoBitsPerSecond = shown_->sources.front().videoBitsPerSecond;
    job.audio = input.sources.front().audio;
    for (std::size_t i = 0; i < job.audio.size(); ++i) {
        // A track copied as it is must be one the container holds too, as brevolt-calc fit asks.
        const AudioTrack& track = job.audio[i];
        if (!Holds(container.container, track.codec)) {
            //: %1 is a container, %2 an audio codec, %3 the track's number.
            Commands.Text = Fill(
                Tr("FitCalc",
                   "ffmpeg does not write %2 audio into %1 (track "
                   "%3): pick another container or codec."),
                {container.name, RowOf(track.codec).word, IntegerText(static_cast<int>(i + 1))});
            return;
        }
    }
    if (file_) {
        const FileFit kept = FitOfFile(*file_, container.container);
        job.subtitles = kept.subtitles;
        job.attachments = kept.attachments;
    }
    std::string lines;
    for (const std::string& line : FfmpegPassLines({job})) lines += line + "\n";
    Commands.Text = lines;
}

void FitCalc::StoreFields() {
    if (const TargetPresetRow* preset = RowShown(TargetPresets, TargetPreset))
        fit_.target = std::string(preset->word);
    else if (TargetPreset.Text == CustomSizeItem())
        fit_.target = std::string(CustomSizeWord);
    if (IsNumberText(Size) && fit_.target == CustomSizeWord) fit_.size = Value(Size, 0);
    if (TargetUnitOf(Unit.Text)) fit_.unit = Unit.Text;
    if (IsNumberText(Parts) && Value(Parts, 0) >= 1) fit_.parts = static_cast<int>(Value(Parts, 1));
    if (IsNumberText(Margin)) fit_.margin = Value(Margin, DefaultMarginPercent);
    if (const ContainerRow* container = RowShown(Containers, OutputContainer))
        fit_.container = std::string(container->word);
    if (const CodecFamilyRow* family = RowShown(CodecFamilies, Family))
        fit_.codec = std::string(family->word);
    fit_.seconds = std::max(0.0, Value(Time1, 0) * 3600 + Value(Time2, 0) * 60 + Value(Time3, 0));
    fit_.audioRows = shownTracks_;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (tracks_[i].codec.Text == CopyWord || RowWorded(AudioCodecs, tracks_[i].codec.Text))
            fit_.audio[i].codec = tracks_[i].codec.Text;
        if (IsNumberText(tracks_[i].kbps)) fit_.audio[i].kbps = Value(tracks_[i].kbps, 0);
    }
    if (IsNumberText(Subtitles)) fit_.subtitleBytes = Value(Subtitles, 0);
    if (IsNumberText(Attachments)) fit_.attachmentBytes = Value(Attachments, 0);
    if (IsNumberText(PictureWidth)) fit_.width = static_cast<int>(Value(PictureWidth, 0));
    if (IsNumberText(PictureHeight)) fit_.height = static_cast<int>(Value(PictureHeight, 0));
    if (IsNumberText(Fps)) fit_.fps = Value(Fps, 0);
}

void FitCalc::ShowTrackRows() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const bool shown = static_cast<int>(i) < shownTracks_;
        for (Control* control :
             {static_cast<Control*>(&tracks_[i].caption), static_cast<Control*>(&tracks_[i].codec),
              static_cast<Control*>(&tracks_[i].kbps)})
            control->Visible = shown;
    }
    AddTrackButton.Enabled = shownTracks_ < FitAudioRows;
    RemoveTrackButton.Enabled = shownTracks_ > 0;
}

// Three cases: a fit gives its full sheet, a refused fit gives its steps with the reason in place
// of a result, and fields that made no input give a sheet with the reason alone.
WorkingSheet FitCalc::ResultWorking() const {
    if (shown_) {
        WorkingSheet sheet = FitSheet(*shown_, separators);
        // The box shows the number alone: its caption gives the unit.
        sheet.shownAs = Result.Text;
        return sheet;
    }
    if (refused_) return WithoutResult(FitSheet(*refused_, separators), whyNone_);
    return UncomputedSheet(FitSheetTitle(), whyNone_);
}

WorkingSheet FitCalc::CorrectionWorkingSheet() const {
    if (correction_) {
        WorkingSheet sheet = CorrectionSheet(*correction_, separators);
        // The sheet is told the text in the box, which is rounded down, while the correction
        // itself keeps its decimals.
        sheet.shownAs = Corrected.Text;
        return sheet;
    }
    return UncomputedSheet(FitSheetTitle(), correctionWhy_);
}

void FitCalc::TargetPreset_Edited() {
    if (const TargetPresetRow* preset = RowShown(TargetPresets, TargetPreset)) {
        if (const auto unit = TargetUnitOf(Unit.Text))
            Size.Text = DecimalsText(
                static_cast<double>(preset->bytes) / static_cast<double>(RowOf(*unit).bytes), 3);
    }
    ShowFit();
}

void FitCalc::Unit_Click() {
    // A preset keeps its bytes: the size shows them in the new unit. A typed size keeps its
    // number, now of the new unit.
    if (RowShown(TargetPresets, TargetPreset))
        TargetPreset_Edited();
    else
        ShowFit();
}

void FitCalc::Size_KeyUp() {
    CleanNumberText(Size);
    AbsNumberText(Size);
    TargetPreset.Text = CustomSizeItem();
    ShowFit();
}

void FitCalc::NumberField_KeyUp(TextBox& field, double limit) {
    CleanNumberText(field);
    AbsNumberText(field);
    LimitNumberTextAbove(field, limit);
    // The guard limits the leading number, "21" of "21,5", while the field counts as the whole
    // number it reads, 215 with its grouping comma: that is held to the limit too.
    if (Value(field, 0) > limit) field.Text = NumberText(limit);
    ShowFit();
}

// The text is made whole before it is limited, so FieldInput can cast these fields to integers
// without losing a fraction.
void FitCalc::WholeField_KeyUp(TextBox& field, double limit) {
    CleanNumberText(field);
    AbsNumberText(field);
    WholeNumberText(field);
    LimitNumberText(field, limit);
    ShowFit();
}

// Only guards the text here, with a minus kept; the key's release drops the minus and then
// recomputes.
void FitCalc::TimeBox_KeyPress(TextBox& box) { timeBoxes_.Guard(box.Text, TimeBoxes::Minus::Kept); }

void FitCalc::TimeBox_KeyUp(TextBox& box) {
    timeBoxes_.Guard(box.Text, TimeBoxes::Minus::Dropped);
    ShowFit();
}

// Rewriting waits until the box is left, so the digits do not shift under the user's typing. The
// texts may have changed, hence the new ShowFit.
void FitCalc::TimeBox_LostFocus() {
    timeBoxes_.Normalize(nullptr);
    timeBoxes_.ShowSeconds();
    ShowFit();
}

void FitCalc::TrackKbps_KeyUp(TrackRow& row) {
    // A typed bitrate is the track's from now on, copied or not.
    row.copiedBytes.reset();
    NumberField_KeyUp(row.kbps, MaxAudioKbps);
}

void FitCalc::AddTrackButton_Click() {
    if (shownTracks_ < FitAudioRows) ++shownTracks_;
    ShowTrackRows();
    ShowFit();
}

void FitCalc::RemoveTrackButton_Click() {
    if (shownTracks_ > 0) --shownTracks_;
    ShowTrackRows();
    ShowFit();
}

void FitCalc::CopyCommandsButton_Click() {
    if (!Commands.Text.empty()) windows.Host().CopyText(Commands.Text);
}

}  // namespace brevolt
