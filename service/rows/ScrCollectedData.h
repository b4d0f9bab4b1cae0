#pragma once
// CScrCollectedData: the section of a service-test file (block 1054) that keeps the rows
// a run recorded: 128 recording tables, table index = the recording number the
// instrument sends. The run appends every data reply (AddDataItem), stamps the start
// and end and copies the instrument's option map; the report items read rows by number
// through GetTable and watch tables or the whole data for new rows.
//
// Body (version 4): 3 x 128 u16 (values per record, last segment, taken), instrument
// text (CStr stream form), 128 table records, start and end time (18 bytes each), u32
// option count, option count x {u32 option, u16 value} in key order. Version 3 lacks
// the option map; version 2 holds the text as 64 single-byte characters; version 1 as
// well, with 32 entries per array and tables 0-31 only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "isotherm/collected/CollectedDataBase.h"

class CScrCollTableData;
class CScrCollDataNotify;
struct SReportTablePlace;
class CReportDataItemBase;

class CScrCollectedData : public CollectedDataBase {
public:
    static constexpr std::uint16_t kBlockId = 1054;
    static constexpr std::uint16_t kTableCount = 128;
    static constexpr std::size_t kItemHeaderBytes = 12;
    static constexpr std::uint16_t kFirstSegmentId = 3100;

    using OptionMap = std::map<std::uint32_t, std::uint16_t>;

    // A section of the service-test document; attaches and reads itself.
    explicit CScrCollectedData(CCoordSubset* sample);
    // A root section bound to its file in the open mode; attaches and reads itself.
    CScrCollectedData(Hub* hub, const CFileSpec& spec, int openMode);
    ~CScrCollectedData() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }

    // Appends the rows of one data item that the table has not taken yet and tells the
    // table's observers, then the data's. bytes is the item's size: an item shorter
    // than its header is ignored, and only whole rows inside it are read.
    void AddDataItem(const std::uint8_t* item, std::size_t bytes);
    // Table 0 for an index of 128 or more.
    CScrCollTableData& GetTable(std::uint16_t index);

    void AddObserver(CScrCollDataNotify* observer);
    // Takes out the first occurrence; the others keep their order.
    void RemoveObserver(CScrCollDataNotify* observer);
    const std::vector<CScrCollDataNotify*>& GetObservers() const { return m_observers; }

    using CollectedDataBase::SetEndTime;
    using CollectedDataBase::SetStartTime;
    void SetStartTime(const CTimeStamp& time) { SetStartStamp(time); }
    void SetEndTime(const CTimeStamp& time) { SetEndStamp(time); }
    void SetInstrumentText(const CStr& text) { m_instrumentText = text; }
    const CStr& GetInstrumentText() const { return m_instrumentText; }
    void SetOptionMap(const OptionMap& options) { m_options = options; }
    const OptionMap& GetOptionMap() const { return m_options; }

    std::uint16_t GetValuesPerRecord(std::uint16_t table) const { return m_valuesPerRecord.at(table); }
    std::uint16_t GetLastSegment(std::uint16_t table) const { return m_lastSegment.at(table); }
    std::uint16_t GetTaken(std::uint16_t table) const { return m_taken.at(table); }

    // The id for a new row block: one above the highest last block of any table, from
    // 2000; 0 once 3000 would be reached.
    std::uint16_t NextFreeBlockId() const;
    // A table is about to drop its block from memory: a document that shares its file
    // saves first, so no appended row is lost.
    void SaveBeforeBlockSwitch();

    // The section's record, then every table's rows: its block in memory into its own
    // file, every block copied into another file.
    int WriteToFile(CSubsetFile* file) override;
    // The running test (mode 5) writes its record and tells the file's other holders;
    // a document that only shows the file reads its record again.
    int WriteShared(CSubsetFile* file);
    int MergeAndWrite(CSubsetFile* file) override { return WriteShared(file); }
    // A kind-7 notification for the section's own code in a window (modes 4 and 8):
    // the running test wrote new rows; the section reads its record again and tells
    // every table's observers, then its own.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    void OnChange(const SHubCode& code, CBaseRequest* argument) { OnItemChanged(code, argument); }

    // The tables and counters go; the option map and the observers stay.
    void Reset() override;
    std::uint8_t GetVersion() const override { return 4; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Instrument text, start and end time as a parameter table; the table's item.
    CReportDataItemBase* AddToReport(const SReportTablePlace& place) const;

protected:
    // The run's file keeps its sequential segments from 3100 on, above the row blocks.
    void OnAttach(CSubsetFile* file) override;

private:
    bool ReadArrays(std::istream& in, std::size_t entries);
    // The section's record and the blocks in memory, in one write.
    int WriteOwnRecordAndBlocks(CSubsetFile* file);
    // Every table's block in memory, up to the first that fails.
    bool WriteLoadedBlocks(CSubsetFile* file);
    // The observers of the whole data, in list order.
    void NotifyObservers() const;

    std::vector<CScrCollDataNotify*> m_observers;
    std::array<std::unique_ptr<CScrCollTableData>, kTableCount> m_tables;
    std::array<std::uint16_t, kTableCount> m_valuesPerRecord{};
    std::array<std::uint16_t, kTableCount> m_lastSegment{};
    std::array<std::uint16_t, kTableCount> m_taken{};
    CStr m_instrumentText;
    OptionMap m_options;
};
