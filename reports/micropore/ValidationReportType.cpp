/*
 * Runs the condition checks of the selected reports and puts the results on one page. The shared
 * state is m_selection, one flag per report number from 100 up: the constructors fill it with
 * defaults, ReadBody replaces them from a record, and WritePage, IsSelected and AddOptionsSummary
 * read it. WritePage looks up each selected report type in the sample's own report options and
 * asks it for a verdict. The items of the page form a chain, with each step starting from the last
 * item placed so far.
 */
#include "reports/micropore/ValidationReportType.h"

#include <istream>
#include <ostream>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/io/BinaryIO.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/micropore/SampleReportTextIds.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "reports/model/reporttypes/LegacyReportTitles.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "sample/base/SampleBase.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NMicroporePages::kShownSwitch;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

// Follows the numbering of GetValidationSelText, 3400 plus the report number less 100: report 122
// gives 3422.
constexpr unsigned int kValidationTypeText = 3422;
constexpr unsigned int kFirstReportNameText = 3400;
constexpr unsigned int kVerdictsTitle = 1893;
constexpr unsigned int kWarningsText = 3108;
constexpr unsigned int kNothingSelectedText = 8055;
constexpr SReportRect kTitleRect{75, 0, 775, 50};
constexpr SReportRect kNoticeRect{75, 0, 775, 25};
// Records before version 2 kept flags for report numbers 100 to 119 only.
constexpr std::size_t kOldFlagCount = 20;

// The options listing: the validatable reports by name, in this order.
struct SSummaryRow {
    int nameId;
    std::uint16_t report;
};
// Holds the sixteen numbers that IsValidatable accepts, so a report made validatable there needs a
// row here too. AddOptionsSummary uses the number as an index without a check, so it must lie
// between 100 and 121.
constexpr SSummaryRow kSummaryRows[] = {{5488, 102}, {5201, 103}, {5131, 104}, {7211, 113}, {7241, 114},
                                        {5607, 105}, {7322, 117}, {5221, 106}, {5223, 107}, {7831, 120},
                                        {7833, 121}, {5791, 108}, {7392, 118}, {7393, 119}, {5626, 109},
                                        {5951, 110}};

// Null for an empty list or a null first entry. Only this sample supplies the report options,
// while the checks themselves get the whole list.
const CSampleBase* SampleOf(const GADList& isotherms)
{
    const GAD* first = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    return first != nullptr ? first->GetSample() : nullptr;
}

}  // namespace

CValidationReportType::CValidationReportType(CCoordSubset* owner, std::uint32_t optionIndex)
    : CReportType(owner, optionIndex)
{
    // Must come before Open, since it overwrites all the flags and would wipe out whatever Open
    // had loaded.
    SetDefaults();
    Open();
}

CValidationReportType::CValidationReportType(Hub* hub, const CFileSpec& spec, int codeMode,
                                             std::uint32_t optionIndex)
    : CReportType(hub, spec, codeMode, optionIndex)
{
    SetDefaults();
    Open();
}

CStr CValidationReportType::GetName() const { return CStr(kNameText); }
CStr CValidationReportType::GetTypeName() const { return CStr(u"CValidationReportType"); }
CStr CValidationReportType::GetOptionsTitle() const { return CStr(kOptionsTitleText); }

CReportType* CValidationReportType::CreateInstance(CCoordSubset* owner) const
{
    return new CValidationReportType(owner, GetOptionIndex());
}

bool CValidationReportType::IsValidatable(std::uint16_t reportNumber)
{
    return (reportNumber >= 102 && reportNumber <= 110) || reportNumber == 113 || reportNumber == 114 ||
           (reportNumber >= 117 && reportNumber <= 121);
}

bool CValidationReportType::IsSelected(std::uint16_t reportNumber) const
{
    // The order matters: IsValidatable limits the number to 102 to 121, which keeps the index
    // within the 22 flags. Report 99 would otherwise give index -1.
    return IsValidatable(reportNumber) && m_selection[reportNumber - kFirstReport] != 0;
}

bool CValidationReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return false;
    }
    return true;
}

CReportDataItemBase* CValidationReportType::WritePage(int, CReportModel& model, CReportTypeData* report,
                                                      GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // A table that shows its title only heads the page.
    CReportTableData* title = report->AddTableItem();
    title->SetTitle(CStr(kOptionsTitleText));
    title->SetRect(kTitleRect, true);
    title->SetOptionBit1(false);
    title->ShowColumnTitles(false);
    title->SetOptionBit2(false);
    NFitPages::LinkBelowOrAlone(*title, after);

    CReportDataItemBase* last = title;
    // The table is given the address of last, so last has to be declared first and already point
    // to the title.
    CReportParamTable verdicts(report, &last, CStr(kVerdictsTitle), kTableLeft, kTableRight, model);
    const CSampleBase* sample = SampleOf(isotherms);
    const CReportOptionsBase* options = sample != nullptr ? sample->GetReportOptions() : nullptr;
    int counted = 0;
    for (std::uint16_t k = 0; k < SelCount; ++k) {
        const auto number = static_cast<std::uint16_t>(kFirstReport + k);
        // A flag can be on for a number that has no conditions to check, such as 111, and is then
        // ignored.
        if (m_selection[k] == 0 || !IsValidatable(number))
            continue;
        // Counted before the type is looked up, so the notice at the end depends on the selection
        // alone. A selected report that is absent from the options, or has no validation, gets no
        // row but still prevents the notice.
        ++counted;
        auto* type = options != nullptr ? dynamic_cast<CReportType*>(options->GetReportList().GetById(number))
                                        : nullptr;
        if (type == nullptr || !type->SupportsValidation())
            continue;
        const bool warned = type->ValidationFailed(isotherms);
        verdicts.AddRow(type->GetReportName() + L":", CStr(warned ? kWarningsText : NReportTypeTexts::kCheckPassed));
        // Only a report that warned adds its condition table, which is chained after the last item
        // so that several such tables follow one another.
        if (warned)
            last = type->WriteValidationTable(model, report, isotherms, last);
    }
    if (counted == 0) {
        CReportTextData* notice = report->AddTextItem();
        notice->SetText(CStr(kNothingSelectedText));
        notice->SetRect(kNoticeRect, true);
        notice->LinkTo(last, 0);
        notice->AlignCenter();
        last = notice;
    }
    return last;
}

CReportDataItemBase* CValidationReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                              const CExportOptions& options,
                                                              CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportDataItemBase* last = after;
    CReportParamTable table(options.flags[kShownSwitch] != 0, report, &last, GetOptionsTitle(), kTableLeft,
                            kTableRight, model);
    // Lists unselected reports as well, and any flag value other than 0 counts as yes.
    for (const SSummaryRow& row : kSummaryRows)
        table.AddYesNoRow(row.nameId, m_selection[row.report - kFirstReport] != 0);
    return last;
}

void CValidationReportType::SetDefaults()
{
    // Cleared first so that earlier selections do not survive a reset to the defaults.
    m_selection.fill(0);
    m_selection[Isotherm] = 1;
    m_selection[BET] = 1;
}

std::uint16_t CValidationReportType::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    if (version < kVersion && !SkipLegacyReportTitles(in))
        return 0;
    // Versions 0 and 1 give 20 flags after the titles, version 2 gives 22 after the titles, and
    // version 3 gives 22 with no titles.
    const std::size_t count = version < 2 ? kOldFlagCount : m_selection.size();
    for (std::size_t k = 0; k < count; ++k)
        if (!ReadLE(in, m_selection[k]))
            return 0;
    // An old record says nothing about reports 120 and 121, so their flags are turned off instead
    // of keeping a value from before the read.
    for (std::size_t k = count; k < m_selection.size(); ++k)
        m_selection[k] = 0;
    return StreamOk(in);
}

std::uint16_t CValidationReportType::WriteBody(std::ostream& out) const
{
    // The 22 flags take 44 bytes, which with the version byte make the 45 of kStoredSize. Their
    // order is the order of ESel, so moving an enumerator would change the meaning of stored
    // records.
    for (std::int16_t flag : m_selection)
        WriteLE(out, flag);
    return StreamOk(out);
}

CStr GetValidationSelText(const CValidationReportType::ESel& value)
{
    // BET has the value 3 and gives text 3403, the name of report 103.
    return value < CValidationReportType::SelCount ? CStr(kFirstReportNameText + value)
                                                   : CStr(NSampleReportTextIds::kNone);
}

void RegisterValidationReportTypeDescription()
{
    // Tested before the object below is built, so a repeated call returns without constructing a
    // report.
    if (FindTypeDescription(std::type_index(typeid(CValidationReportType))).describe)
        return;
    // Serves only to measure where m_selection lies. The member is private, which is why the
    // header makes this function a friend.
    const CValidationReportType t(nullptr, CValidationReportType::kOptionIndex);
    RegisterTypeDescription<CValidationReportType>(
        NMeta::TextOfId(kValidationTypeText),
        {NMeta::MemberArray<std::int16_t, CValidationReportType::SelCount>(
            MemberOffset(t, t.m_selection), NMeta::TextOfId(NSampleReportTextIds::kReportPages),
            NMeta::MemberFlag<std::int16_t>(0, {}), [](std::uint32_t i) {
                return GetValidationSelText(static_cast<CValidationReportType::ESel>(i));
            })});
}
