/*
 * Holds the settings both charts share and stores them as the leading part of each chart's record.
 * ReadReportPart, WriteReportPart and the size calculation describe one layout, so a new stored
 * field has to go into all of them, at the same place in reading and writing. CopyUnbound sends a
 * report through that same record in memory to get an independent one. ResolveVariable ties a
 * stored variable back to the variable list the report owns.
 */
#include "spc/report/SPCReport.h"

#include <sstream>

#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"

namespace {

constexpr const char16_t* kDefaultLogo = u"orxlogo.emf";
// Covers the four u16 flags and the two f64 logo sizes; destination, texts and sample list vary in
// size and are measured separately.
constexpr std::size_t kFixedSize = 2 + 2 + 2 + 2 + 8 + 8 + 1;

// Writes the text to a scratch stream and counts the bytes, so the size follows the stored form
// and not the number of characters.
std::size_t TextSize(const CStr& text)
{
    std::ostringstream out;
    text.Write(out);
    return out.str().size();
}

}  // namespace

CSPCReport::CSPCReport(Hub* hub, const CFileSpec& store, std::unique_ptr<CBaseSPCVarList> list)
    : CCoordSubset(hub, store, kStoreCodeMode, 0), m_list(std::move(list))
{
}

CSPCReport::CSPCReport(Hub* hub, std::unique_ptr<CBaseSPCVarList> list) : CCoordSubset(hub), m_list(std::move(list)) {}

CSPCReport::~CSPCReport() = default;

void CSPCReport::SetDefaults()
{
    // The name comes from the chart class through a pure virtual, so this must not run while only
    // the base is constructed.
    title = CStr(GetReportName());
    logoFile = CStr(kDefaultLogo);
    logoHeight = DBitmapHeight();
    logoWidth = DBitmapWidth();
    destination.Reset();
    showTitle = 1;
    showLogo = 1;
    dataTable = 0;
    recalculate = 0;
    writeRecalculated = 0;
    samples.SetDefaults();
}

std::size_t CSPCReport::GetStoredSize() const
{
    return destination.GetStoredSize() + TextSize(title) + TextSize(logoFile) + samples.GetStoredSize() + kFixedSize;
}

std::uint16_t CSPCReport::ReadReportPart(std::istream& in)
{
    if (!destination.Read(in) || !ReadLE(in, showTitle))
        return 0;
    title.Read(in);
    // Reading a text gives no result to test, so the stream itself is checked before going on.
    if (!in || !ReadLE(in, showLogo))
        return 0;
    logoFile.Read(in);
    double height = 0.0;
    double width = 0.0;
    if (!in || !ReadLE(in, dataTable) || !ReadLE(in, recalculate) || !ReadLE(in, height) || !ReadLE(in, width))
        return 0;
    // The sizes are set only once both have been read; the fields before them are already
    // overwritten if a later read fails.
    logoHeight.SetRawValue(height);
    logoWidth.SetRawValue(width);
    return samples.Read(in);
}

std::uint16_t CSPCReport::WriteReportPart(std::ostream& out) const
{
    if (!destination.Write(out))
        return 0;
    WriteLE(out, showTitle);
    title.Write(out);
    WriteLE(out, showLogo);
    logoFile.Write(out);
    WriteLE(out, dataTable);
    WriteLE(out, recalculate);
    WriteLE(out, logoHeight.GetValue());
    WriteLE(out, logoWidth.GetValue());
    return samples.Write(out);
}

std::unique_ptr<CSPCReport> CSPCReport::CopyUnbound() const
{
    std::unique_ptr<CSPCReport> copy = MakeUnbound(m_list->Clone());
    std::stringstream record;
    // WriteBody and ReadBody are virtual, so the chart's own fields are copied along with the
    // shared part. The order of the tests matters: the record must be written before it is read.
    if (!copy || WriteBody(record) == 0 || copy->ReadBody(record) == 0)
        return nullptr;
    // The record does not settle these two: the sample sources are taken over separately, and the
    // cleared flag keeps a remade report from writing into the sample files.
    copy->samples.TakeSources(samples);
    copy->writeRecalculated = 0;
    return copy;
}

std::unique_ptr<CBaseSPCVariable> CSPCReport::ResolveVariable(const CBaseSPCVariable& stored) const
{
    for (std::uint16_t i = 0; i < m_list->GetCount(); ++i) {
        const CBaseSPCVariable* entry = m_list->GetAt(i);
        // A match alone is not enough: two entries may match and differ only in their first
        // parameter.
        if (entry && entry->Matches(stored) && entry->GetFirstParam() == stored.GetFirstParam())
            return entry->Clone();
    }
    return nullptr;
}
