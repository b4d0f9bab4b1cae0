#pragma once
// CWizardFrameBase: an instrument window whose client area shows one of several named
// views, chosen in the combo box of its header. Keys equal the views' positions.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"

class CWizardHeaderViewBase;

struct SWizardViewEntry {
    std::int32_t key = 0;
    CStr caption;
    std::uint8_t focusFlag = 1;
};

class CWizardFrameBase : public CInstrumentSystemFrame {
public:
    explicit CWizardFrameBase(CInstrumentControllerBase* controller);
    ~CWizardFrameBase() override;

    using CVXViewFrame::AddView;
    // False when an entry has the key already.
    bool AddView(const CStr& caption, int key, std::uint8_t focusFlag);
    void SelectView(int key);
    // The caption of the entry; entry 0's outside the entries.
    const CStr& GetViewCaption(int index) const;
    int GetViewCount() const { return static_cast<int>(viewEntries.size()); }
    int GetViewKey(int index) const { return viewEntries.at(static_cast<std::size_t>(index)).key; }
    int GetCurrentKey() const { return currentKey; }

    int GetPreferredClientHeight() const override { return 0; }
    int GetPreferredClientWidth() const override { return 0; }
    virtual void CreateHeader() = 0;
    // The view of the key; none in the base.
    virtual CVXFrameInterface* CreateView(int key);

    CWizardHeaderViewBase* GetHeader() const { return m_header; }
    // Owned from here on.
    void SetHeader(CWizardHeaderViewBase* header);

private:
    int currentKey = 0;
    std::vector<SWizardViewEntry> viewEntries;
    CWizardHeaderViewBase* m_header = nullptr;
};
