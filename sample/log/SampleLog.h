#pragma once
// CSampleLog: the dated text log of a sample document (block 705): comments typed by
// the user, the changes found when an edited section is saved, and events that other
// parts of the program add through the document. Entries are kept oldest first; the
// list view shows them newest first and the report prints them as a table.
//
// Stored form (version 3, after the version byte): u16 stored word, u32 entry count,
// the entries (CSampleLogItem). Older versions:
//   1: u16 stored word, u16 count, the entries;
//   2: u16 stored word, u16 number of item blocks; the entries lie in those blocks
//      (ids 1100 onward, each u16 count and entries), read after the log block.
// A record whose header cannot be read is refused and the log keeps what it held; one that
// breaks off inside its entries gives those before the break and one more entry that says
// the rest could not be read. Writing the log over a stored record that does not read
// whole first keeps that record byte for byte beside it (SampleLogKeptRecords.h).
//
// The document and its sample-information section share the log (shared pointer), so
// it lives as long as either.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "sample/log/SampleLogHooks.h"
#include "sample/log/SampleLogItem.h"
#include "storage/sections/CoordSubset.h"

class CReportDataItemBase;
class ISampleLogObserver;
class ISampleLogView;
struct SReportTablePlace;

class CSampleLog : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 705;
    static constexpr std::uint8_t kVersion = 3;
    // The first block id of a version-2 log's item blocks.
    static constexpr std::uint16_t kFirstItemBlockId = 1100;
    // The report lists at most this many entries, the newest ones.
    static constexpr std::size_t kMaxReportRows = 2000;
    // The hub request that asks the other holders before the log is written.
    static constexpr std::int32_t kBeforeLogWriteRequest = 7;

    // A section of the document.
    explicit CSampleLog(CCoordSubset* parent);
    // A log on its own, bound to no file.
    explicit CSampleLog(Hub* hub);
    ~CSampleLog() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint8_t GetVersion() const override { return kVersion; }

    // ---- Stored form ---------------------------------------------------------------
    void SetDefaults() override;
    // The version byte, then the body; a refused record leaves the log as it was.
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::size_t GetStoredSize() const override;

    // Reads the log block and, for a version-2 log, its item blocks.
    int ReadFromFile(CSubsetFile* file) override;
    // Asks the other holders of the log first (request 7): a refusal leaves the block
    // to SaveWhenRefused. Nothing is written without the log's code for the file.
    int WriteToFile(CSubsetFile* file) override;

    // ---- Sharing the file with a running test --------------------------------------
    // Request 7 for the log's own code: refused while the document keeps the file for
    // a run or a window (modes 4, 5, 8 and 10), supplied otherwise.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    // Notification 7 for the log's own code in a window (modes 4 and 8): the running
    // test wrote the log, which is read again.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;
    // Reads the log again from its document's file without asking the hub; a log that
    // cannot be read stays as it was. The view gets the lines of the entries the log
    // gained and every observer is told. Whether it was read.
    bool RereadFromFile();

    // ---- Entries -------------------------------------------------------------------
    // Appends the entry (an empty text is not logged), shows it at the top of the
    // attached view and tells every observer in the order they were added.
    void AddEntry(const CTimeStamp& time, const CStr& text);
    // Asks the user for a comment and logs it as message 2035 at the current time.
    // False when cancelled, empty, or when no prompt is installed.
    bool AddComment(CWnd* parent);

    const std::vector<CSampleLogItem>& GetEntries() const { return m_entries; }
    std::size_t GetCount() const { return m_entries.size(); }

    std::uint16_t GetStoredWord() const { return m_storedWord; }
    void SetStoredWord(std::uint16_t word) { m_storedWord = word; }
    // The number of item blocks of the version-2 log last read (0 otherwise).
    std::uint16_t GetItemBlockCount() const { return m_itemBlockCount; }
    // Whether the record last read announced entries that could not be read (a damaged
    // or cut entry): the log then holds only those before it and the entry that says so.
    bool HasUnreadEntries() const { return m_unreadEntries; }
    // The stored record could not be read at all (its block does not match the file's
    // directory, or the file ends inside it): the log holds only the entry that says the
    // entries stored could not be read, in the words of a record that breaks off, so
    // that its list and its printed page say so.
    void SetUnreadable();
    // Whether SetUnreadable made the log (no record read since).
    bool IsUnreadable() const { return m_unreadable; }

    // ---- Followers -----------------------------------------------------------------
    // Adds the observer unless it is already there.
    void AddObserver(ISampleLogObserver* observer);
    // Removes every occurrence.
    void RemoveObserver(ISampleLogObserver* observer);
    // The list view showing the log, or null.
    void SetView(ISampleLogView* view) { m_view = view; }
    ISampleLogView* GetView() const { return m_view; }

    // ---- Report --------------------------------------------------------------------
    // The report table at the place: three columns (date, time, text; widths 100, 100
    // and 500) between 75 and 775, titled 3711 in restricted-account mode (option 8),
    // else 3313; the newest entries up to kMaxReportRows, oldest first; one row of
    // empty cells for an empty log. Returns the table item.
    CReportDataItemBase* AddReportTable(const SReportTablePlace& place);
    // The id of the text the report table is titled with (3711 or 3313, as above).
    static unsigned int ReportCaptionId();
    // The same table; returns the text it is titled with.
    CStr AddReportTableText(const SReportTablePlace& place);

protected:
    // The write the other holders refused (the log's shared write): the running test
    // (mode 5) writes the log and tells them once it is in the file; any other document
    // takes the file's log, read again, and writes that (nothing when it cannot be read).
    virtual int SaveWhenRefused(CSubsetFile* file);
    // Reads the item blocks of a version-2 log opened with the document.
    void OnOpened() override;

private:
    friend class CSampleLogSubset;

    // Reads the item blocks that a version-2 record announced, each whole, in order,
    // up to the first that is missing or cannot be read.
    void ReadItemBlocks(CSubsetFile* file);
    void AppendItems(std::vector<CSampleLogItem>&& items);
    void TellObservers();

    std::vector<CSampleLogItem> m_entries;  // oldest first
    std::uint16_t m_itemBlockCount = 0;
    std::uint16_t m_storedWord = 0;
    bool m_itemBlocksPending = false;  // a version-2 record was read, its blocks not yet
    bool m_unreadEntries = false;      // the record announced entries it could not give
    bool m_unreadable = false;         // no record could be read at all
    std::vector<ISampleLogObserver*> m_observers;
    ISampleLogView* m_view = nullptr;
};

// A line of the list view: the entry's date-and-time text, a TAB, the entry text.
CStr SampleLogLine(const CTimeStamp& time, const CStr& text);

// Reads count entries; false (items untouched) when any of them cannot be read.
bool ReadSampleLogItems(std::istream& in, std::uint32_t count, std::vector<CSampleLogItem>& items);
// Reads up to count entries and stops at the first that cannot be read; with
// keepBrokenItem that one stays as an empty entry when its stamp was in the stream.
// broke (when given) tells whether an entry could not be read.
std::vector<CSampleLogItem> ReadSampleLogItemsUpToBreak(std::istream& in, std::uint32_t count,
                                                        bool keepBrokenItem, bool* broke = nullptr);
