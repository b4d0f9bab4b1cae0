/*
 * Holds the choices behind a summary report: which result items and sections to show, three
 * single-point pressures and a set of pass/fail tests. Tables of pointers to member flags drive
 * nearly all of it, so selecting, reading and writing are loops over the same switches. Both
 * constructors set the defaults; ReadBody then overwrites them from a stored record, filling in by
 * version what older records lack, and WriteBody emits the newest layout. Each single-point
 * pressure is kept twice, as the stored option and as the entry of m_pressureUsed, and the two
 * must be updated together.
 */
#include "reports/fits/SummaryReportType.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/OldSummaryReportConverter.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"

namespace {

// Starting value for both the adsorption and the desorption volume pressure. The area pressure
// starts at 0.0 instead, which stands for the automatic choice.
constexpr double kDefaultVolumePressure = 0.95;
// Records older than version 8 hold no surface-area pressure: the automatic choice when
// the single-point area was shown, else the point nearest this.
constexpr double kOldFixedAreaPressure = 0.3;

using Flag = std::uint16_t CSummaryReportType::*;

// The option flag of each summary item, by item index.
constexpr Flag kItemFlags[CSummaryReportType::kItemCount] = {
    &CSummaryReportType::showSinglePointArea,             // 0
    &CSummaryReportType::showBETArea,                     // 1
    &CSummaryReportType::showLangmuirArea,                // 2
    &CSummaryReportType::showTPlotMicroporeArea,          // 3
    &CSummaryReportType::showTPlotExternalArea,           // 4
    &CSummaryReportType::showBJHAdsorptionArea,           // 5
    &CSummaryReportType::showBJHDesorptionArea,           // 6
    &CSummaryReportType::showSinglePointAdsorptionVolume, // 7
    &CSummaryReportType::showSinglePointDesorptionVolume, // 8
    &CSummaryReportType::showTPlotMicroporeVolume,        // 9
    &CSummaryReportType::showBJHAdsorptionVolume,         // 10
    &CSummaryReportType::showBJHDesorptionVolume,         // 11
    &CSummaryReportType::showAveragePoreWidth,            // 12
    &CSummaryReportType::showBJHAdsorptionPoreWidth,      // 13
    &CSummaryReportType::showBJHDesorptionPoreWidth,      // 14
    &CSummaryReportType::showNanoparticleSize,            // 15
    &CSummaryReportType::showDubininArea2,                // 16
    &CSummaryReportType::showDubininVolume2,              // 17
    &CSummaryReportType::showDubininArea1,                // 18
    &CSummaryReportType::showDubininValue1,               // 19
    &CSummaryReportType::showMPArea,                      // 20
    &CSummaryReportType::showMPVolume,                    // 21
    &CSummaryReportType::showMPLength,                    // 22
    &CSummaryReportType::showHKPoreVolume,                // 23
    &CSummaryReportType::showHKPoreWidth,                 // 24
    &CSummaryReportType::showDHAdsorptionArea,            // 25
    &CSummaryReportType::showDHDesorptionArea,            // 26
    &CSummaryReportType::showDHAdsorptionVolume,          // 27
    &CSummaryReportType::showDHDesorptionVolume,          // 28
    &CSummaryReportType::showDHAdsorptionPoreWidth,       // 29
    &CSummaryReportType::showDHDesorptionPoreWidth,       // 30
};

// The page's sections that are not items.
constexpr Flag kSectionFlags[] = {
    &CSummaryReportType::showFreundlich, &CSummaryReportType::showTemkin,
    &CSummaryReportType::showAlphaS,     &CSummaryReportType::showDFTPoreSize,
    &CSummaryReportType::showDFTSurfaceEnergy, &CSummaryReportType::showDFTDualModel,
};

// The items each report type contributes when it is added to a sample's reports.
struct SReportItems {
    // Compared with the argument of SelectItemsOfReport; a number with no row selects nothing.
    std::uint16_t reportNumber;
    // Rows with fewer than four flags leave the rest as null member pointers, which
    // SelectItemsOfReport skips. Report 104, for instance, has one flag and three nulls. A report
    // that contributes five items needs a larger array here.
    Flag flags[4];
};
constexpr SReportItems kReportItems[] = {
    {103, {&CSummaryReportType::showSinglePointArea, &CSummaryReportType::showBETArea}},
    {104, {&CSummaryReportType::showLangmuirArea}},
    {105, {&CSummaryReportType::showTPlotMicroporeArea, &CSummaryReportType::showTPlotExternalArea,
           &CSummaryReportType::showTPlotMicroporeVolume}},
    {106, {&CSummaryReportType::showBJHAdsorptionArea, &CSummaryReportType::showBJHAdsorptionVolume,
           &CSummaryReportType::showBJHAdsorptionPoreWidth}},
    {107, {&CSummaryReportType::showBJHDesorptionArea, &CSummaryReportType::showBJHDesorptionVolume,
           &CSummaryReportType::showBJHDesorptionPoreWidth}},
    {108, {&CSummaryReportType::showHKPoreVolume, &CSummaryReportType::showHKPoreWidth}},
    {109, {&CSummaryReportType::showDubininArea1, &CSummaryReportType::showDubininValue1,
           &CSummaryReportType::showDubininArea2, &CSummaryReportType::showDubininVolume2}},
    {110, {&CSummaryReportType::showMPArea, &CSummaryReportType::showMPVolume, &CSummaryReportType::showMPLength}},
    {113, {&CSummaryReportType::showFreundlich}},
    {114, {&CSummaryReportType::showTemkin}},
    {116, {&CSummaryReportType::showAlphaS}},
    {118, {&CSummaryReportType::showDFTPoreSize}},
    {119, {&CSummaryReportType::showDFTSurfaceEnergy}},
    {120, {&CSummaryReportType::showDHAdsorptionArea, &CSummaryReportType::showDHAdsorptionVolume,
           &CSummaryReportType::showDHAdsorptionPoreWidth}},
    {121, {&CSummaryReportType::showDHDesorptionArea, &CSummaryReportType::showDHDesorptionVolume,
           &CSummaryReportType::showDHDesorptionPoreWidth}},
};

// The switches a version-1 report list decides, each with the report type whose two
// legacy flags decide it.
struct SLegacyItem {
    Flag flag;
    ELegacySummaryType type;
};
// One legacy type may drive several switches: TPlot decides three of them. Switches not listed
// here, such as showSinglePointArea, showAveragePoreWidth or the Freundlich section, keep the
// value they had before DeriveFromLegacyMarks ran.
constexpr SLegacyItem kLegacyItems[] = {
    {&CSummaryReportType::showBETArea, ELegacySummaryType::BET},
    {&CSummaryReportType::showLangmuirArea, ELegacySummaryType::Langmuir},
    {&CSummaryReportType::showTPlotMicroporeArea, ELegacySummaryType::TPlot},
    {&CSummaryReportType::showTPlotExternalArea, ELegacySummaryType::TPlot},
    {&CSummaryReportType::showTPlotMicroporeVolume, ELegacySummaryType::TPlot},
    {&CSummaryReportType::showBJHAdsorptionArea, ELegacySummaryType::BJHAdsorption},
    {&CSummaryReportType::showBJHAdsorptionVolume, ELegacySummaryType::BJHAdsorption},
    {&CSummaryReportType::showBJHAdsorptionPoreWidth, ELegacySummaryType::BJHAdsorption},
    {&CSummaryReportType::showBJHDesorptionArea, ELegacySummaryType::BJHDesorption},
    {&CSummaryReportType::showBJHDesorptionVolume, ELegacySummaryType::BJHDesorption},
    {&CSummaryReportType::showBJHDesorptionPoreWidth, ELegacySummaryType::BJHDesorption},
    {&CSummaryReportType::showHKPoreVolume, ELegacySummaryType::HK},
    {&CSummaryReportType::showHKPoreWidth, ELegacySummaryType::HK},
    {&CSummaryReportType::showDubininArea1, ELegacySummaryType::Dubinin1},
    {&CSummaryReportType::showDubininValue1, ELegacySummaryType::Dubinin1},
    {&CSummaryReportType::showDubininArea2, ELegacySummaryType::Dubinin2},
    {&CSummaryReportType::showDubininVolume2, ELegacySummaryType::Dubinin2},
    {&CSummaryReportType::showMPArea, ELegacySummaryType::MP},
    {&CSummaryReportType::showMPVolume, ELegacySummaryType::MP},
    {&CSummaryReportType::showMPLength, ELegacySummaryType::MP},
};

// Stored order of the flag runs around the pressures and the tests.
constexpr Flag kAreaFlags[] = {
    &CSummaryReportType::showBETArea,           &CSummaryReportType::showLangmuirArea,
    &CSummaryReportType::showTPlotMicroporeArea, &CSummaryReportType::showTPlotExternalArea,
    &CSummaryReportType::showBJHAdsorptionArea, &CSummaryReportType::showBJHDesorptionArea,
};
// Stored directly after the desorption pressure. The order of entries in these runs is part of the
// record format: all flags have the same width, so swapping two would still read without an error
// but put old values into the wrong switches.
constexpr Flag kVolumeAndWidthFlags[] = {
    &CSummaryReportType::showTPlotMicroporeVolume,   &CSummaryReportType::showBJHAdsorptionVolume,
    &CSummaryReportType::showBJHDesorptionVolume,    &CSummaryReportType::showAveragePoreWidth,
    &CSummaryReportType::showBJHAdsorptionPoreWidth, &CSummaryReportType::showBJHDesorptionPoreWidth,
};
// In the record from version 3 on.
constexpr Flag kFitSectionFlags[] = {
    &CSummaryReportType::showFreundlich, &CSummaryReportType::showTemkin, &CSummaryReportType::showAlphaS};
// In the record from version 4 on, which is why these two are not joined to the run before them.
constexpr Flag kDFTFlags[] = {&CSummaryReportType::showDFTPoreSize, &CSummaryReportType::showDFTSurfaceEnergy};
// Read for every version that reaches ReadFields. The order differs from the item indexes, where
// the second Dubinin pair comes before the first and the HK items come last of these, so this
// table cannot be replaced by a slice of kItemFlags.
constexpr Flag kMicroporeFlags[] = {
    &CSummaryReportType::showHKPoreVolume,  &CSummaryReportType::showHKPoreWidth,
    &CSummaryReportType::showDubininArea1,  &CSummaryReportType::showDubininValue1,
    &CSummaryReportType::showDubininArea2,  &CSummaryReportType::showDubininVolume2,
    &CSummaryReportType::showMPArea,        &CSummaryReportType::showMPVolume,
    &CSummaryReportType::showMPLength,
};
// In the record from version 7 on, after the tests; older records get 0 for all six.
constexpr Flag kDHFlags[] = {
    &CSummaryReportType::showDHAdsorptionArea,      &CSummaryReportType::showDHDesorptionArea,
    &CSummaryReportType::showDHAdsorptionVolume,    &CSummaryReportType::showDHDesorptionVolume,
    &CSummaryReportType::showDHAdsorptionPoreWidth, &CSummaryReportType::showDHDesorptionPoreWidth,
};

// The record's fixed part: 42 fields without the tests, and the version byte.
constexpr std::size_t kSummaryFixedStoredSize = 101;

// Reads one 16-bit value per table entry, in table order, with the count taken from the array
// type. It stops at the first failed read, so flags before that point already hold new values and
// the later ones their old values.
template <std::size_t N>
bool ReadFlags(std::istream& in, CSummaryReportType& summary, const Flag (&flags)[N])
{
    for (const Flag flag : flags)
        if (!ReadLE(in, summary.*flag))
            return false;
    return true;
}

// Counterpart of ReadFlags, using the same tables so that both directions agree on the order. It
// reports no result: a failed stream stays failed, and WriteBody checks it once at the end.
template <std::size_t N>
void WriteFlags(std::ostream& out, const CSummaryReportType& summary, const Flag (&flags)[N])
{
    for (const Flag flag : flags)
        WriteLE(out, summary.*flag);
}

template <std::size_t N>
void SetFlags(CSummaryReportType& summary, const Flag (&flags)[N], std::uint16_t value)
{
    for (const Flag flag : flags)
        summary.*flag = value;
}

}  // namespace

// The defaults are set before any record is read, which matters because ReadFields leaves some
// switches untouched for older versions.
CSummaryReportType::CSummaryReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    SetDefaults();
}

CSummaryReportType::CSummaryReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    SetDefaults();
}

CSummaryReportType::~CSummaryReportType() = default;

CStr CSummaryReportType::GetName() const
{
    return CStr(kNameText);
}

CStr CSummaryReportType::GetTypeName() const
{
    return CStr(u"SummaryReportType");
}

CStr CSummaryReportType::GetOptionsTitle() const
{
    return CStr(kTitleText);
}

// Carries over only the option index. The new object starts with default switches, pressures and
// tests, not with copies of those held here.
CReportType* CSummaryReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CSummaryReportType(owner, GetOptionIndex());
}

std::unique_ptr<COldReportConverter> CSummaryReportType::CreateOldConverter()
{
    return std::make_unique<COldSummaryReportConverter>(*this);
}

// Gives direct access to the switch, so writing through the pointer changes this object, and the
// pointer is good only as long as the object lives. Item 0 yields showSinglePointArea; -1 and
// kItemCount yield null, which callers must check for.
std::uint16_t* CSummaryReportType::ItemFlag(int item)
{
    return item >= 0 && item < kItemCount ? &(this->*kItemFlags[item]) : nullptr;
}

const std::uint16_t* CSummaryReportType::ItemFlag(int item) const
{
    return item >= 0 && item < kItemCount ? &(this->*kItemFlags[item]) : nullptr;
}

// Only turns switches on and never clears any, so calls for several reports add up. Report 103
// sets the single-point and BET areas to 1 and leaves the others as they were. To show just the
// chosen reports, call SelectAll(0) first.
void CSummaryReportType::SelectItemsOfReport(std::uint16_t reportNumber)
{
    for (const SReportItems& entry : kReportItems) {
        if (entry.reportNumber != reportNumber)
            continue;
        for (const Flag flag : entry.flags)
            if (flag != nullptr)
                this->*flag = 1;
    }
}

// Covers the items and the sections, but not reportFlag, the pressures or the tests.
void CSummaryReportType::SelectAll(std::uint16_t value)
{
    SetFlags(*this, kItemFlags, value);
    SetFlags(*this, kSectionFlags, value);
}

// An unknown selector is ignored without notice, unlike in SetSinglePointPressure, which returns
// false for it.
void CSummaryReportType::SetSinglePointFlag(int which, std::uint16_t value)
{
    switch (which) {
    case AdsorptionVolume:
        showSinglePointAdsorptionVolume = value;
        break;
    case DesorptionVolume:
        showSinglePointDesorptionVolume = value;
        break;
    case SurfaceArea:
        showSinglePointArea = value;
        break;
    default:
        break;
    }
}

// Takes nothing from the stream and overwrites each listed switch with 1 or 0, so it must run
// after SetOptionDefaults, which would set them all back to 1.
void CSummaryReportType::DeriveFromLegacyMarks()
{
    for (const SLegacyItem& item : kLegacyItems)
        this->*item.flag = IsLegacySummaryShown(item.type) ? 1 : 0;
}

// Sets the option and the pressure in use together. The pressure itself is not checked for range.
bool CSummaryReportType::SetSinglePointPressure(int which, double pressure)
{
    switch (which) {
    case AdsorptionVolume:
        singlePointAdsorptionPressure = pressure;
        break;
    case DesorptionVolume:
        singlePointDesorptionPressure = pressure;
        break;
    case SurfaceArea:
        singlePointAreaPressure = pressure;
        break;
    default:
        return false;
    }
    // The default case has already returned, so the selector is a valid index by this point.
    m_pressureUsed[which] = pressure;
    return true;
}

// Returns the pressure in use rather than the stored option. An unknown selector falls back to the
// adsorption entry instead of indexing outside the array.
double CSummaryReportType::GetSinglePointPressure(int which) const
{
    if (which == DesorptionVolume || which == SurfaceArea)
        return m_pressureUsed[which];
    return m_pressureUsed[AdsorptionVolume];
}

// Returns the option that WriteBody stores, with the same fallback to adsorption as
// GetSinglePointPressure.
double CSummaryReportType::GetSinglePointOption(int which) const
{
    if (which == DesorptionVolume)
        return singlePointDesorptionPressure;
    if (which == SurfaceArea)
        return singlePointAreaPressure;
    return singlePointAdsorptionPressure;
}

// Affects the area alone, putting it back to the automatic choice. The two volume pressures and
// the showSinglePointArea switch stay as they are.
void CSummaryReportType::ClearSinglePointPressure()
{
    singlePointAreaPressure = 0.0;
    m_pressureUsed[SurfaceArea] = 0.0;
}

// Wraps the plain number in its quantity type. The branch is used directly as an array index, so
// it must be one of the valid branches; the same holds for the two getters that follow.
DPoreVolume CSummaryReportType::GetSinglePointVolume(EBranch branch) const
{
    DPoreVolume volume;
    volume.SetValue(m_singlePointVolume[branch]);
    return volume;
}

DPoreSize CSummaryReportType::GetSinglePointPoreSize(EBranch branch) const
{
    DPoreSize size;
    size.SetValue(m_singlePointPoreSize[branch]);
    return size;
}

DPoreSize CSummaryReportType::GetAverageWidth(EBranch branch) const
{
    DPoreSize width;
    width.SetValue(m_averageWidth[branch]);
    return width;
}

// Leaves reportFlag alone, because ReadBody calls this after it has read that flag from a
// version-1 record.
void CSummaryReportType::SetOptionDefaults()
{
    SelectAll(1);
    singlePointAreaPressure = 0.0;
    singlePointAdsorptionPressure = kDefaultVolumePressure;
    singlePointDesorptionPressure = kDefaultVolumePressure;
    // The pressures in use are not stored in the record, so they have to be brought in line with
    // the options wherever those are set.
    m_pressureUsed[AdsorptionVolume] = kDefaultVolumePressure;
    m_pressureUsed[DesorptionVolume] = kDefaultVolumePressure;
    m_pressureUsed[SurfaceArea] = 0.0;
    for (CSummaryPassFail& test : passFail)
        test.SetDefaults();
}

// Full reset: the options plus reportFlag, which SetOptionDefaults does not touch.
void CSummaryReportType::SetDefaults()
{
    reportFlag = 1;
    SetOptionDefaults();
}

// Measures the layout that WriteBody produces, whatever version the object was read from, so it
// does not give the length of an older record. The tests are added one by one because each reports
// its own size. A new stored field must also be added to kSummaryFixedStoredSize.
std::size_t CSummaryReportType::GetStoredSize() const
{
    std::size_t size = kSummaryFixedStoredSize;
    for (const CSummaryPassFail& test : passFail)
        size += test.GetStoredSize();
    return size;
}

// Returns 0 on failure. The version must already be set on the object, since it is not read here.
// After a failure the object may be partly overwritten.
std::uint16_t CSummaryReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Older records carry titles ahead of the flag. They must be consumed first, or their bytes
    // would be taken for reportFlag and everything after it would shift.
    if (version < kVersion && !SkipLegacyReportTitles(in))
        return 0;
    if (!ReadLE(in, reportFlag))
        return 0;
    // These records end after reportFlag as far as this class is concerned: no switches or
    // pressures follow. Everything is defaulted to shown, then the legacy marks decide the listed
    // switches.
    if (version <= 1) {
        SetOptionDefaults();
        DeriveFromLegacyMarks();
        return StreamOk(in);
    }
    if (!ReadFields(in, version))
        return 0;
    return StreamOk(in);
}

// Walks the record in stored order, with each version check standing where its field was inserted.
// A version-5 record, for example, supplies the fit, DFT and micropore flags and the tests, while
// the area pressure is derived and the nanoparticle, DH and dual-model switches become 0.
bool CSummaryReportType::ReadFields(std::istream& in, std::uint8_t version)
{
    if (!ReadLE(in, showSinglePointArea))
        return false;
    if (version >= 8) {
        if (!ReadLE(in, singlePointAreaPressure))
            return false;
    } else {
        // A version-7 record with the area shown gets 0.0, the automatic choice; with the area
        // hidden it gets 0.3.
        singlePointAreaPressure = showSinglePointArea != 0 ? 0.0 : kOldFixedAreaPressure;
    }
    m_pressureUsed[SurfaceArea] = singlePointAreaPressure;
    if (!ReadFlags(in, *this, kAreaFlags) || !ReadLE(in, showSinglePointAdsorptionVolume) ||
        !ReadLE(in, singlePointAdsorptionPressure) || !ReadLE(in, showSinglePointDesorptionVolume) ||
        !ReadLE(in, singlePointDesorptionPressure) || !ReadFlags(in, *this, kVolumeAndWidthFlags))
        return false;
    // Done only after the whole group was read, so a failure within it leaves the volume pressures
    // in use unchanged.
    m_pressureUsed[AdsorptionVolume] = singlePointAdsorptionPressure;
    m_pressureUsed[DesorptionVolume] = singlePointDesorptionPressure;
    // Fields without a fill value keep what they held when the record is older.
    if (version >= 3 && !ReadFlags(in, *this, kFitSectionFlags))
        return false;
    if (version >= 4 && !ReadFlags(in, *this, kDFTFlags))
        return false;
    if (version >= 6) {
        if (!ReadLE(in, showNanoparticleSize))
            return false;
    } else {
        showNanoparticleSize = 0;
    }
    if (!ReadFlags(in, *this, kMicroporeFlags))
        return false;
    // Before version 5 the tests take up no bytes in the record, so they are reset without moving
    // the stream. From version 5 on each reads its own part, and a return of 0 ends the read.
    for (CSummaryPassFail& test : passFail) {
        if (version < 5)
            test.SetDefaults();
        else if (test.ReadBody(in) == 0)
            return false;
    }
    if (version >= 7) {
        if (!ReadFlags(in, *this, kDHFlags))
            return false;
    } else {
        SetFlags(*this, kDHFlags, 0);
    }
    if (version >= 9)
        return ReadLE(in, showDFTDualModel);
    showDFTDualModel = 0;
    return true;
}

// Writes every field without a version check, in the order ReadFields expects for version 9 and
// later; a change here needs the same change there, under a new version check. The body starts at
// reportFlag, so the version byte counted by GetStoredSize is not written here. Returns 0 if a
// test fails to write, otherwise the state of the stream.
std::uint16_t CSummaryReportType::WriteBody(std::ostream& out) const
{
    WriteLE(out, reportFlag);
    WriteLE(out, showSinglePointArea);
    WriteLE(out, singlePointAreaPressure);
    WriteFlags(out, *this, kAreaFlags);
    WriteLE(out, showSinglePointAdsorptionVolume);
    WriteLE(out, singlePointAdsorptionPressure);
    WriteLE(out, showSinglePointDesorptionVolume);
    WriteLE(out, singlePointDesorptionPressure);
    WriteFlags(out, *this, kVolumeAndWidthFlags);
    WriteFlags(out, *this, kFitSectionFlags);
    WriteFlags(out, *this, kDFTFlags);
    WriteLE(out, showNanoparticleSize);
    WriteFlags(out, *this, kMicroporeFlags);
    for (const CSummaryPassFail& test : passFail)
        if (test.WriteBody(out) == 0)
            return 0;
    WriteFlags(out, *this, kDHFlags);
    WriteLE(out, showDFTDualModel);
    return StreamOk(out);
}
