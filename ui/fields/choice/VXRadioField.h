#pragma once
// CVXRadioField: a group of radio buttons with consecutive control ids bound to one
// integer or enumeration member, the index of the selected button (0 for the first
// id). The group has no window of its own: its buttons (CVXRadioButton) are made at
// attach, one per id that names a dialog control. Enable and show requests made
// before attach are held and applied then. Like the check box, the group enables
// and disables dependent fields by conditions on its value.

#include <memory>
#include <utility>
#include <vector>

#include "ui/fields/FieldData.h"
#include "ui/fields/choice/EnableIf.h"
#include "ui/fields/choice/VXButtonField.h"

class CVXRadioField;

// One button of a group; a click raises the group's event, then its own.
class CVXRadioButton : public CVXButtonField {
public:
    CVXRadioButton(int controlId, CVXRadioField* group) : CVXButtonField(controlId), m_group(group) {}
    void OnClicked() override;
    CVXRadioField* GetGroup() const { return m_group; }

private:
    CVXRadioField* m_group;
};

class CVXRadioField : public CVXField {
public:
    // Enabled while the group's stored index is (whenSelected) or is not index.
    struct SEnableWhenChecked : NVXActionField::SEnableIf {
        SEnableWhenChecked(std::shared_ptr<CVXFieldData> data, int index, bool whenSelected)
            : data(std::move(data)), index(index), whenSelected(whenSelected) {}
        int Evaluate() override;

        std::shared_ptr<CVXFieldData> data;
        int index;
        bool whenSelected;
    };

    // A stored index outside 0 .. lastId - firstId becomes 0.
    template <class T>
    CVXRadioField(int firstId, int lastId, T* member)
        : CVXField(firstId), m_firstId(firstId), m_lastId(lastId), m_data(std::make_shared<CTypedFieldData<T>>(member)) {
        Init();
    }
    ~CVXRadioField() override;

    bool Attach(IFieldOwner* owner) override;
    // Updates the dependents, then checks the button of the stored index only.
    void Load() override;
    // Writes the index of the first checked, enabled button; nothing when none is.
    bool Commit() override;

    void Enable(bool enable = true) override;
    void Show(bool show = true) override;
    bool IsEnabled() const override;
    bool IsVisible() const override;
    bool HasFocus() const override;
    // The button of the stored index; where the group has none for it (an index it shows no
    // button for), its first enabled, shown button.
    void SetFocus() override;
    void SetText(const CStr& text) override;
    CStr GetText() override;
    std::vector<QWidget*> GetControls() const override;
    QWidget* GetWindow() const override;
    platform::ControlAdapter* GetControl() const override;
    // The focus moving to another button of the group stays in the field.
    void OnKillFocus(QWidget* gaining) override;

    void EnableButton(int controlId, bool enable);
    void ShowButton(int controlId, bool show);
    // The label captionId is the caption of the button controlId (a button without text of
    // its own): the label's letter chooses the button as a click does.
    void SetButtonCaption(int controlId, int captionId);

    // The group makes and keeps the condition (index = controlId - firstId).
    void EnableWhenSelected(CVXField* field, int controlId);
    void DisableWhenSelected(CVXField* field, int controlId);
    // The caller keeps the condition; the group ignores the dependent once it has expired.
    void AddEnableIf(CVXField* field, const std::shared_ptr<NVXActionField::SEnableIf>& condition);

    // Per dependent field: any "enable" wins; else a "disable" reloads and disables it.
    void UpdateDependents();

    // A click on the button clickedId: reload; when it chose another button, store its index
    // and raise kind 1 with the first id (the button then raises its own). Choosing the chosen
    // one is no choice: nothing is committed and nobody hears of it, so the document stays
    // unmodified.
    void OnButtonClicked(int clickedId);

    int GetFirstId() const { return m_firstId; }
    int GetLastId() const { return m_lastId; }
    // The stored index.
    int GetSelectedIndex() const { return m_data->Get(); }
    const std::shared_ptr<CVXFieldData>& GetData() const { return m_data; }
    const std::vector<CVXRadioButton*>& GetButtons() const { return m_buttons; }

private:
    struct PendingState {
        bool enabled = true;
        bool visible = true;
        int id = 0;
    };
    struct Dependent {
        CVXField* field;
        std::weak_ptr<NVXActionField::SEnableIf> condition;
    };

    void Init();
    void ResetIndexOutOfRange();
    CVXRadioButton* ButtonWithId(int controlId) const;
    // The index of the first button checked and enabled; -1 when none is.
    int CheckedIndex() const;
    void AddWhenSelected(CVXField* field, int controlId, bool whenSelected);
    // The captions given so far linked to their buttons, once the group is attached.
    void ApplyCaptions();

    std::vector<CVXRadioButton*> m_buttons;  // owned
    std::vector<PendingState> m_pendingStates;
    std::vector<std::pair<int, int>> m_captions;  // button id, caption label id
    std::vector<Dependent> m_dependents;
    std::vector<std::shared_ptr<NVXActionField::SEnableIf>> m_conditions;
    int m_firstId;
    int m_lastId;
    std::shared_ptr<CVXFieldData> m_data;
};
