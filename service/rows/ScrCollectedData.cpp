/*
 * Turns the data items of a service-test run into rows of its recording tables and keeps those
 * tables as one section of the run's file. AddDataItem picks out the rows not yet taken, appends
 * them to their table and then tells the watchers. The tables keep their rows in blocks that are
 * child sections of this one, so a save writes this record and the blocks in memory, and a save to
 * another file carries over the rest too. In a window, a notice that the running test wrote leads
 * to a reload and a new round of notifications.
 */
#include "service/rows/ScrCollectedData.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "service/reports/ScrRptTableLayout.h"
#include "service/rows/ScrCollDataBlock.h"
#include "service/rows/ScrCollNotify.h"
#include "service/rows/ScrCollTableData.h"
#include "storage/sections/RunFileSharing.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"

namespace {

// Bytes of the version-1 arrays and of the single-byte instrument text of versions 1 and 2.
constexpr std::size_t kOldEntries = 32;
constexpr int kOldTextChars = 64;

constexpr unsigned int kCollectedDataReportTitle = 2160;
constexpr int kInstrumentName = 2161;
constexpr int kStartName = 2162;
constexpr int kEndName = 2163;

std::uint16_t ReadU16(const std::uint8_t* p)
{
    // Low byte first: the bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

CScrCollectedData::CScrCollectedData(CCoordSubset* sample) : CollectedDataBase(sample)
{
    for (auto& table : m_tables)
        table = std::make_unique<CScrCollTableData>(this);
    // The tables must exist before this call, since ReadBody reads straight into them.
    Open();
}

CScrCollectedData::CScrCollectedData(Hub* hub, const CFileSpec& spec, int openMode)
    : CollectedDataBase(hub, spec, openMode)
{
    for (auto& table : m_tables)
        table = std::make_unique<CScrCollTableData>(this);
    // As in the other constructor, the section is opened only after its tables exist.
    Open();
}

CScrCollectedData::~CScrCollectedData()
{
    // The blocks are children of this section: they go before it.
    for (auto& table : m_tables)
        table.reset();
}

void CScrCollectedData::OnAttach(CSubsetFile* file)
{
    CollectedDataBase::OnAttach(file);
    // WriteToFile sets the same first id on the target of a save to another file.
    if (file)
        file->SetFirstSequentialId(kFirstSegmentId);
}

void CScrCollectedData::AddDataItem(const std::uint8_t* item, std::size_t bytes)
{
    if (!item || bytes < kItemHeaderBytes)
        return;
    const std::uint16_t t = ReadU16(item);
    if (t >= kTableCount)
        return;
    const std::uint16_t n = ReadU16(item + 2);
    const std::uint16_t last = ReadU16(item + 4);
    const std::uint16_t segment = ReadU16(item + 6);
    const std::uint16_t count = ReadU16(item + 8);

    CScrCollTableData& table = *m_tables[t];
    // An empty table takes its row size from the item and forgets what it had counted, so the rows
    // on offer are treated as new.
    if (table.GetTotalRows() == 0) {
        m_valuesPerRecord[t] = n;
        m_lastSegment[t] = 0;
        m_taken[t] = 0;
    }
    // m_taken counts the rows already stored from the current segment. If segment 3 comes with 20
    // rows and later again with 35, only rows 20 to 34 are appended; another segment number starts
    // again from 0.
    if (segment != m_lastSegment[t]) {
        m_lastSegment[t] = segment;
        m_taken[t] = 0;
    }
    const std::size_t rowBytes = (n + 1u) * 4u;
    // Only rows that lie wholly inside the item count, whatever its header claims. With 3 values a
    // row is 16 bytes, so 40 bytes of rows with a stated count of 5 give 2.
    const std::size_t whole = (bytes - kItemHeaderBytes) / rowBytes;
    const std::uint16_t present = static_cast<std::uint16_t>(std::min<std::size_t>(count, whole));
    // Rows of another size than the table's would be read at wrong positions.
    const bool fits = table.GetTotalRows() == 0 || table.GetValuesPerRecord() == n;
    // Rows of the wrong size are skipped but marked as taken, so a repeat of the same segment does
    // not try them again.
    if (fits)
        for (std::uint32_t r = m_taken[t]; r < present; ++r)
            table.AppendRecord(item + kItemHeaderBytes + r * rowBytes, n);
    // A cut item leaves its missing rows for the next reply, which repeats them.
    m_taken[t] = fits ? std::max(m_taken[t], present) : count;

    // The watchers are told after the rows are in place, even when the item brought no new ones.
    table.NotifyObservers();
    NotifyObservers();

    // The last part closes its segment: after segment 4 the table expects segment 5, starting at
    // row 0.
    if (last != 0) {
        ++m_lastSegment[t];
        m_taken[t] = 0;
    }
}

CScrCollTableData& CScrCollectedData::GetTable(std::uint16_t index)
{
    // An index out of range gives the first table, so callers get a valid reference, whereas
    // AddDataItem drops such an item.
    return *m_tables[index < kTableCount ? index : 0];
}

void CScrCollectedData::AddObserver(CScrCollDataNotify* observer)
{
    m_observers.push_back(observer);
}

void CScrCollectedData::RemoveObserver(CScrCollDataNotify* observer)
{
    // Removes one registration, so an observer added twice has to be removed twice. The order of
    // the others stays.
    const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    if (found != m_observers.end())
        m_observers.erase(found);
}

std::uint16_t CScrCollectedData::NextFreeBlockId() const
{
    // Ids are shared by all tables and handed out upwards, so looking at each table's last block
    // is enough. If the tables end at 2004 and 2007, the next id is 2008; after 2999 the answer is
    // 0, and AppendRecord drops the row.
    std::uint32_t id = CScrCollDataBlock::kFirstId;
    for (const auto& table : m_tables)
        if (!table->GetBlocks().empty())
            id = std::max<std::uint32_t>(id, table->GetBlocks().back().blockId + 1u);
    return id >= CScrCollDataBlock::kEndId ? 0 : static_cast<std::uint16_t>(id);
}

void CScrCollectedData::SaveBeforeBlockSwitch()
{
    if (!KeepsRunFile(GetFileMode()))
        return;
    // When the whole document was saved, the blocks in memory went with it and nothing is left to
    // do here.
    if (GetRoot()->Save(CFileSpec()))
        return;
    // A document that may not save in place as a whole (the running test) still keeps
    // its rows: the section and its blocks in memory go to the file together.
    if (CSubsetFile* file = GetFile()) {
        CSubsetSave save(file);
        // End gets 1 only when the record and the loaded blocks were all written.
        save.End(WriteOwnRecordAndBlocks(file));
    }
}

int CScrCollectedData::WriteOwnRecordAndBlocks(CSubsetFile* file)
{
    // Goes straight to CCoordSubset, past this class's own WriteToFile. The blocks follow only if
    // the record was written.
    return CCoordSubset::WriteToFile(file) && WriteLoadedBlocks(file) ? 1 : 0;
}

bool CScrCollectedData::WriteLoadedBlocks(CSubsetFile* file)
{
    for (const auto& table : m_tables)
        if (!table->WriteLoadedBlock(file))
            return false;
    return true;
}

int CScrCollectedData::WriteToFile(CSubsetFile* file)
{
    if (!CollectedDataBase::WriteToFile(file))
        return 0;
    // In the section's own file the blocks that are not in memory are already stored, so only the
    // loaded ones are written.
    if (file == GetFile())
        return WriteLoadedBlocks(file) ? 1 : 0;
    // Save as: every block goes across, the one in memory as it stands.
    file->SetFirstSequentialId(kFirstSegmentId);
    for (const auto& table : m_tables) {
        const CScrCollDataBlock* loaded = table->GetLoadedBlock();
        for (const CScrCollTableData::SBlockEntry& entry : table->GetBlocks()) {
            // The loaded block may hold rows newer than its copy in the current file, so it must
            // not be read again from there.
            if (loaded && loaded->GetBlockId() == entry.blockId) {
                if (!table->WriteLoadedBlock(file))
                    return 0;
                continue;
            }
            // Other blocks are read one at a time into a temporary, which leaves each table's
            // loaded block, and row pointers into it, alone.
            CScrCollDataBlock block(entry.blockId, entry.rowCount, this);
            // One unreadable block does not keep the others from being copied, while a failed
            // write ends the save with 0.
            if (!block.IsReadable())
                continue;
            if (!block.WriteToFile(file))
                return 0;
            file->FlushAndRewind();
        }
    }
    return 1;
}

int CScrCollectedData::WriteShared(CSubsetFile* file)
{
    if (!file)
        return 0;
    // The running test's record is told to the file's other holders; its blocks tell
    // those who show them.
    if (GetFileMode() == kRunFileRunningMode)
        return WriteAndTellHolders(*this, *file) && WriteLoadedBlocks(file) ? 1 : 0;
    // Another holder keeps newer rows: take its record as the file has it.
    return Reload();
}

void CScrCollectedData::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    // When the reload fails no watcher is told, as there are no new rows to show.
    if (!IsRunFileWriteToReread(*this, code, argument) || !Reload())
        return;
    // The window's views show the rows the running test added.
    for (const auto& table : m_tables)
        table->NotifyObservers();
    NotifyObservers();
}

void CScrCollectedData::NotifyObservers() const
{
    // A copy: an observer may detach itself while it is told.
    const auto observers = m_observers;
    for (CScrCollDataNotify* observer : observers)
        observer->OnDataChanged();
}

void CScrCollectedData::Reset()
{
    CollectedDataBase::Reset();
    // A slot is null before the constructor's body has filled it and after the destructor's body
    // has emptied it.
    for (const auto& table : m_tables)
        if (table)
            table->SetDefaults();
    m_valuesPerRecord.fill(0);
    m_lastSegment.fill(0);
    m_taken.fill(0);
    m_instrumentText = CStr();
}

std::size_t CScrCollectedData::GetStoredSize() const
{
    // Must follow WriteBody: each option takes 6 bytes, a u32 and a u16, so three options add 18.
    std::size_t size = 769 + static_cast<std::size_t>(m_instrumentText.GetStreamSize()) + 40 + 6 * m_options.size();
    for (const auto& table : m_tables)
        size += table->GetStoredSize();
    return size;
}

bool CScrCollectedData::ReadArrays(std::istream& in, std::size_t entries)
{
    for (auto* array : {&m_valuesPerRecord, &m_lastSegment, &m_taken}) {
        // Cleared first, so entries beyond those an old record holds end up as 0.
        array->fill(0);
        for (std::size_t i = 0; i < entries; ++i)
            if (!ReadLE(in, (*array)[i]))
                return false;
    }
    return true;
}

std::uint16_t CScrCollectedData::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // A version 1 record holds 32 entries per array and 32 tables. The tables after those are set
    // to defaults below, so that none keeps rows from before the read.
    const std::size_t tables = version == 1 ? kOldEntries : kTableCount;
    if (!ReadArrays(in, tables))
        return 0;
    if (version <= 2)
        m_instrumentText.ReadAnsi(in, kOldTextChars);
    else
        m_instrumentText.Read(in);
    // The results of the text reads are not used; the stream's state shows whether they worked
    // before the tables are read.
    if (!in)
        return 0;
    for (std::size_t t = 0; t < kTableCount; ++t) {
        if (t >= tables)
            m_tables[t]->SetDefaults();
        else if (!m_tables[t]->Read(in))
            return 0;
    }
    // Both stamps are read before either is set, so a failed read never leaves a new start beside
    // an old end.
    CTimeStamp start;
    CTimeStamp end;
    if (!start.Read(in) || !end.Read(in))
        return 0;
    SetStartStamp(start);
    SetEndStamp(end);
    // Records before version 4 end with the two stamps.
    if (version >= 4) {
        std::uint32_t count = 0;
        if (!ReadLE(in, count))
            return 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t option = 0;
            std::uint16_t value = 0;
            if (!ReadLE(in, option) || !ReadLE(in, value))
                return 0;
            m_options.emplace(option, value);
        }
    }
    return StreamOk(in);
}

std::uint16_t CScrCollectedData::WriteBody(std::ostream& out) const
{
    // Writes the newest layout, with full arrays, the CStr stored form and the options, in the
    // order ReadBody takes them.
    for (const auto* array : {&m_valuesPerRecord, &m_lastSegment, &m_taken})
        for (const std::uint16_t value : *array)
            WriteLE(out, value);
    m_instrumentText.Write(out);
    for (const auto& table : m_tables)
        table->Write(out);
    GetStartTime().Write(out);
    GetEndTime().Write(out);
    WriteLE(out, static_cast<std::uint32_t>(m_options.size()));
    for (const auto& [option, value] : m_options) {
        WriteLE(out, option);
        WriteLE(out, value);
    }
    return StreamOk(out);
}

CReportDataItemBase* CScrCollectedData::AddToReport(const SReportTablePlace& place) const
{
    // The table is hooked in through the caller's link slot, and the return value lets the caller
    // place the next item after it.
    CReportParamTable table(&place.page, place.linkSlot, CStr(kCollectedDataReportTitle), kScrTableLeft,
                            kScrTableRight, place.model);
    table.SetNameColumnFraction(0.5);
    table.AddRow(kInstrumentName, m_instrumentText);
    CTimeStamp start = GetStartTime();
    CTimeStamp end = GetEndTime();
    table.AddRow(kStartName, start.GetDateTimeText());
    table.AddRow(kEndName, end.GetDateTimeText());
    return table.GetTable();
}
