/*
 * Holds one choice of statistic with its names, and provides its defaults, record, units text and
 * copies. The 1-D and 2-D choices are both kept and stored whatever the family is; family decides
 * which of them gives the units. The size, read and write methods cover the same fields and have
 * to change together.
 */
#include "service/summary/ScrRptSummaryVar.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "service/reports/ScrRpt.h"
#include "core/text/Format.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/stats/ScrColumns.h"
#include "service/stats/ScrStatSettings.h"

CStr ScrCopyName(const CStr& source, std::uint32_t count)
{
    return CStr(MakeFormat(CStr(u"%s-Copy%d")) % source.ToWide() % count);
}

CScrRptSummaryVar::CScrRptSummaryVar(std::int32_t instrumentKind) : m_kind(instrumentKind)
{
    SetDefaults();
}

CScrRptSummaryVar::~CScrRptSummaryVar() = default;

void CScrRptSummaryVar::SetDefaults()
{
    choice1D.SetDefaults();
    choice2D.SetDefaults();
    copyCount = 0;
    tableName = CStr(u"Continuous");
    symbolName = CStr(u"Variable");
    label.Empty();
    precision = 9;
    show = 0;
    family = kOneDimensional;
    stat1D = 0;
    stat2D = 0;
}

std::size_t CScrRptSummaryVar::GetStoredSize() const
{
    // The first 4 covers precision and show, the 8 family and copyCount, the last 4 the two
    // statistic numbers; the leading 1 is not written by WriteBody.
    return 1 + static_cast<std::size_t>(tableName.GetStreamSize() + symbolName.GetStreamSize() +
                                        label.GetStreamSize()) +
           4 + choice1D.GetStoredSize() + choice2D.GetStoredSize() + 8 + 4;
}

std::uint16_t CScrRptSummaryVar::ReadBody(std::istream& in)
{
    // Values go straight into the members, so a failure part way returns 0 with the earlier fields
    // already replaced.
    if (!ScrReadTexts(in, &tableName, 1) || !ScrReadTexts(in, &symbolName, 1) || !ScrReadTexts(in, &label, 1))
        return 0;
    if (!ReadLE(in, precision) || !ReadLE(in, show))
        return 0;
    if (!choice1D.Read(in) || !choice2D.Read(in))
        return 0;
    if (!ReadLE(in, family) || !ReadLE(in, copyCount) || !ReadLE(in, stat1D) || !ReadLE(in, stat2D))
        return 0;
    return StreamOk(in);
}

std::uint16_t CScrRptSummaryVar::WriteBody(std::ostream& out) const
{
    tableName.Write(out);
    symbolName.Write(out);
    label.Write(out);
    WriteLE(out, precision);
    WriteLE(out, show);
    choice1D.Write(out);
    choice2D.Write(out);
    WriteLE(out, family);
    WriteLE(out, copyCount);
    WriteLE(out, stat1D);
    WriteLE(out, stat2D);
    return StreamOk(out);
}

CStr CScrRptSummaryVar::GetUnitsText() const
{
    if (family == kOneDimensional)
        return ScrTextOf(ScrColumnNativeUnitId(choice1D.column, m_kind));
    if (family != kTwoDimensional)
        return CStr();
    CStr text = ScrTextOf(ScrColumnNativeUnitId(choice2D.yColumn, m_kind));
    text += u'/';
    // Any x mode other than a column puts minutes below the slash; with columns in V and A the
    // text is "V/A".
    text += choice2D.xMode == kScr2DColumn ? ScrTextOf(ScrColumnNativeUnitId(choice2D.xColumn, m_kind))
                                           : CStr(NScrRptTextIds::kMinutes);
    return text;
}

std::unique_ptr<CScrRptSummaryVar> CScrRptSummaryVar::MakeCopy()
{
    // Counted before naming, so the first copy of "Variable" is "Variable-Copy1" and the next
    // "Variable-Copy2".
    ++copyCount;
    auto copy = std::make_unique<CScrRptSummaryVar>(m_kind);
    ScrCopyRecord(*this, *copy);
    // Neither pointer is part of the record, so both are carried over separately.
    copy->summary = summary;
    copy->directory = directory;
    copy->symbolName = ScrCopyName(symbolName, copyCount);
    copy->label = ScrCopyName(label, copyCount);
    copy->copyCount = 0;
    return copy;
}
