#include "service/diagnostics/DiagData.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "core/log/DefaultNoQuestion.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FAttrSubset.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/FileErrorText.h"
#include "storage/subset/FileVXI.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"

namespace {

// A block of the unit's file read as the record that a part of the unit keeps there reads it.
class CStoredRecordCheck : public CFileVXI {
public:
    CStoredRecordCheck(std::uint16_t block, const CDiagData::RecordCheck& check)
        : CFileVXI(nullptr), m_block(block), m_check(check)
    {
    }
    std::uint16_t GetBlockId() const override { return m_block; }
    std::uint16_t Read(std::istream& in) override { return m_check(in) ? 1 : 0; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 0; }
    std::uint16_t ReadBody(std::istream& /*in*/) override { return 0; }
    std::uint16_t WriteBody(std::ostream& /*out*/) const override { return 0; }

private:
    std::uint16_t m_block;
    const CDiagData::RecordCheck& m_check;
};

}  // namespace

// ---- The items ---------------------------------------------------------------------------

void CDiagData::CDiag::ShowMenu(int screenX, int screenY, IDiagMenuWindow& window)
{
    window.TrackCardMenu(screenX, screenY, true);
}

CStr CDiagData::CDiag::GetRefusalText() { return CStr(LoadFormat(kUnknownFormId) % GetStoredName()); }

void CDiagData::CDiag::DrawFrame(const SDiagRect& rect, IDiagPainter& dc)
{
    constexpr std::uint32_t kBorderGrey = 0xB4B4B4;
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    dc.RoundRect({rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2}, kBorderGrey);
    dc.RoundRect(rect, kWhite);
}

void CDiagData::CDiag::LayoutCaption(const SDiagRect& rect, const CStr& caption, IDiagPainter& dc, SDiagRect& value,
                                     SDiagRect& captionRect)
{
    // A caption of one or two lines moves both down, so the card does not look top-heavy.
    const int height = dc.MeasureHeight({rect.left + 5, rect.top + 60, rect.right - 5, rect.top + 90}, caption,
                                        EDiagFont::Caption);
    const int shift = height < 31 ? 10 : 0;
    value = {rect.left + 5, rect.top + 5 + shift, rect.right - 3, rect.top + 5 + shift + 45};
    captionRect = {rect.left + 5, rect.top + 50 + shift, rect.right - 5,
                   rect.top + 50 + shift + (shift != 0 ? 30 : 45)};
}

// ---- The data ----------------------------------------------------------------------------

CDiagData::CDiagData(Hub* hub, const CFileSpec& file, const CStr& /*title*/) : CCoordSubset(hub, file, kCodeMode, 0)
{
    // Bound: what the binding met waits for the start to say it.
    bindErrors.End();
    m_repaint.SetHandler(this);
}

CDiagData::~CDiagData()
{
    m_repaint.Stop();
    m_items.clear();
    m_observers.clear();
}

int CDiagData::AddItem(std::unique_ptr<CDiag> item)
{
    m_items.push_back(std::move(item));
    return static_cast<int>(m_items.size()) - 1;
}

CDiagData::CDiag* CDiagData::GetItem(int i) const
{
    return i >= 0 && i < GetItemCount() ? m_items[static_cast<std::size_t>(i)].get() : nullptr;
}

int CDiagData::GetItemWidth(int i) const
{
    const CDiag* item = GetItem(i);
    return item ? item->GetWidth() : 0;
}

int CDiagData::GetItemHeight(int i) const
{
    const CDiag* item = GetItem(i);
    return item ? item->GetHeight() : 0;
}

void CDiagData::DrawItem(int i, const SDiagRect& rect, IDiagPainter& dc)
{
    if (CDiag* item = GetItem(i)) item->Draw(rect, dc);
}

void CDiagData::ShowItemMenu(int i, int screenX, int screenY, IDiagMenuWindow& window)
{
    CDiag* item = GetItem(i);
    if (!item) return;
    m_menuItem = i;
    item->ShowMenu(screenX, screenY, window);
}

void CDiagData::ResetMenuItem()
{
    CDiag* item = GetItem(m_menuItem);
    if (item && item->Reset(true)) SaveAndFlush();
}

void CDiagData::UpdateItem(int i, const std::vector<double>& values)
{
    if (CDiag* item = GetItem(i)) item->OnValues(values);
    Repaint();
    SaveAndFlush();
}

void CDiagData::UpdateItemMessage(int i, const std::vector<bool>& bits)
{
    if (CDiag* item = GetItem(i)) item->OnMessage(bits);
    Repaint();
    SaveAndFlush();
}

void CDiagData::AddObserver(CObserver* observer)
{
    if (!observer || std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) return;
    m_observers.push_back(observer);
    observer->OnDiagChanged();
}

void CDiagData::RemoveObserver(CObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void CDiagData::OnTimer()
{
    // An observer may leave while it is told: walk a copy.
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) observer->OnDiagChanged();
}

bool CDiagData::SaveAndFlush()
{
    if (!IsOpen()) return false;
    const bool saved = Save(CFileSpec()) != 0;
    AfterSave();
    return saved;
}

void CDiagData::SetDefaults()
{
    for (const auto& item : m_items) item->SetDefaults();
}

std::size_t CDiagData::GetStoredSize() const
{
    std::size_t size = 1;
    for (const auto& item : m_items) size += item->GetStoredSize();
    return size;
}

std::uint16_t CDiagData::ReadBody(std::istream& in)
{
    // Every item's record has a size of its own: one the item refuses is set aside alone
    // and the next is read from where it begins, so that a damaged reading does not cost
    // the counts beside it.
    m_setAside.clear();
    bool cut = false;
    for (const auto& item : m_items) {
        const std::size_t size = item->GetStoredSize();
        std::string bytes(size, '\0');
        if (!cut) {
            in.read(bytes.data(), static_cast<std::streamsize>(size));
            cut = static_cast<std::size_t>(in.gcount()) != size;
        }
        if (cut) {
            item->SetDefaults();
            m_setAside.push_back(CStr(LoadFormat(kCutShortId) % item->GetStoredName()));
            continue;
        }
        std::istringstream record(bytes);
        if (item->Read(record) == 0) {
            m_setAside.push_back(item->GetRefusalText());
            continue;
        }
        const CStr leftOut = item->GetLeftOutText();
        if (!leftOut.IsEmpty()) m_setAside.push_back(leftOut);
    }
    return 1;
}

void CDiagData::LoadAndSaveAtStart()
{
    OpenNoRead();
    if (!IsOpen()) {
        // The items show what they hold in memory, the pump service's days too.
        SetDefaults();
        // A file that is no data file is said by the question alone: its directory that does
        // not match its block is no file error of its own besides.
        if (!ReplaceUnreadableFile()) ShowBindErrors();
        return;
    }
    // Blocks whose directory entry does not match them (a wrong place or length) are said
    // by one question when any besides the diagnostics' own is among them, each part that
    // reads its block at the start would otherwise say so in a box of its own; and when the
    // file holds the unit's other records, which No must leave unstored too.
    CSubsetFile* bound = GetFile();
    const std::vector<std::uint16_t> damaged = DamagedBlocksAtStart(bound);
    const auto othersRecord = [](std::uint16_t id) {
        return id != kBlockId && id != CFAttrSubset::kBlockId && id != CDirectory::kBlockId;
    };
    const std::set<std::uint16_t> held = bound ? bound->GetBlockIds() : std::set<std::uint16_t>();
    if (std::any_of(damaged.begin(), damaged.end(), [](std::uint16_t id) { return id != kBlockId; }) ||
        (!damaged.empty() && std::any_of(held.begin(), held.end(), othersRecord))) {
        AskAboutDamagedBlocks(*bound, damaged);
        return;
    }
    // Bound, though the binding may have met a block of the file's own (its list entry)
    // that it could not read: said as any binding says it.
    ShowBindErrors();
    // One read, its file errors gathered: a block that does not match the file's directory
    // is said once, in the question below, not as a file error of its own besides.
    CFileErrorGathering errors;
    const bool read = Load(CFileSpec(), 3) != 0;
    errors.End();
    CSubsetFile* file = GetFile();
    const bool stored = file && file->GetBlockIds().count(kBlockId) != 0;
    if (!errors.IsEmpty() && !(stored && errors.AllAbout(kBlockId))) errors.ShowFirst();
    if (stored && (!read || !m_setAside.empty())) {
        const CStr path = file->GetFileSpec().GetFullPath();
        CStr lines;
        for (const CStr& line : m_setAside) lines += line + CStr(u"\n");
        const CStr question = read ? CStr(LoadFormat(kPartDamagedQuestionId) % path % lines)
                                   : CStr(LoadFormat(kAllDamagedQuestionId) % path);
        if (AskYesNoDefaultNo(question) != CLogMessage::Yes) {
            // Left as it is: the items work in memory, and no later save writes over it.
            MarkNotOpen();
            return;
        }
        // Agreed: what the items kept out of use goes with the rest of what was set aside.
        for (const auto& item : m_items) item->DropLeftOut();
        // A block that does not match its entry is stored anew, elsewhere: the entry's place
        // and length may name bytes of other blocks, which must not be written or freed.
        if (!damaged.empty() && !file->DropBlocks(damaged)) {
            ShowFileError(file->GetLastError() != 0 ? file->GetLastError() : NSubsetFile::kErrorAccess,
                          file->GetFileSpec());
            MarkNotOpen();
            return;
        }
    }
    if (Save(CFileSpec()) == 0) MarkNotOpen();
}

void CDiagData::SaveAtStartReadingNothing()
{
    m_readsAtStart = false;
    OpenNoRead();
    CSubsetFile* bound = IsOpen() ? GetFile() : nullptr;
    const std::vector<std::uint16_t> damaged = DamagedBlocksAtStart(bound);
    if (!damaged.empty()) {
        AskAboutDamagedBlocks(*bound, damaged);
        return;
    }
    ShowBindErrors();
    SetDefaults();
    if (IsOpen() && Save(CFileSpec()) == 0) MarkNotOpen();
}

std::vector<std::uint16_t> CDiagData::DamagedBlocksAtStart(CSubsetFile* bound)
{
    if (!bound) return {};
    // A start asks anew: what an earlier start's answer kept as it is is written again unless
    // this start's answer keeps it so once more.
    if (CFileManager* manager = GetFileManager()) manager->ForgetKeptAsItIs(bound->GetFileSpec());
    m_refused.clear();
    std::vector<std::uint16_t> damaged = bound->GetMismatchedBlocks();
    const std::set<std::uint16_t> held = bound->GetBlockIds();
    for (const auto& [block, check] : m_recordChecks) {
        if (held.count(block) == 0 || std::find(damaged.begin(), damaged.end(), block) != damaged.end()) continue;
        // Read as the part will read it, its refusal gathered here, not shown.
        CStoredRecordCheck record(block, check);
        CFileErrorGathering quiet;
        if (bound->LoadItem(record)) continue;
        damaged.push_back(block);
        m_refused.insert(block);
    }
    return damaged;
}

CStr CDiagData::PartName(std::uint16_t block) const
{
    if (block == kBlockId) return CStr(kDiagnosticsPartId);
    if (block == CFAttrSubset::kBlockId) return CStr(kListEntryPartId);
    const auto named = m_partNames.find(block);
    return named != m_partNames.end() ? named->second : CStr(m_otherRecordPartId);
}

void CDiagData::AskAboutDamagedBlocks(CSubsetFile& file, const std::vector<std::uint16_t>& damaged)
{
    const std::set<std::uint16_t> said(damaged.begin(), damaged.end());
    // What the binding met in a block the question names (the file's list entry) is said
    // there; anything else it met is said as any binding says it.
    const auto& met = bindErrors.GetErrors();
    if (!std::all_of(met.begin(), met.end(), [&said](const auto& error) { return said.count(error.block) != 0; }))
        ShowBindErrors();
    // The diagnostics keep what their own block holds when that is sound and the start reads
    // it; what its read set aside is named in the same question.
    m_setAside.clear();
    bool read = false;
    if (m_readsAtStart && said.count(kBlockId) == 0) {
        CFileErrorGathering quiet;
        read = Load(CFileSpec(), 3) != 0;
    }
    if (!read) SetDefaults();
    std::vector<std::uint16_t> named = damaged;
    if (m_readsAtStart && !read && said.count(kBlockId) == 0 && file.GetBlockIds().count(kBlockId) != 0)
        named.push_back(kBlockId);
    // Records named alike (two of the windows') are named once.
    std::vector<CStr> names;
    for (const std::uint16_t block : named)
        if (std::find(names.begin(), names.end(), PartName(block)) == names.end()) names.push_back(PartName(block));
    CStr lines;
    for (const CStr& name : names) lines += name + CStr(u"\n");
    for (const CStr& line : m_setAside) lines += line + CStr(u"\n");

    const CFileSpec spec = file.GetFileSpec();
    CFileManager* manager = GetFileManager();
    const unsigned questionId = m_refused.empty() ? m_blocksDamagedQuestionId : kBlocksDamagedOrRefusedQuestionId;
    const CStr question(LoadFormat(questionId) % spec.GetFullPath() % lines);
    if (AskYesNoDefaultNo(question) != CLogMessage::Yes) {
        // Kept byte for byte: the diagnostics work in memory, and every other record of the
        // unit reads what is sound and stores nothing until a start answered Yes.
        if (manager) manager->NoteKeptAsItIs(spec, said);
        MarkNotOpen();
        return;
    }
    for (const auto& item : m_items) item->DropLeftOut();
    if (!file.DropBlocks(damaged)) {
        ShowFileError(file.GetLastError() != 0 ? file.GetLastError() : NSubsetFile::kErrorAccess, spec);
        MarkNotOpen();
        return;
    }
    if (Save(CFileSpec()) == 0) MarkNotOpen();
}

bool CDiagData::ReplaceUnreadableFile()
{
    // Only a file that is there but is no data file this program reads (empty, cut short
    // in its header or directory, other bytes): one that is missing is made by the
    // binding, one in use or read-only is another matter.
    const CFileSpec spec = GetFileSpec();
    if (!NSubsetFile::IsUnreadableFile(GetBindError()) || spec.IsEmpty() || !spec.Exists()) return false;
    // The unit's other records bind the file after the diagnostics, at this start and later:
    // the question says for them too what is damaged and what No keeps.
    if (CFileManager* manager = GetFileManager()) manager->NoteAskedAboutUnreadable(spec);
    const CStr question(LoadFormat(kFileUnreadableQuestionId) % spec.GetFullPath());
    if (AskYesNoDefaultNo(question) != CLogMessage::Yes) return true;
    if (!spec.Delete() || OpenOwnFileAnew(kCodeMode) == 0) {
        ShowFileError(GetBindError() != 0 ? GetBindError() : NSubsetFile::kErrorAccess, spec);
        return true;
    }
    if (Save(CFileSpec()) == 0) MarkNotOpen();
    return true;
}

std::uint16_t CDiagData::WriteBody(std::ostream& out) const
{
    for (const auto& item : m_items) item->Write(out);
    return StreamOk(out);
}

CStr CDiagData::GetPageCaption(int /*index*/) { return CStr(); }

std::vector<SDiagRect> LayoutDiagCards(const CDiagData& data, int width)
{
    constexpr int kGap = 15;
    std::vector<SDiagRect> cards;
    int right = 0;
    int top = kGap;
    int bottom = 0;
    int rowHeight = 0;
    for (int i = 0; i < data.GetItemCount(); ++i) {
        const int w = data.GetItemWidth(i);
        // The gap is not counted: a card may touch the right edge.
        if (width < right + w) {
            rowHeight = 0;
            top = bottom + kGap;
            right = 0;
        }
        rowHeight = std::max(rowHeight, data.GetItemHeight(i));
        const SDiagRect card{right + kGap, top, right + kGap + w, top + rowHeight};
        cards.push_back(card);
        right = card.right;
        bottom = card.bottom;
    }
    return cards;
}
