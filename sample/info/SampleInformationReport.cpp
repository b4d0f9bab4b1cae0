// CSampleInformationBase: the section's rows of the sample report.
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/ReportValueRows.h"
#include "sample/base/SampleReportMargins.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"

namespace {

// Ids passed to AddRow as row names are int, and those turned into text through CStr are unsigned
// int. AddValueLine takes its row name as text, so the int ids of the mass and density rows are
// cast first.
constexpr int kMethodName = 3090;
constexpr int kSampleMass = 3091;
constexpr int kMassEntry = 3092;
constexpr unsigned int kMassEnteredText = 3093;
constexpr unsigned int kMassDifferenceText = 3094;
constexpr int kGrossMass = 3095;
constexpr int kTareMass = 3096;
constexpr int kDensity = 3097;
constexpr int kDataType = 1824;
constexpr unsigned int kAnalysisDataText = 1825;
constexpr unsigned int kMeasuredDataText = 1828;
constexpr int kCommentName = 1829;
constexpr int kIdentityName = 1831;
constexpr int kOriginalIdentityName = 1832;

// A section without a file gives an empty text, the same result the callers treat as a missing
// attribute.
CStr FileAttribute(const CSampleInformationBase& section, std::uint16_t attribute)
{
    const CSubsetFile* file = section.GetFile();
    return file ? file->GetAttribute(attribute) : CStr();
}

}  // namespace

void CSampleInformationBase::AddReportRows(CReportParamTable& table) const
{
    if (!m_methodName.IsEmpty())
        table.AddRow(kMethodName, m_methodName);
    for (int line = 1; line <= kLineCount; ++line)
        if (GetLineMode(line) == 0)
            table.AddRow(GetPrompt(line), GetDescription(line));

    // Any mass type other than the difference is reported as entered, without tare and gross rows.
    const bool difference = m_mass.m_massType == CSampleMass::eGrossMinusTare;
    table.AddRow(kMassEntry, CStr(difference ? kMassDifferenceText : kMassEnteredText));
    if (difference) {
        AddValueLine(table, CStr(static_cast<unsigned int>(kTareMass)), m_mass.m_tareMass);
        AddValueLine(table, CStr(static_cast<unsigned int>(kGrossMass)), m_mass.m_grossMass);
    }
    // This is the stored sample mass, not a fresh gross minus tare, so it agrees with the two rows
    // above only while the editing rules of CSampleMass have been followed.
    AddValueLine(table, CStr(static_cast<unsigned int>(kSampleMass)), m_mass.m_sampleMass);
    AddValueLine(table, CStr(static_cast<unsigned int>(kDensity)), m_mass.m_density);
    table.AddRow(kDataType, CStr(m_collectedDataType != 0 ? kMeasuredDataText : kAnalysisDataText));

    table.AddRow(kIdentityName, FileAttribute(*this, FileAttrId::Identity));
    const CStr original = FileAttribute(*this, FileAttrId::OriginalIdentity);
    // The identity row is written even when blank, but the original identity gets a row only when
    // there is one.
    if (!original.IsEmpty())
        table.AddRow(kOriginalIdentityName, original);
    table.AddRow(kCommentName, m_comment);
}

CReportDataItemBase* CSampleInformationBase::WriteReportSection(const SReportTablePlace& place) const
{
    CReportParamTable table(&place.page, place.linkSlot, CStr(),
                            kSampleReportTableLeft, kSampleReportTableRight, place.model);
    // The call is virtual, so the rows of a derived section land in this same table.
    AddReportRows(table);
    return table.GetTable();
}

CStr CSampleInformationBase::GetFileDescriptionText() const
{
    const CStr original = FileAttribute(*this, FileAttrId::OriginalIdentity);
    return original.IsEmpty() ? FileAttribute(*this, FileAttrId::Identity) : original;
}
