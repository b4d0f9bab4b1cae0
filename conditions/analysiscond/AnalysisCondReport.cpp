// The analysis conditions in a report, and what report headers and editors ask of them:
// the editor template, the dose amount, the range of equilibration intervals and the
// refusal of the Po-and-temperature page for documents of sibling models.

#include <algorithm>

#include "conditions/ConditionReportMargins.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "storage/attributes/FileAttr.h"
#include "storage/options/SubsetOptions.h"
#include "reports/model/options/ExportOptions.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// Capability flags of the instrument model, and the creating program's option 7177.
constexpr std::int32_t kFlagAbsolutePressureRow = 1025;
constexpr std::int32_t kFlagModelOptionRow = 1026;
constexpr std::int32_t kFlagBackfillReport = 1027;
constexpr std::int32_t kFlagOwnModelEditor = 1028;
constexpr std::int32_t kFlagEvacRateEditor = 1041;
constexpr std::int32_t kFlagHighPressureModel = 1047;
constexpr std::int32_t kFlagDosingReport = 7177;

// The export options' switches the report reads: 0 headings, 4 cleared for the
// pressure table, 5 the pressure table itself.
constexpr std::size_t kHeadingsSwitch = 0;
// Cleared only in the copy of the options that goes to the pressure table; the caller's options
// stay untouched.
constexpr std::size_t kClearedSwitch = 4;
constexpr std::size_t kPressureTableSwitch = 5;

constexpr unsigned int kDescriptionRow = 3322;
constexpr unsigned int kCollectTypeRow = 6795;
constexpr unsigned int kByPressureTable = 6796;
constexpr unsigned int kByDosing = 6797;
constexpr unsigned int kPlaceholderRow = 6802;
constexpr unsigned int kAbsolutePressureRow = 6805;
constexpr unsigned int kModelOptionRow = 6807;
constexpr unsigned int kPoAndTRefused = 1400;

// Older programs of the volumetric family cannot edit the Po and temperature options
// of their newer siblings' documents; this program's own models are never refused.
const char16_t* const kRefusingPrograms[] = {u"2330", u"2335"};
const char16_t* const kRefusedDocuments[] = {u"2310", u"2315"};

// Exact comparison of the whole text. The parameter type fixes the list at two entries, so a list
// of another length does not compile until the bound is changed too.
bool IsOneOf(const CStr& id, const char16_t* const (&ids)[2])
{
    return std::any_of(std::begin(ids), std::end(ids), [&id](const char16_t* candidate) {
        return id.Text() == std::u16string_view(candidate);
    });
}

}  // namespace

// Uses the record's own capability flags; the overload below takes them from the caller, so a
// report can be written under another set of flags.
CReportDataItemBase* CGasAdsAnalysisCond::WriteReport(const SReportTablePlace& place, const CExportOptions& options,
                                                      bool full) const
{
    return WriteReport(place, options, full, GetFlags());
}

CReportDataItemBase* CGasAdsAnalysisCond::WriteReport(const SReportTablePlace& place, const CExportOptions& options,
                                                      bool full, const CSubsetOptions& flags) const
{
    CExportOptions local = options;
    local.flags[kClearedSwitch] = 0;
    const bool headings = options.flags[kHeadingsSwitch] != 0;
    const bool absolute = AbsolutePressure != 0;

    // Every table below continues after the one before it, also when the caller's
    // place chains nothing.
    CReportDataItemBase* ownSlot = nullptr;
    // A caller without a link slot gets the local one, so the section writers below are handed a
    // slot that is never null.
    const SReportTablePlace chain{place.model, place.page, place.linkSlot ? place.linkSlot : &ownSlot};

    CReportParamTable table(headings, &chain.page, chain.linkSlot, CStr(), kConditionReportLeft, kConditionReportRight,
                            chain.model);
    // The short form replaces the record's own rows with one empty placeholder row; the sections
    // further down do not look at full and are written in both forms.
    if (full) {
        table.AddRow(kDescriptionRow, Description);
        if (flags.GetFlag(kFlagOwnModelEditor)) {
            const bool byTable = IsoCollectType == EIsoCollectType::PressureTable;
            table.AddRow(kCollectTypeRow, static_cast<int>(byTable ? kByPressureTable : kByDosing));
        }
        if (flags.GetFlag(kFlagAbsolutePressureRow))
            table.AddYesNoRow(kAbsolutePressureRow, AbsolutePressure != 0);
        if (flags.GetFlag(kFlagModelOptionRow))
            table.AddYesNoRow(kModelOptionRow, ModelOptionFlag != 0);
    } else {
        table.AddRow(kPlaceholderRow, CStr());
    }
    CReportDataItemBase* current = table.GetTable();
    // Keeps the last table that was really written: a section that returns null leaves current at
    // the table before it, so the result is the end of the chain and not a gap.
    const auto follow = [&current](CReportDataItemBase* item) {
        if (item)
            current = item;
    };

    // Needs both the export switch and collection by pressure table; a record collected by dosing
    // leaves the table out even with the switch on. This is the one section that receives the
    // changed options copy.
    if (options.flags[kPressureTableSwitch] != 0 && IsoCollectType == EIsoCollectType::PressureTable)
        follow(PressureTable.WritePressureTableReport(chain, absolute, flags.GetFlag(kFlagHighPressureModel), &local));
    // The order of these calls is the order of the sections in the report, as each one continues
    // the same chain.
    follow(Preparation.WriteReportSection(chain, flags));
    follow(FreeSpace.AppendReportTable(chain, flags));
    follow(PoAndT.WriteOptionsReport(chain, headings));
    // One of two sections, never both: the dose options for a record collected by dosing,
    // otherwise the pressure options. The latter take the headings switch inverted, so headings on
    // passes false.
    if (flags.GetFlag(kFlagDosingReport)) {
        if (IsoCollectType != EIsoCollectType::PressureTable)
            follow(DoseOptions.WriteReport(chain, flags));
        else
            follow(PressureOptions.AppendReportLines(chain, absolute, !headings, flags));
    }
    // High-pressure models keep an interval in each pressure row, which is where
    // GetEquilibrationIntervalRange reads them, so the common section is left out.
    if (!flags.GetFlag(kFlagHighPressureModel))
        follow(Equilibration.WriteReportSection(chain, absolute, flags));
    if (flags.GetFlag(kFlagBackfillReport))
        follow(Backfill.WriteReport(chain, flags));
    return current;
}

unsigned int CGasAdsAnalysisCond::GetEditorTemplateId() const
{
    // The first flag that is set decides, so the order matters: a model with both 1028 and 1047
    // gets 5180, not 5459.
    const CSubsetOptions& flags = GetFlags();
    if (flags.GetFlag(kFlagOwnModelEditor))
        return 5180;
    if (flags.GetFlag(kFlagHighPressureModel))
        return 5459;
    if (flags.GetFlag(kFlagEvacRateEditor))
        return 5032;
    return 5466;
}

// The first dose that is switched on wins, even if its amount is 0. With both switched on, a
// SecondDose of 2 and a LowPressureDose of 5 give 2.
double CGasAdsAnalysisCond::GetReportDoseAmount() const
{
    // The pressure options keep the low-pressure dose of the report header in their
    // second-dose fields and the first dose in their low-pressure fields.
    if (PressureOptions.SecondDoseOn != 0)
        return PressureOptions.SecondDose;
    if (PressureOptions.LowPressureDoseOn != 0)
        return PressureOptions.LowPressureDose;
    // Without a switched-on dose, a high-pressure model reports the increment of its first row
    // only; the count test keeps GetRow(0) off an empty table.
    if (GetFlags().GetFlag(kFlagHighPressureModel) && PressureTable.GetCount() > 0)
        return PressureTable.GetRow(0).GetDoseIncrement();
    return 0.0;
}

void CGasAdsAnalysisCond::GetEquilibrationIntervalRange(std::uint16_t& low, std::uint16_t& high) const
{
    // The range starts as the single interval at index 0, and stays so for other models and for an
    // empty table.
    low = high = Equilibration.GetEquilInterval(0);
    if (!GetFlags().GetFlag(kFlagHighPressureModel) || PressureTable.GetCount() == 0)
        return;
    // Starting from row 0 instead of the common interval keeps that interval out of the range:
    // rows of 10, 45 and 20 give low 10 and high 45, whatever Equilibration holds.
    low = high = PressureTable.GetRow(0).GetEquilibrationInterval();
    for (std::uint16_t index = 1; index < PressureTable.GetCount(); ++index) {
        const std::uint16_t interval = PressureTable.GetRow(index).GetEquilibrationInterval();
        low = std::min(low, interval);
        high = std::max(high, interval);
    }
}

bool CGasAdsAnalysisCond::IsPoAndTEditorRefused() const
{
    // Subsystem, program document and both files may each be missing; without both identities to
    // compare, the page is not refused.
    CFileSubsystem* subsystem = GetFileSubsystem();
    const CCoordSubset* programDocument = subsystem ? subsystem->FindRegisteredSubset(0) : nullptr;
    const CSubsetFile* programFile = programDocument ? programDocument->GetFile() : nullptr;
    const CSubsetFile* ownFile = GetFile();
    if (!programFile || !ownFile)
        return false;
    const CStr programModel = programFile->GetAttribute(FileAttrId::Identity);
    const CStr documentModel = ownFile->GetAttribute(FileAttrId::Identity);
    // Both sides must match: program 2330 with a 2310 document is refused, program 2330 with a
    // 2330 document is not.
    if (!IsOneOf(programModel, kRefusingPrograms) || !IsOneOf(documentModel, kRefusedDocuments))
        return false;
    // The query has a side effect: each call that ends in a refusal logs the warning again, so ask
    // once per attempt to open the page.
    CLogMessage().Warning(CStr(LoadFormat(kPoAndTRefused) % programModel));
    return true;
}
