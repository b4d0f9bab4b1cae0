#pragma once
// CNoviceAdsDataSubEditor: the short form of an adsorptive inside another view (the simple
// sample editor): one combo of the adsorptive library's files that shows the adsorptive's
// description. Choosing a file loads it into the adsorptive; the view then shows the new
// values and is marked modified. A change check, when set, decides whether a loaded file
// stands (the sample's editor asks before points the user imported or typed are recomputed).

#include <functional>
#include <utility>

#include "core/text/Str.h"
#include "ui/views/SubEditor.h"

class CAdsorptiveDataSubset;
class CFileSelectComboField;
struct zEvent;

class CNoviceAdsDataSubEditor : public CSubEditor {
public:
    // The fields whose update mask this one shares follow the lock mask of an item editor.
    static constexpr unsigned short kUpdateMask = 3;

    // Registers with the view (which owns it and the combo) and attaches the combo.
    CNoviceAdsDataSubEditor(CVXBaseView* owner, CAdsorptiveDataSubset& subset, int controlId);
    ~CNoviceAdsDataSubEditor() override;

    int OnNoviceFileSelected(zEvent* event);
    void Reload() override;

    // Called once a file is in the record: true lets it stand; false after it called
    // restore, which puts the record back as it was.
    using ChangeCheck = std::function<bool(const std::function<void()>& restore)>;
    void SetChangeCheck(ChangeCheck check) { m_changeCheck = std::move(check); }

    CFileSelectComboField* GetCombo() const { return m_combo; }

private:
    CAdsorptiveDataSubset& m_subset;
    CFileSelectComboField* m_combo = nullptr;
    ChangeCheck m_changeCheck;
    // The adsorptive's name the combo last showed: the combo writes the chosen file's name
    // into the record before it tells of the choice.
    CStr m_heldName;
};

// The sub-editor on the view's control; the view owns it.
CNoviceAdsDataSubEditor* NewNoviceAdsDataSubEditor(CAdsorptiveDataSubset& subset, CVXBaseView* owner, int controlId);
