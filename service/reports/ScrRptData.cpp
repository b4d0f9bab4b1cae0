/*
 * Holds an ordered list of report items over one recording table and runs them for printing, for
 * the verdict and for the settings listing. The table is stored by name and looked up by FindTable
 * on each use, so the report keeps no pointer into the script or the run. Generate and
 * CollectStatus first need a known table with rows, then pass its channels and rows to the items
 * whose show-if holds. Items are chained: each one is placed below the item the previous call
 * returned. The include flag is not tested in any of these steps, so a caller has to ask IsEnabled
 * itself.
 */
#include "service/reports/ScrRptData.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "service/items/ScrGraphItems.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/reports/ScrRptTextIds.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "service/stats/ScrStatSettings.h"
#include "storage/scriptservices/RecordingRegistry.h"

namespace {

constexpr int kTableNameRow = 2097;

// Stands in for the whole report when its table cannot be used; the line names the table, and no
// report title is written above it.
CReportDataItemBase* AddErrorText(CReportTypeData& page, CReportDataItemBase* previous, unsigned int message,
                                  const CStr& tableName)
{
    CReportTextData* text = page.AddTextItem();
    text->SetText(CStr(MakeFormat(CStr(u"Error:%s :  %s")) % CStr(message).ToWide() % tableName.ToWide()));
    ScrPlaceBelow(*text, previous);
    return text;
}

}  // namespace

CScrRptData::CScrRptData(std::int32_t instrumentKind) : m_kind(instrumentKind)
{
    SetDefaults();
}

CScrRptData::~CScrRptData() = default;

void CScrRptData::SetDefaults()
{
    name = CStr(u"Report");
    tableName = CStr(u"Continuous");
    include = 1;
    m_items.clear();
}

std::size_t CScrRptData::GetStoredSize() const
{
    // One version byte, the two texts, and 4 bytes for the include flag and the item count, each a
    // u16.
    std::size_t size = 1 + static_cast<std::size_t>(name.GetStreamSize() + tableName.GetStreamSize()) + 4;
    for (const auto& item : m_items)
        size += CScrRptItem::GetItemStoredSize(*item);
    return size;
}

std::uint16_t CScrRptData::ReadBody(std::istream& in)
{
    if (GetVersionMember() == 1) {
        if (!ScrReadNarrow(in, name, kScrOldTitleBytes) || !ScrReadNarrow(in, tableName, kScrOldTitleBytes))
            return 0;
    } else if (!ScrReadTexts(in, &name, 1) || !ScrReadTexts(in, &tableName, 1)) {
        return 0;
    }
    std::uint16_t count = 0;
    if (!ReadLE(in, include) || !ReadLE(in, count))
        return 0;
    // Items from before the read are dropped only now, after the header fields were read. The new
    // ones are kept all or not at all: one that cannot be read clears those already added.
    m_items.clear();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::unique_ptr<CScrRptItem> item;
        if (!CScrRptItem::ReadItem(m_kind, in, item)) {
            m_items.clear();
            return StreamOk(in);
        }
        m_items.push_back(std::move(item));
    }
    return StreamOk(in);
}

std::uint16_t CScrRptData::WriteBody(std::ostream& out) const
{
    name.Write(out);
    tableName.Write(out);
    WriteLE(out, include);
    WriteLE(out, static_cast<std::uint16_t>(m_items.size()));
    for (const auto& item : m_items)
        if (!CScrRptItem::WriteItem(out, item.get()))
            break;
    return StreamOk(out);
}

std::unique_ptr<CScrRpt> CScrRptData::Clone() const
{
    // The instrument kind is not part of the record, so the copy must get it here, before reading
    // its items, which are created for that kind.
    auto copy = std::make_unique<CScrRptData>(m_kind);
    ScrCopyRecord(*this, *copy);
    return copy;
}

// A position equal to the item count appends. A null item or a position beyond that changes
// nothing, and the item passed in is destroyed, as the call has taken ownership.
void CScrRptData::InsertItem(std::size_t position, std::unique_ptr<CScrRptItem> item)
{
    if (item && position <= m_items.size())
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
}

void CScrRptData::RemoveItem(std::size_t position)
{
    if (position < m_items.size())
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
}

void CScrRptData::SwapItems(std::size_t first, std::size_t second)
{
    if (first < m_items.size() && second < m_items.size())
        std::swap(m_items[first], m_items[second]);
}

const SRecordingSet* CScrRptData::FindTable(const CRecordingRegistry* directory, CScrCollectedData* data,
                                            CScrCollTableData** rows) const
{
    *rows = nullptr;
    const SRecordingSet* set = directory ? directory->Find(tableName) : nullptr;
    if (!set)
        return nullptr;
    // The run's tables are found by the place of the name in the directory, so both must follow
    // the same order. A name at or past kTableCount still returns its set, but with null rows.
    const std::size_t index = directory->IndexOf(tableName);
    if (data && index < CScrCollectedData::kTableCount)
        *rows = &data->GetTable(static_cast<std::uint16_t>(index));
    return set;
}

CReportDataItemBase* CScrRptData::Generate(const SScrRptOutput& output) const
{
    CScrCollTableData* rows = nullptr;
    const SRecordingSet* set = FindTable(output.directory, output.data, &rows);
    if (!set)
        return AddErrorText(output.page, output.previous, NScrRptTextIds::kTableNotInScript, tableName);
    // A table without rows gets a message of its own, so the reader can tell it from a name the
    // script does not have.
    if (!rows || rows->GetTotalRows() == 0)
        return AddErrorText(output.page, output.previous, NScrRptTextIds::kTableEmpty, tableName);

    CReportDataItemBase* title = ScrAddReportTitle(output.page, name, output.previous);

    const ScrItemValues values = ScrConditionValuesOf(output.data);
    // Starts at the title, so when every item is hidden the title is the last item returned.
    CReportDataItemBase* last = title;
    for (const auto& item : m_items) {
        if (!item->IsShown(&values))
            continue;
        last = item->Generate(SScrItemOutput{output.model, output.page, last, &set->channels, rows, name});
    }
    return last;
}

// Looks at the show-if tests alone. A report whose table is missing or empty can thus have output,
// namely the error line Generate writes; one without items has none.
bool CScrRptData::HasOutput(const CScrCollectedData* data) const
{
    const ScrItemValues values = ScrConditionValuesOf(data);
    return std::any_of(m_items.begin(), m_items.end(), [&](const auto& item) { return item->IsShown(&values); });
}

SScrRptStatusList CScrRptData::CollectStatus(const CRecordingRegistry* directory, CScrCollectedData* data) const
{
    SScrRptStatusList list{name, {}};
    CScrCollTableData* rows = nullptr;
    const SRecordingSet* set = FindTable(directory, data, &rows);
    // A table that cannot be evaluated counts as an error under the table's name, whatever the
    // items' conditions say, so missing data does not pass unnoticed into the verdict.
    if (!set || !rows || rows->GetTotalRows() == 0) {
        list.statuses.push_back({tableName, SScrRptStatus::kError});
        return list;
    }
    const ScrItemValues values = ScrConditionValuesOf(data);
    for (const auto& item : m_items) {
        if (!item->IsShown(&values))
            continue;
        SScrRptStatus status = item->CollectStatus(&set->channels, rows);
        // Only records with a flag set are passed on; an empty list means that no shown item had
        // anything to report.
        if (status.flags != 0)
            list.statuses.push_back(std::move(status));
    }
    return list;
}

CReportDataItemBase* CScrRptData::AddToReport(CReportModel& model, CReportTypeData& page,
                                              CReportDataItemBase* previous) const
{
    CReportDataItemBase* last = previous;
    CReportParamTable table(&page, &last, CStr(), kScrTableLeft, kScrTableRight, model);
    table.SetNameColumnFraction(0.5);
    table.AddRow(NScrRptTextIds::kNameRow, name);
    table.AddRow(kTableNameRow, tableName);
    table.AddYesNoRow(NScrRptTextIds::kIncludedRow, include != 0);
    last = table.GetTable();
    // Every item is described, also those whose show-if would hide them, because this lists
    // settings and not results.
    for (const auto& item : m_items)
        last = item->Describe(model, page, last);
    return last;
}
