/*
 * Writes report items to a stream and makes them again from their type codes through a table of
 * makers. A code's maker must be set before an item of that code is read. The base's output
 * methods hand back the previous item, so an item that writes nothing leaves the page's chain
 * intact.
 */
#include "scripts/editing/ScrRptItem.h"

#include <array>

#include "core/io/BinaryIO.h"

namespace {

std::array<CScrRptItem::Maker, CScrRptItem::kTypeCodes>& Makers()
{
    // Built on the first call, with null makers, so SetMaker works even from another file's static
    // initialisers.
    static std::array<CScrRptItem::Maker, CScrRptItem::kTypeCodes> makers{};
    return makers;
}

}  // namespace

HWND CScrRptItem::CreateView(HWND, std::shared_ptr<void> context)
{
    context.reset();
    return nullptr;
}

SScrRptStatus CScrRptItem::CollectStatus() const { return {}; }

SScrRptStatus CScrRptItem::CollectStatus(const ScrColumnList*, CScrCollTableData*) const { return {}; }

CReportDataItemBase* CScrRptItem::Generate(const SScrItemOutput& output) const { return output.previous; }

CReportDataItemBase* CScrRptItem::Describe(CReportModel&, CReportTypeData&, CReportDataItemBase* previous) const
{
    return previous;
}

bool CScrRptItem::Edit(HWND, const ScrColumnList*) { return false; }

std::unique_ptr<CScrRptItem> CScrRptItem::MakeItem(std::uint16_t typeCode, std::int32_t kind)
{
    if (typeCode >= kTypeCodes || Makers()[typeCode] == nullptr)
        return nullptr;
    return Makers()[typeCode](kind);
}

void CScrRptItem::SetMaker(std::uint16_t typeCode, Maker maker)
{
    if (typeCode < kTypeCodes)
        Makers()[typeCode] = maker;
}

bool CScrRptItem::ReadItem(std::int32_t kind, std::istream& in, std::unique_ptr<CScrRptItem>& item)
{
    item.reset();
    std::uint16_t code = 0;
    if (!ReadLE(in, code)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    item = MakeItem(code, kind);
    if (!item) {
        // Without an item the record's length is unknown and cannot be skipped, so the stream is
        // failed to stop further reading.
        in.setstate(std::ios::failbit);
        return false;
    }
    return item->Read(in) != 0 && !in.fail();
}

bool CScrRptItem::WriteItem(std::ostream& out, const CScrRptItem* item)
{
    if (item == nullptr)
        return false;
    WriteLE(out, item->GetKind());
    item->Write(out);
    return out.good();
}
