/*
 * Keeps a sample's free-space block: the entered pair and type a run starts from, and the measured
 * pair the analyser reports. Conditions come in through SetConditions, measurements through the
 * two setters, and a stored body through Read, which ends in ReadBody and its conversion of older
 * layouts. The two state words, each 0 until its value is reported, decide which texts and notes
 * describe the result. Stored free spaces exclude the port volume, so the port must be set before
 * a measurement arrives. The two copy methods divide the block into what was measured and what was
 * asked for.
 */
#include "conditions/collfreespace/GasCollFreespace.h"

#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

#include "conditions/collfreespace/PortVolume.h"
#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityValueIO.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/LinkedOptions.h"

namespace {

// The one sibling model whose version-5 records already end with the nonideality
// switch: it carries both the entered nonideality factor (7181) and the port volume
// (7182), the two settings version 6 brought to every model.
constexpr std::u16string_view kSwitchInVersion5Model = u"4870";

// Report-header texts of the free-space types.
constexpr unsigned kTextMeasured = 6934;
// This text belongs to a measured type with neither state set whose stored pair differs from the
// entered one.
constexpr unsigned kTextNotMeasured = 8267;
constexpr unsigned kTextEntered = 6935;
constexpr unsigned kTextQuasiEquilibrium = 6690;
constexpr unsigned kTextCalculated = 6936;
constexpr unsigned kTextNone = 6701;
// A measured type whose run did not report both values: the entered pair was used.
constexpr unsigned kTextEnteredNotMeasured = 38100;
// The preset type: the analyser measures nothing, the run takes the preset pair.
constexpr unsigned kTextPresetValues = 38700;
// The sample log's notes: neither value reported, only the warm one, only the cold one.
constexpr unsigned kNoteNoneMeasured = 38101;
// Each note names the value that is missing, so the cold note is the one for a run that reported
// only the warm value.
constexpr unsigned kNoteColdNotMeasured = 38102;
constexpr unsigned kNoteWarmNotMeasured = 38103;

}  // namespace

CGasCollFreespace::CGasCollFreespace(CCoordSubset* section) : CLinkSubsetOptions(section), SampleTube(section)
{
    // A body read on its own is taken as the current layout.
    SetVersionMember(kVersion);
    // Reset asks for an option flag through the section, so the base must have been given the
    // section first, as the initialiser list does.
    Reset();
}

CGasCollFreespace::~CGasCollFreespace() = default;

// The tube copy keeps its own link, so both must move to the new section together. Linking does
// not recompute NonidealitySwitch, which Reset or ReadBody derived from the earlier section's
// flags.
void CGasCollFreespace::Link(CCoordSubset* section)
{
    Attach(section);
    SampleTube.Attach(section);
}

bool CGasCollFreespace::Flag(std::int32_t id) const
{
    return GetLinkedFlag(*this, id);
}

void CGasCollFreespace::Reset()
{
    FreeSpaceType = EnumFreeSpaceType::Entered;
    EnteredColdFreeSpace = DFreespaceVolume();
    EnteredWarmFreeSpace = DFreespaceVolume();
    // The default of the switch follows the document's option, so the same Reset can give 1 in one
    // document and 0 in another.
    NonidealitySwitch = Flag(kOptionNonidealityFactor) ? 1 : 0;
    NonidealityFactor = DNonIdeality();
    WarmMeasuredState = 0;
    ColdMeasuredState = 0;
    MeasuredColdFreeSpace = DFreespaceVolume();
    MeasuredWarmFreeSpace = DFreespaceVolume();
    WarmTag = 0;
    ColdTag = 0;
    TubeVolumeSwitch = 0;
    SampleTube.Reset();
    QuasiTable.SetDefaults();  // the points stay, each at its defaults
    SpareWord = 0;
    BlankColdFreeSpace = 0.0;
    PortVolume = DPortVolume();
    m_presetConditions = false;
}

std::size_t CGasCollFreespace::GetStoredSize() const
{
    // The tube and the table vary in size and are asked each time; a new fixed-width field in
    // WriteBody has to be added to kFixedStoredSize.
    return kFixedStoredSize + SampleTube.GetStoredSize() + QuasiTable.GetStoredSize();
}

std::uint16_t CGasCollFreespace::Read(std::istream& in)
{
    // The lambda names the base class's Read explicitly; a plain copy.Read(s) would come back to
    // this method and recurse without end.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(*this, in, [](CGasCollFreespace& copy, std::istream& s) {
        return copy.CDataContainer::Read(s);
    });
}

bool CGasCollFreespace::HoldsSwitchInVersion5(const CStr& creatingModel)
{
    // The attribute names the model alone or after the product name ("... 4870").
    const std::u16string& text = creatingModel.Text();
    if (!text.ends_with(kSwitchInVersion5Model))
        return false;
    // The character before the number must be a space, or the number must be the whole text:
    // "4870" and "X 4870" match, while "14870" does not.
    const std::size_t rest = text.size() - kSwitchInVersion5Model.size();
    return rest == 0 || text[rest - 1] == u' ';
}

std::uint16_t CGasCollFreespace::ReadBody(std::istream& in)
{
    // The version decides which fields the stream holds. The fields have no tags, so reading one
    // that is absent, or passing over one that is present, would shift everything after it.
    const std::uint8_t version = GetVersionMember();
    if (!ReadQuantity(in, EnteredColdFreeSpace) || !ReadQuantity(in, EnteredWarmFreeSpace))
        return 0;
    // Fields a layout lacks are set explicitly, so nothing from an earlier read or set-up survives
    // in them.
    if (version < 3)
        NonidealityFactor = DNonIdeality();
    else if (!ReadQuantity(in, NonidealityFactor))
        return 0;
    if (!ReadQuantity(in, MeasuredColdFreeSpace) || !ReadQuantity(in, MeasuredWarmFreeSpace) ||
        !SampleTube.Read(in) || !QuasiTable.Read(in))
        return 0;

    // The type is read into a plain number first because older numberings must be shifted before
    // it becomes an enumerator.
    std::uint16_t type = 0;
    if (!ReadLE(in, type) || !ReadLE(in, WarmMeasuredState) || !ReadLE(in, ColdMeasuredState) ||
        !ReadLE(in, WarmTag) || !ReadLE(in, ColdTag) || !ReadLE(in, TubeVolumeSwitch) || !ReadLE(in, SpareWord))
        return 0;
    if (version < 2)
        BlankColdFreeSpace = 0.0;
    else if (!ReadLE(in, BlankColdFreeSpace))
        return 0;
    if (version < 4)
        PortVolume.SetRawValue(0.0);
    else if (!ReadQuantity(in, PortVolume))
        return 0;

    const CCoordSubset* section = GetSection();
    // The switch is the last word of the body. Assuming it wrongly would take two bytes belonging
    // to whatever follows. Without a section the model is unknown, and a version 5 body is read as
    // having no switch.
    const bool switchStored =
        version >= 6 || (version == 5 && section && HoldsSwitchInVersion5(section->GetTitleAttribute()));
    if (!switchStored)
        NonidealitySwitch = Flag(kOptionNonidealityFactor) ? 1 : 0;
    else if (!ReadLE(in, NonidealitySwitch))
        return 0;

    // The old numbering had no preset type: every later value moved up by one.
    if (version < 7 && type != 0 && type != 0xFFFF)
        ++type;
    // A version 6 value of 1 arrives here as 2, while 0 and 0xFFFF are unchanged. A number outside
    // the known types is kept as read, and GetTypeTextId answers 0 for it.
    FreeSpaceType = static_cast<EnumFreeSpaceType>(type);
    // This runs last because it needs the port volume and both pairs. Earlier layouts have a port
    // of 0, and later ones are taken as already free of it.
    if (version == 4)
        TakePortVolumeOutOfVersion4();
    return StreamOk(in);
}

void CGasCollFreespace::TakePortVolumeOutOfVersion4()
{
    // The correction comes before the subtraction, so the volumes lose the same port the block
    // keeps. With a corrected port of 5, an entered 30 becomes 25.
    if (Flag(kOptionPortVolume))
        PortVolume.SetRawValue(CorrectedPortVolume(PortVolume.GetValue()));
    const double port = PortVolume.GetValue();
    // An entered value still at the default was never entered, so it holds no port.
    const CStr shownDefault = DFreespaceVolume().GetText();
    // The comparison uses the displayed text, so a value that differs from the default only beyond
    // the shown digits also counts as not entered.
    for (DFreespaceVolume* entered : {&EnteredColdFreeSpace, &EnteredWarmFreeSpace}) {
        if (entered->GetText() != shownDefault)
            entered->SetRawValue(entered->GetValue() - port);
    }
    // The measured pair has no such exception: a default value is reduced by the port too.
    MeasuredColdFreeSpace.SetRawValue(MeasuredColdFreeSpace.GetValue() - port);
    MeasuredWarmFreeSpace.SetRawValue(MeasuredWarmFreeSpace.GetValue() - port);
}

// The order must match ReadBody's newest layout field for field. Nothing here depends on the
// version, so the body always has the current layout, and a new field needs a higher kVersion and
// a branch in ReadBody.
std::uint16_t CGasCollFreespace::WriteBody(std::ostream& out) const
{
    WriteQuantity(out, EnteredColdFreeSpace);
    WriteQuantity(out, EnteredWarmFreeSpace);
    WriteQuantity(out, NonidealityFactor);
    WriteQuantity(out, MeasuredColdFreeSpace);
    WriteQuantity(out, MeasuredWarmFreeSpace);
    SampleTube.Write(out);
    QuasiTable.Write(out);
    WriteLE(out, static_cast<std::uint16_t>(FreeSpaceType));
    WriteLE(out, WarmMeasuredState);
    WriteLE(out, ColdMeasuredState);
    WriteLE(out, WarmTag);
    WriteLE(out, ColdTag);
    WriteLE(out, TubeVolumeSwitch);
    WriteLE(out, SpareWord);
    WriteLE(out, BlankColdFreeSpace);
    WriteQuantity(out, PortVolume);
    WriteLE(out, NonidealitySwitch);
    // A stream that has failed stays failed, so this one test covers all the writes above.
    return StreamOk(out);
}

void CGasCollFreespace::SetConditionsWithSwitch(EnumFreeSpaceType type, double cold, double warm,
                                                std::uint16_t nonidealitySwitch, double factor, double portVolume)
{
    // SetConditions leaves the switch alone, so callers that bring their own value set it through
    // this method.
    NonidealitySwitch = nonidealitySwitch;
    SetConditions(type, cold, warm, factor, portVolume);
}

void CGasCollFreespace::SetConditions(EnumFreeSpaceType type, double cold, double warm, double factor,
                                      double portVolume)
{
    FreeSpaceType = type;
    EnteredColdFreeSpace.SetRawValue(cold);
    EnteredWarmFreeSpace.SetRawValue(warm);
    NonidealityFactor.SetRawValue(factor);
    m_presetConditions = type == EnumFreeSpaceType::MeasuredPreset;
    // The preset pair is stored as the measured one while both states stay as they are. With
    // states of 0, GetTypeTextId then answers with the preset text.
    if (m_presetConditions) {
        MeasuredColdFreeSpace.SetRawValue(cold);
        MeasuredWarmFreeSpace.SetRawValue(warm);
    }
    // Without the option the port volume keeps its former value and the argument is ignored.
    // Measured values already stored are not adjusted to a new port.
    if (Flag(kOptionPortVolume))
        PortVolume.SetRawValue(CorrectedPortVolume(portVolume));
}

int CGasCollFreespace::SetMeasuredColdFreeSpace(double value, std::uint16_t tag)
{
    // The reported value includes the port: 80 with a port of 5 is stored as 75. A later change of
    // the port would not reach this value.
    MeasuredColdFreeSpace.SetRawValue(value - PortVolume.GetValue());
    ColdTag = tag;
    ColdMeasuredState = 1;
    return 1;
}

int CGasCollFreespace::SetMeasuredWarmFreeSpace(double value, std::uint16_t tag)
{
    MeasuredWarmFreeSpace.SetRawValue(value - PortVolume.GetValue());
    WarmTag = tag;
    // The states are set one by one, so between the two reports the block counts as lacking a
    // measurement.
    WarmMeasuredState = 1;
    return 1;
}

double CGasCollFreespace::GetNonidealityFactor() const
{
    // The tube's factor applies only to the type Calculated with a tube of blank free spaces.
    // CalculatedFromBlank uses the block's own factor, as does a block without a document tube.
    if (FreeSpaceType == EnumFreeSpaceType::Calculated && m_documentTube &&
        m_documentTube->GetFreeSpaceKind() == CSampleTubeData::BlankFreeSpaces)
        return m_documentTube->GetNonidealityFactor();
    return NonidealityFactor.GetValue();
}

unsigned CGasCollFreespace::GetTypeTextId() const
{
    switch (FreeSpaceType) {
    case EnumFreeSpaceType::Measured:
    case EnumFreeSpaceType::MeasuredAlternate:
        // One value short: the entered pair stood in; neither reported: the stored pair
        // stands, which a run takes from the entered one at its start (older files'
        // converters store their own: not yet measured).
        if (IsPartlyMeasured() ||
            (LacksRunMeasurement() && MeasuredWarmFreeSpace.GetValue() == EnteredWarmFreeSpace.GetValue() &&
             MeasuredColdFreeSpace.GetValue() == EnteredColdFreeSpace.GetValue()))
            return kTextEnteredNotMeasured;
        // With both states 1 the text is measured. Otherwise both are 0 and the stored pair
        // differs from the entered one, which means not measured.
        return WarmMeasuredState != 0 && ColdMeasuredState != 0 ? kTextMeasured : kTextNotMeasured;
    case EnumFreeSpaceType::MeasuredPreset:
        // The run hands the preset pair to the analyser, which measures nothing with it:
        // the stored pair is the preset one (a file whose analyser reported both says so).
        return WarmMeasuredState != 0 && ColdMeasuredState != 0 ? kTextMeasured : kTextPresetValues;
    case EnumFreeSpaceType::Entered:
        return kTextEntered;
    case EnumFreeSpaceType::QuasiEquilibrium:
        return kTextQuasiEquilibrium;
    case EnumFreeSpaceType::Calculated:
    case EnumFreeSpaceType::CalculatedFromBlank:
        return kTextCalculated;
    case EnumFreeSpaceType::NoFreeSpace:
        return kTextNone;
    }
    // A type number outside the enumerators ends here; GetTypeText and GetMethodText turn the 0
    // into an empty text.
    return 0;
}

bool CGasCollFreespace::LacksRunMeasurement() const
{
    // The preset type is left out because its run is not expected to report anything, so it yields
    // no note.
    const bool measuredByRun =
        FreeSpaceType == EnumFreeSpaceType::Measured || FreeSpaceType == EnumFreeSpaceType::MeasuredAlternate;
    return measuredByRun && (WarmMeasuredState == 0 || ColdMeasuredState == 0);
}

void CGasCollFreespace::TakeEnteredPairUntilMeasured()
{
    if (FreeSpaceType != EnumFreeSpaceType::Measured && FreeSpaceType != EnumFreeSpaceType::MeasuredAlternate)
        return;
    // Each value is filled separately and its state stays 0, so a later report still replaces it.
    // The entered pair must be set before this call. The exact copy is what lets GetTypeTextId
    // recognise the pair by comparing for equality.
    if (WarmMeasuredState == 0)
        MeasuredWarmFreeSpace = EnteredWarmFreeSpace;
    if (ColdMeasuredState == 0)
        MeasuredColdFreeSpace = EnteredColdFreeSpace;
}

CStr CGasCollFreespace::GetUnmeasuredNote() const
{
    if (!LacksRunMeasurement())
        return CStr();
    // Both states cannot be 1 at this point, so a set warm state means the cold value is missing,
    // and the reverse.
    const unsigned id = WarmMeasuredState != 0   ? kNoteColdNotMeasured
                        : ColdMeasuredState != 0 ? kNoteWarmNotMeasured
                                                 : kNoteNoneMeasured;
    // Each of the notes is given the warm value first and the cold one second, so a new note text
    // must accept both in that order.
    return CStr(LoadFormat(id) % WarmUsedUntilMeasured().FormatWithUnits().ToWide() %
                ColdUsedUntilMeasured().FormatWithUnits().ToWide());
}

const DFreespaceVolume& CGasCollFreespace::WarmUsedUntilMeasured() const
{
    // When only one value was reported, both methods return the entered volume, even for the value
    // that was measured, so the pair never mixes sources. The reference points into the block and
    // follows later changes.
    return IsPartlyMeasured() ? EnteredWarmFreeSpace : MeasuredWarmFreeSpace;
}

const DFreespaceVolume& CGasCollFreespace::ColdUsedUntilMeasured() const
{
    return IsPartlyMeasured() ? EnteredColdFreeSpace : MeasuredColdFreeSpace;
}

CStr CGasCollFreespace::GetTypeText() const
{
    const unsigned id = GetTypeTextId();
    return id != 0 ? CStr(id) : CStr();
}

CStr CGasCollFreespace::GetMethodText() const
{
    // The method name is found through the type text's id, so both texts describe the same case. A
    // new type text needs a row here, or the method text comes out empty.
    static constexpr std::pair<unsigned, unsigned> kMethodNames[] = {
        {kTextMeasured, 39500},         {kTextNotMeasured, 39501},      {kTextEntered, 39502},
        {kTextQuasiEquilibrium, 39503}, {kTextCalculated, 39504},       {kTextNone, 39505},
        {kTextEnteredNotMeasured, 39506}, {kTextPresetValues, 39507},
    };
    const unsigned id = GetTypeTextId();
    for (const auto& [typeText, methodText] : kMethodNames)
        if (typeText == id)
            return CStr(methodText);
    return CStr();
}

unsigned CGasCollFreespace::GetEditorTemplateId() const
{
    // The cold-offset flag is tested first and wins when the port-volume option is set as well.
    if (Flag(kFlagColdOffsetOnly))
        return kTemplateColdOffset;
    return Flag(kOptionPortVolume) ? kTemplatePortVolume : kTemplateStandard;
}

// Together with CopyConditionsPart this covers the stored fields, and each field belongs to one of
// the two; a new field has to be placed in one. m_presetConditions is carried by neither.
void CGasCollFreespace::CopyMeasuredPart(const CGasCollFreespace& other)
{
    WarmMeasuredState = other.WarmMeasuredState;
    ColdMeasuredState = other.ColdMeasuredState;
    // These values already have the other block's port taken out, and that port travels with
    // CopyConditionsPart, so copying this part alone can pair them with a different port.
    MeasuredColdFreeSpace = other.MeasuredColdFreeSpace;
    MeasuredWarmFreeSpace = other.MeasuredWarmFreeSpace;
    WarmTag = other.WarmTag;
    ColdTag = other.ColdTag;
    QuasiTable = other.QuasiTable;  // the version byte with the points
    SpareWord = other.SpareWord;
    BlankColdFreeSpace = other.BlankColdFreeSpace;
}

void CGasCollFreespace::CopyConditionsPart(const CGasCollFreespace& other)
{
    // The type changes without the states, so a block may become a measured type while both states
    // are still 0. TakeEnteredPairUntilMeasured can then fill the pair from the entered values
    // copied here.
    FreeSpaceType = other.FreeSpaceType;
    EnteredColdFreeSpace = other.EnteredColdFreeSpace;
    EnteredWarmFreeSpace = other.EnteredWarmFreeSpace;
    NonidealitySwitch = other.NonidealitySwitch;
    NonidealityFactor = other.NonidealityFactor;
    TubeVolumeSwitch = other.TubeVolumeSwitch;
    SampleTube = other.SampleTube;
    PortVolume = other.PortVolume;
}
