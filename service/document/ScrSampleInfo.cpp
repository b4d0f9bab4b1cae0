/*
 * Extends the base sample information with a marker byte, m_flag and m_number, stored behind the
 * base's record, and prints the prompts with their descriptions as a report table. Construction
 * sets the defaults and then opens the section in its document. GetStoredSize(), ReadBody() and
 * WriteBody() must agree on the extra fields.
 */
#include "service/document/ScrSampleInfo.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "sample/log/SampleLog.h"
#include "service/reports/ScrRptTableLayout.h"

namespace {

constexpr std::uint8_t kMarker = 1;
// The marker takes one byte, which leaves four for m_flag and m_number together.
constexpr std::size_t kExtraBytes = 5;
constexpr unsigned kSampleInfoReportTitle = 1821;

}  // namespace

CScrSampleInfo::CScrSampleInfo(CScrServiceTestKind kind, CCoordSubset* document)
    : CSampleInformationBase(document), m_kind(kind)
{
    CScrSampleInfo::SetDefaults();
    Open();
}

CScrSampleInfo::~CScrSampleInfo() = default;

void CScrSampleInfo::SetDefaults()
{
    m_prompt[0] = CStr(u"Test");
    m_prompt[1] = CStr(u"Operator");
    for (int line = 0; line < 3; ++line)
        m_description[line].Empty();
    m_lineMode[0] = 0;
    m_lineMode[1] = 1;
    m_flag = 0;
    m_number = kDefaultNumber;
}

std::size_t CScrSampleInfo::GetStoredSize() const
{
    return CSampleInformationBase::GetStoredSize() + kExtraBytes;
}

std::uint16_t CScrSampleInfo::ReadBody(std::istream& in)
{
    if (!CSampleInformationBase::ReadBody(in))
        return 0;
    // Older records end with the base's data, so reading on would run past them; the two fields
    // get their defaults instead.
    if (GetVersionMember() < kFirstVersionWithFlags) {
        m_flag = 0;
        m_number = kDefaultNumber;
        return StreamOk(in);
    }
    // Read to step past the byte that WriteBody() puts ahead of m_flag.
    std::uint8_t marker = 0;
    ReadLE(in, marker);
    ReadLE(in, m_flag);
    ReadLE(in, m_number);
    return StreamOk(in);
}

std::uint16_t CScrSampleInfo::WriteBody(std::ostream& out) const
{
    if (!CSampleInformationBase::WriteBody(out))
        return 0;
    WriteLE(out, kMarker);
    WriteLE(out, m_flag);
    WriteLE(out, m_number);
    return StreamOk(out);
}

CReportDataItemBase* CScrSampleInfo::AddToReport(CReportModel& model, CReportTypeData& page,
                                                 CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(kSampleInfoReportTitle), kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(0.5);
    table.AddRow(GetPrompt(1), GetDescription(1));
    // The second prompt gets a row only while its line mode is 0.
    if (GetLineMode(2) == 0)
        table.AddRow(GetPrompt(2), GetDescription(2));
    return table.GetTable();
}
