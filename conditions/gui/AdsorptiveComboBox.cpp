#include "conditions/gui/AdsorptiveComboBox.h"

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "storage/gui/combos/SharedAdsorptiveList.h"

namespace {
// The adsorptive file is opened for reading only.
constexpr int kAdsorptiveOpenMode = 3;
}  // namespace

CAdsorptiveComboBox::CAdsorptiveComboBox(int controlId, const CStr& currentDescription)
    : CVXComboBoxField(controlId)
{
    for (const SAdsorptiveFileEntry& entry : GetSharedAdsorptiveList())
        m_entries.push_back({entry.file, entry.description});
    // Filling raises no selection events.
    const bool events = AreListEventsEnabled();
    EnableListEvents(false);
    int selection = -1;
    if (!currentDescription.IsEmpty())
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].description == currentDescription)
                selection = static_cast<int>(i);  // the last match wins
    if (selection < 0)
        AddItemData(currentDescription, static_cast<std::uint32_t>(kDefaultItem), true);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // A file without a description (or one its folder's cache does not hold) is shown
        // by its name rather than as a blank item.
        const SEntry& entry = m_entries[i];
        const CStr& text = entry.description.IsEmpty() ? entry.file.GetFileName() : entry.description;
        AddItemData(text, static_cast<std::uint32_t>(i), static_cast<int>(i) == selection);
    }
    EnableListEvents(events);
}

CAdsorptiveComboBox::~CAdsorptiveComboBox() = default;

int CAdsorptiveComboBox::GetItemIndexData(int index) const
{
    return static_cast<int>(GetItemData(index));
}

CGasAdsAdsorptiveData* CAdsorptiveComboBox::GetSelectedAdsorptive()
{
    const int selected = GetSelectedIndex();
    m_rememberedSelection = selected;
    if (selected < 0)
        return nullptr;
    const int data = GetItemIndexData(selected);
    if (data < 0 || data >= static_cast<int>(m_entries.size()))
        return nullptr;
    // The same item again: the file is not read twice.
    if (m_opened && m_openedEntry == data)
        return m_opened.get();
    m_opened.reset();
    m_openedEntry = -1;
    Hub* hub = GetLookupHub(nullptr);
    if (!hub)
        return nullptr;
    // The file's own record is wanted, never a library adsorptive in its place.
    const CAdsorptiveLibraryGuard noLookup;
    auto opened = std::make_unique<CGasAdsAdsorptiveData>(hub, m_entries[static_cast<std::size_t>(data)].file,
                                                          kAdsorptiveOpenMode, kAdsorptiveFileBlockId,
                                                          CStr(kDefaultAdsorptiveName));
    // A file without a readable record has nothing to copy.
    if (!opened->IsOpen() || !opened->HasReadRecord())
        return nullptr;
    m_opened = std::move(opened);
    m_openedEntry = data;
    return m_opened.get();
}
