#pragma once
// AdsParamEditor: edits an adsorptive-parameter table as eight rows of an adsorptive
// choice and one or two numbers. Values are written into the table as soon as a field
// commits; a name is taken only when no other row holds it. The blank item of a combo,
// like no selection, frees its row. An editor opened from a report editor (its owner)
// makes the owner recompute its results when a first value or a revert changes them.
//
// The derived editors (BJH, Dubinin) choose the unit lists and take the undo snapshot.

#include <array>

#include "storage/gui/editors/VXIEditor.h"

class AdsParameters;
class CGasMnemonicComboBox;
class CUnitsTypeList;
struct zEvent;
template <class T>
class CVXNumericEditField;

class AdsParamEditor : public CVXIEditor {
public:
    static constexpr int kRows = 8;
    static constexpr int kFirstNameControl = 11070;
    static constexpr int kFirstValueControl = 11110;
    static constexpr int kFirstSecondValueControl = 11120;
    static constexpr unsigned int kNameInUseMessage = 5052;

    ~AdsParamEditor() override;

    // Column 0 sets the range of the eight first-value fields, column 1 that of the
    // second-value fields (nothing without them).
    void SetRange(int column, double minimum, double maximum);
    // A first value was committed: the owner recomputes. 0.
    int OnValueChanged(zEvent* event);
    // A row's choice changed. 0.
    int OnNameChanged(zEvent* event);
    // Reloads every field and selects each row's name.
    void LoadFields() override;
    // The framework's revert, then the owner recomputes.
    void RevertChanges() override;

    AdsParameters& GetTable() const { return m_table; }
    // The editor that opened this one; the editor itself without one.
    CVXIEditor* GetOwnerEditor() const { return m_owner; }
    CGasMnemonicComboBox* GetNameCombo(int row) const;

    // The text of the blank item: two blanks.
    static const CStr& BlankItem();

protected:
    AdsParamEditor(unsigned int templateId, Hub* hub, const CFileSpec& file, AdsParameters& table,
                   CVXViewFrame* frame, CVXIEditor* owner, const CUnitsTypeList& firstUnits,
                   const CUnitsTypeList& secondUnits);

private:
    void SelectNames();
    void NotifyOwner();

    AdsParameters& m_table;
    CVXIEditor* m_owner;
    std::array<CGasMnemonicComboBox*, kRows> m_names{};
    std::array<CVXNumericEditField<double>*, kRows> m_firstValues{};
    std::array<CVXNumericEditField<double>*, kRows> m_secondValues{};
};
