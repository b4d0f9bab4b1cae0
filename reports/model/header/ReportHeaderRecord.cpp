// The header record: the header's class part of an item record in the report file.
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "core/io/BinaryIO.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

constexpr std::uint16_t kFirstVersionWithNotes = 17;
constexpr std::uint16_t kFirstVersionWithRemark = 18;
constexpr std::uint16_t kFirstVersionWithPrepTable = 19;

}  // namespace

void CReportHeaderData::Write(std::ostream& out) const
{
    CReportDataItemBase::Write(out);
    WriteLE<std::uint16_t>(out, GetTag());
    WriteLE<std::uint16_t>(out, GetVersion());
    WriteLE<std::uint16_t>(out, m_titleShown ? 1 : 0);
    WriteLE<std::uint16_t>(out, m_logoShown ? 1 : 0);
    WriteLE<std::uint16_t>(out, m_prepColumns);
    WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_columns.GetCount()));
    for (const CDataSetColumnNode& node : m_columns)
        node.GetObject()->Write(out);
    m_logo->Write(out);
    m_title->Write(out);
    m_identTable->Write(out);
    m_infoTable->Write(out);
    m_paramTable->Write(out);
    m_notesTable->Write(out);
    m_remark->Write(out);
    m_prepTable->Write(out);
}

bool CReportHeaderData::Read(std::istream& in)
{
    // The record is read into a newly built header, which replaces this one's contents
    // only when all of it has read well.
    CReportHeaderData fresh;
    if (!fresh.CReportDataItemBase::Read(in) || !fresh.ReadHeaderPart(in)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // The common part carries the name, rectangle, id and links; taking it over through
    // its own record keeps those fields private to the item base.
    std::stringstream common;
    fresh.CReportDataItemBase::Write(common);
    if (!CReportDataItemBase::Read(common))
        return false;
    TakeOver(fresh);
    NotifyViews(kHintAll);
    return true;
}

bool CReportHeaderData::ReadHeaderPart(std::istream& in)
{
    std::uint16_t tag = 0, version = 0;
    ReadLE(in, tag);
    if (!ReadLE(in, version))
        return false;
    SetVersionRead(version);
    // Item records carry no length, so nothing says where a record of an unknown version
    // ends: reading on would take its bytes for the next item's. It is refused.
    if (version < kOldestVersion || version > kVersion) {
        in.setstate(std::ios::failbit);
        return false;
    }

    std::uint16_t titleShown = 0, logoShown = 0;
    ReadLE(in, titleShown);
    if (!ReadLE(in, logoShown))
        return false;
    m_titleShown = titleShown == 1;
    m_logoShown = logoShown == 1;
    std::uint16_t prepColumns = 0;
    if (version >= kFirstVersionWithPrepTable && !ReadLE(in, prepColumns))
        return false;
    std::uint32_t count = 0;
    if (!ReadLE(in, count))
        return false;

    // The i-th column record fills the i-th column. Older records may hold fewer
    // columns (the later ones keep their defaults); a record holding more columns than
    // the header has after laying out its preparation table is broken and refused.
    const std::size_t held = m_columns.GetCount() + prepColumns;
    if (count > held || (version >= kFirstVersionWithPrepTable && count != held)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // The records are read before the preparation table is laid out, so a corrupt
    // preparation count ends at the end of the data instead of laying out first.
    std::vector<std::unique_ptr<CDataSetColumn>> records;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<CDataSetColumn>();
        if (!record->Read(in))
            return false;
        records.push_back(std::move(record));
    }
    if (version >= kFirstVersionWithPrepTable)
        PreparePrepTable(prepColumns);
    auto node = m_columns.begin();
    for (const auto& record : records) {
        *node->GetObject() = *record;
        m_columns.SetKey(&*node, record->GetId());
        ++node;
    }

    if (!m_logo->Read(in) || !m_title->Read(in) || !m_identTable->Read(in) || !m_infoTable->Read(in) ||
        !m_paramTable->Read(in))
        return false;
    if (version >= kFirstVersionWithNotes) {
        if (!m_notesTable->Read(in))
            return false;
        m_notesTable->RebindColumns(m_columns);
    }
    if (version >= kFirstVersionWithRemark && !m_remark->Read(in))
        return false;
    if (version >= kFirstVersionWithPrepTable) {
        if (!m_prepTable->Read(in))
            return false;
        m_prepTable->RebindColumns(m_columns);
    }
    m_identTable->RebindColumns(m_columns);
    m_infoTable->RebindColumns(m_columns);
    m_paramTable->RebindColumns(m_columns);

    // The sub-item list is keyed by the names the records carry.
    for (CPtrDListNode<CReportDataItemBase, CStr>& item : m_subItems)
        m_subItems.SetKey(&item, item.GetObject()->GetName());
    return !in.fail();
}

void CReportHeaderData::TakeOver(CReportHeaderData& other)
{
    m_subItems.SwapNodes(other.m_subItems);
    m_columns.SwapNodes(other.m_columns);
    std::swap(m_logo, other.m_logo);
    std::swap(m_title, other.m_title);
    std::swap(m_identTable, other.m_identTable);
    std::swap(m_infoTable, other.m_infoTable);
    std::swap(m_paramTable, other.m_paramTable);
    std::swap(m_notesTable, other.m_notesTable);
    std::swap(m_remark, other.m_remark);
    std::swap(m_prepTable, other.m_prepTable);
    m_prepColumns = other.m_prepColumns;
    m_titleShown = other.m_titleShown;
    m_logoShown = other.m_logoShown;
    SetVersionRead(other.GetVersionRead());
    // The counters are not stored: a header read from a file starts them afresh.
    m_paramRows = 0;
    m_paramPair = 0;
    m_noteLines = 0;
    RebindTables();
}

void CReportHeaderData::RebindTables()
{
    for (CReportTableData* table : {m_identTable, m_infoTable, m_paramTable, m_notesTable, m_prepTable})
        table->RebindColumns(m_columns);
}
