#pragma once
// CDiagData: the diagnostic indicators of one unit (its items: analyses started and
// completed, days to the pump service, the outgas rate, the nitrogen Po statistic), block
// 1616 of the unit's "sst" file: version 1, then each item's versioned record in item order.
// The instrument side feeds it; every update is saved and flushed at once, and the panels
// that observe it are told 100 ms after the last change, so a burst repaints once.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "instrument/link/TimeOneShot.h"
#include "service/diagnostics/DiagPainter.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subset/FileErrorGathering.h"

// The file errors met while a diagnostics' section binds the unit's file. A base of its own,
// made before the section, so that it gathers while the section's constructor binds: what
// binding met is said once, by the start's question where that says it.
struct SDiagBindErrors {
    CFileErrorGathering bindErrors;
};

class CDiagData : private SDiagBindErrors, public CCoordSubset, public CTimeOneShotEvH {
public:
    static constexpr std::uint16_t kBlockId = 1616;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::uint32_t kRepaintMs = 100;
    // The unit's file is saved in place (mode 10): its other sections, the script log
    // monitors' records among them, hold it for writing too, and mode 4 admits one
    // writer only, which would leave the diagnostics unsaved.
    static constexpr int kCodeMode = 10;
    // The question when a stored item was set aside, and when the whole block was; the
    // lines that name a refused item: cut short, or in a form this program does not read.
    static constexpr unsigned kPartDamagedQuestionId = 39250;
    static constexpr unsigned kAllDamagedQuestionId = 39251;
    static constexpr unsigned kCutShortId = 39252;
    static constexpr unsigned kUnknownFormId = 39253;
    // The question when the unit's file as a whole is no data file this program reads.
    static constexpr unsigned kFileUnreadableQuestionId = 39820;
    // The question when blocks of the unit's file do not match its directory (the file,
    // the lines that name them), and the lines naming the diagnostics, a record the unit
    // named no otherwise, and the file's own list entry.
    static constexpr unsigned kBlocksDamagedQuestionId = 39836;
    static constexpr unsigned kDiagnosticsPartId = 39837;
    // The same question when some of the blocks match their entry but their record refuses them.
    static constexpr unsigned kBlocksDamagedOrRefusedQuestionId = 39844;
    static constexpr unsigned kOtherRecordPartId = 39839;
    static constexpr unsigned kListEntryPartId = 39840;

    class CObserver {
    public:
        virtual ~CObserver() = default;
        virtual void OnDiagChanged() = 0;
    };

    // One indicator: a version-1 record with a card of its own on the panels.
    class CDiag : public CDataContainer {
    public:
        explicit CDiag(CDiagData& owner) : m_owner(owner) {}
        std::uint8_t GetVersion() const override { return 1; }

        virtual int GetWidth() const = 0;
        virtual int GetHeight() const = 0;
        virtual void Draw(const SDiagRect& rect, IDiagPainter& dc) = 0;
        virtual void ShowMenu(int screenX, int screenY, IDiagMenuWindow& window);
        // An instrument event as bits; nothing here.
        virtual void OnMessage(const std::vector<bool>& /*bits*/) {}
        virtual void SetCounts(const std::vector<std::int32_t>& /*counts*/) {}
        // New readings; nothing here.
        virtual void OnValues(const std::vector<double>& /*values*/) {}
        // Resets the item, asking first when ask is set; true when it reset.
        virtual bool Reset(bool /*ask*/) { return false; }
        // What the item stores, in the user's words, for a message about its stored record.
        virtual CStr GetStoredName() = 0;
        // Why its last read refused the stored record, one line in the user's words.
        virtual CStr GetRefusalText();
        // Stored values its last read took but leaves out of use (values no analyser holds),
        // one line in the user's words; empty when there are none. They stay in memory,
        // and in the file, until DropLeftOut.
        virtual CStr GetLeftOutText() { return CStr(); }
        // Drops those values: the next save stores the item without them.
        virtual void DropLeftOut() {}

    protected:
        // Border, then the white card.
        static void DrawFrame(const SDiagRect& rect, IDiagPainter& dc);
        // Where a value and its caption go on a card, from the caption's measured height.
        static void LayoutCaption(const SDiagRect& rect, const CStr& caption, IDiagPainter& dc, SDiagRect& value,
                                  SDiagRect& captionRect);
        // Re-arms the owner's repaint timer.
        void Repaint() { m_owner.Repaint(); }
        CDiagData& Owner() const { return m_owner; }

    private:
        CDiagData& m_owner;
    };

    // Bound to the unit's file (empty: in memory only); the title has no further use.
    CDiagData(Hub* hub, const CFileSpec& file, const CStr& title);
    ~CDiagData() override;

    // Appends an owned item; its index.
    int AddItem(std::unique_ptr<CDiag> item);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CDiag* GetItem(int i) const;
    // 0 for an index out of range.
    int GetItemWidth(int i) const;
    int GetItemHeight(int i) const;
    void DrawItem(int i, const SDiagRect& rect, IDiagPainter& dc);
    // Item i tracks its menu and is remembered as the menu's item.
    void ShowItemMenu(int i, int screenX, int screenY, IDiagMenuWindow& window);
    int GetMenuItem() const { return m_menuItem; }
    // Asks the menu's item to reset; saves and flushes when it did.
    void ResetMenuItem();
    // Item i takes the readings (the message); in range or not, repaint, save and flush.
    void UpdateItem(int i, const std::vector<double>& values);
    void UpdateItemMessage(int i, const std::vector<bool>& bits);

    void AddObserver(CObserver* observer);
    void RemoveObserver(CObserver* observer);
    // The repaint timer: every observer in list order.
    void OnTimer() override;
    // Re-arms the repaint timer.
    void Repaint() { m_repaint.Start(kRepaintMs); }
    bool IsRepaintPending() const { return m_repaint.IsArmed(); }

    // Saves the block in place and flushes the file; false when it could not be written.
    bool SaveAndFlush();

    // What the last read set aside, one line for each refused item and for each item that
    // leaves stored values out of use; empty when nothing.
    const std::vector<CStr>& GetSetAside() const { return m_setAside; }
    // Reads the block from the unit's file and saves it at once, as the unit starts. When
    // the stored block, or an item in it, could not be read, or an item holds values no
    // analyser holds, nothing is written until the user agrees to save without what was
    // set aside; No (the default) leaves the file as it is and the items work in memory
    // only, as after a failed first save. A file that as a whole is no data file this
    // program reads (empty, other bytes, a directory that does not match its block) is
    // replaced by a new one once the user agrees, and the diagnostics are stored there; the
    // question is all that is said of it, at the binding and by the unit's other records.
    void LoadAndSaveAtStart();
    // As LoadAndSaveAtStart for diagnostics that read nothing at the start (a degassing
    // station's, whose stored rate starts again at 0): the items take their defaults and are
    // stored, unless blocks of the unit's file do not match its directory. Those, the
    // diagnostics' own among them (whose save would go where the wrong entry points), are
    // named by the one question of AskAboutDamagedBlocks.
    void SaveAtStartReadingNothing();
    // The words of that question for a unit of another kind than the analyser: the question
    // (the file, the lines naming the blocks) and the line naming a record the unit names not
    // otherwise.
    void SetDamagedBlocksWords(unsigned questionId, unsigned otherRecordId)
    {
        m_blocksDamagedQuestionId = questionId;
        m_otherRecordPartId = otherRecordId;
    }

    // How the start's question names the records the unit keeps in its file beside the
    // diagnostics (block id, a line "- ..."), for the blocks its directory does not match.
    void SetPartNames(std::map<std::uint16_t, CStr> names) { m_partNames = std::move(names); }

    // Whether the record a part of the unit keeps under a block takes that block's stored
    // bytes (its version byte and body), read into a record aside.
    using RecordCheck = std::function<bool(std::istream& stored)>;
    // The records of the unit's file that its parts read at the start and that can be read
    // aside: a block whose place and length match its directory entry but whose record refuses
    // its bytes is named by the start's one question with the blocks that do not match, and
    // is kept (No) or stored anew (Yes) alike, so that its read says nothing of its own.
    void SetRecordChecks(std::map<std::uint16_t, RecordCheck> checks) { m_recordChecks = std::move(checks); }

    // What binding the unit's file met, as a file error is shown (once); nothing when it met
    // nothing. For a start that asks no question of its own.
    void ShowBindErrors() const { bindErrors.ShowFirst(); }

    // The record.
    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // Items in order, each from its own bytes: one the item refuses (or that is cut short)
    // takes its defaults and is named in GetSetAside; the others keep what they read, and
    // one that leaves some of it out of use is named there too.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    CStr GetPageCaption(int index) override;

private:
    // The unit's file could not be bound because it is no data file: asks once whether to
    // replace it, and on Yes makes it anew and stores the diagnostics there. False when it
    // did not ask (the file is missing, in use, read-only...).
    bool ReplaceUnreadableFile();
    // Blocks of the unit's file, one of them not the diagnostics', do not match its
    // directory or are refused by their record (SetRecordChecks): one question names them (and what the diagnostics' own read set aside),
    // the rest of the file is read as it is. No keeps the file as it is for the whole run,
    // the unit's records starting from what was read; Yes drops those blocks' entries
    // (nothing else) and the records store anew.
    void AskAboutDamagedBlocks(CSubsetFile& file, const std::vector<std::uint16_t>& damaged);
    CStr PartName(std::uint16_t block) const;
    // The blocks of the bound file (null: none) that do not match its directory, then those
    // whose record (SetRecordChecks) refuses their bytes, as a start finds them; what an
    // earlier start's No kept as it is is forgotten first.
    std::vector<std::uint16_t> DamagedBlocksAtStart(CSubsetFile* bound);

    std::vector<std::unique_ptr<CDiag>> m_items;
    std::vector<CObserver*> m_observers;  // not owned
    CTimeOneShot m_repaint;
    int m_menuItem = -1;
    std::vector<CStr> m_setAside;
    std::map<std::uint16_t, CStr> m_partNames;
    std::map<std::uint16_t, RecordCheck> m_recordChecks;
    // Of the blocks the last DamagedBlocksAtStart found, those whose record refused them.
    std::set<std::uint16_t> m_refused;
    unsigned m_blocksDamagedQuestionId = kBlocksDamagedQuestionId;
    unsigned m_otherRecordPartId = kOtherRecordPartId;
    // Whether the start reads the diagnostics' own block (false: SaveAtStartReadingNothing).
    bool m_readsAtStart = true;
};

// The cards of the data's items flowed into a client area of the width: rows from the top
// with 15 pixels between cards and above each row; a card wider than the area keeps a row
// of its own. One rectangle per item, in item order.
std::vector<SDiagRect> LayoutDiagCards(const CDiagData& data, int width);
