/*
 * Holds the overlay file entries with their companion texts, lets an installed selector edit the
 * files, and stores the record. Editing works on a separate selection and touches the list only
 * after acceptance. Reading picks a layout by version and goes through a copy, while writing uses
 * the current layout alone.
 */
#include "reports/model/overlay/OverlayList.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/data/ReadWholeOrNothing.h"
#include "core/hooks/HookSlot.h"
#include "core/io/BinaryIO.h"

namespace {

// Old records kept their texts in fixed 80-byte ANSI fields.
constexpr int kAnsiFieldBytes = 80;

// How one stored version lays out its body: the number of entries, which texts are fixed ANSI
// fields, and whether companions are present at all.
struct SBodyLayout {
    int entries;
    bool ansiFiles;
    bool ansiCompanions;
    bool readsCompanions;
};

SBodyLayout LayoutOfVersion(std::uint8_t version)
{
    switch (version) {
    case 1:
        return {3, true, false, false};
    case 2:
        return {8, true, false, false};
    case 3:
        return {8, true, true, true};
    case 4:
        return {8, false, false, true};
    default:
        return {OverlayList::kMaxOverlays, false, false, true};
    }
}

CStr ReadText(std::istream& in, bool ansi)
{
    CStr text;
    if (ansi)
        text.ReadAnsi(in, kAnsiFieldBytes);
    else
        text.Read(in);
    return text;
}

}  // namespace

void SetOverlaySelectorRunner(OverlaySelectorRunner runner)
{
    HookSlot<OverlaySelectorRunner, SOverlaySelectorRunnerTag>() = std::move(runner);
}

bool IsOverlaySelectorRunnerInstalled()
{
    return static_cast<bool>(HookSlot<OverlaySelectorRunner, SOverlaySelectorRunnerTag>());
}

OverlayList::OverlayList() : m_title(kTitleText) {}

bool OverlayList::IsEmpty() const
{
    for (const CStr& file : m_files) {
        if (!file.IsEmpty())
            return false;
    }
    return true;
}

void OverlayList::SetSelectorMode(std::int32_t mode, std::int32_t flags)
{
    m_selectorMode = mode;
    // The bit is added to whatever the caller passes: 7 becomes 15, and 15 stays 15.
    m_selectorFlags = flags | 8;
}

std::vector<CStr> OverlayList::GetFiles() const
{
    std::vector<CStr> files;
    for (const CStr& file : m_files) {
        if (!file.IsEmpty())
            files.push_back(file);
    }
    return files;
}

bool OverlayList::EditOverlays()
{
    const OverlaySelectorRunner& runner = HookSlot<OverlaySelectorRunner, SOverlaySelectorRunnerTag>();
    if (!runner)
        return false;
    SOverlaySelection selection;
    selection.title = m_title;
    // Empty slots are left out, so an accepted selection is packed from entry 0 and gaps in the
    // old list disappear.
    selection.files = GetFiles();
    selection.mode = m_selectorMode;
    selection.flags = m_selectorFlags;
    selection.maximumCount = kMaxOverlays;
    if (!runner(selection))
        return false;

    // Clears companions along with files, as the old texts would otherwise sit beside newly chosen
    // files. It also empties the slots a shorter selection does not fill.
    SetDefaults();
    // The selector should keep to the maximum; whatever lies beyond it is dropped.
    for (std::size_t index = 0; index < selection.files.size() && index < m_files.size(); ++index)
        m_files[index] = selection.files[index];
    return true;
}

void OverlayList::SetDefaults()
{
    for (CStr& file : m_files)
        file.Empty();
    for (CStr& text : m_companions)
        text.Empty();
}

std::uint16_t OverlayList::Read(std::istream& in)
{
    // The qualified call runs the base class's reading on the copy; a plain copy.Read would come
    // back into this override without end.
    return ReadWholeOrNothing<EFailedRead::ResetIfRefused>(
        *this, in, [](OverlayList& copy, std::istream& s) { return copy.CDataContainer::Read(s); });
}

std::size_t OverlayList::GetStoredSize() const
{
    // Starts at 1 for the version byte, which WriteBody itself does not write.
    std::size_t size = 1;
    for (int index = 0; index < kMaxOverlays; ++index)
        size += static_cast<std::size_t>(m_files[index].GetStreamSize() + m_companions[index].GetStreamSize());
    return size;
}

std::uint16_t OverlayList::ReadBody(std::istream& in)
{
    const SBodyLayout layout = LayoutOfVersion(GetVersionMember());
    for (int index = 0; index < layout.entries; ++index) {
        m_files[index] = ReadText(in, layout.ansiFiles);
        // Versions 1 and 2 stored no companions, so the text is emptied to keep an old one from
        // staying beside a newly read file.
        if (layout.readsCompanions)
            m_companions[index] = ReadText(in, layout.ansiCompanions);
        else
            m_companions[index].Empty();
        if (in.fail())
            return 0;
    }
    return 1;
}

std::uint16_t OverlayList::WriteBody(std::ostream& out) const
{
    // Every slot is written, empty ones included, because a version-5 read expects all 25 pairs,
    // file before companion.
    for (int index = 0; index < kMaxOverlays && out.good(); ++index) {
        m_files[index].Write(out);
        m_companions[index].Write(out);
    }
    return StreamOk(out);
}
