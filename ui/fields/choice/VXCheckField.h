#pragma once
// CVXCheckField: a check box bound to an integer or bool member (0 unchecked, 1
// checked), which may enable and disable other fields of its form: each dependent
// has a condition evaluated whenever the box's value is loaded, set or clicked, or
// the box is enabled again.

#include <memory>
#include <vector>

#include "ui/fields/FieldData.h"
#include "ui/fields/choice/EnableIf.h"
#include "ui/fields/choice/VXButtonField.h"

class CVXCheckField : public CVXButtonField {
public:
    // Enabled while the box's stored value is (whenChecked) or is not checked.
    struct SEnableWhenChecked : NVXActionField::SEnableIf {
        SEnableWhenChecked(std::shared_ptr<CVXFieldData> data, bool whenChecked)
            : data(std::move(data)), whenChecked(whenChecked) {}
        int Evaluate() override;

        std::shared_ptr<CVXFieldData> data;
        bool whenChecked;
    };

    template <class T>
    CVXCheckField(int controlId, T* member)
        : CVXButtonField(controlId), m_data(std::make_shared<CTypedFieldData<T>>(member)) {}

    bool Attach(IFieldOwner* owner) override;
    void Load() override;
    bool Commit() override;
    void Enable(bool enable = true) override;
    // Also disables the dependents added with disableWithBox.
    void Disable() override;

    bool IsChecked() const;
    void SetCheck(bool checked);

    // Commits the new state, updates the dependents, raises kind 1.
    void OnClicked() override;

    // The box makes and keeps the condition.
    void EnableWhenChecked(CVXField* field, bool disableWithBox = false);
    void EnableWhenUnchecked(CVXField* field, bool disableWithBox = false);
    // The caller keeps the condition; the box ignores the dependent once it has expired.
    void AddEnableIf(CVXField* field, const std::shared_ptr<NVXActionField::SEnableIf>& condition,
                     bool disableWithBox = false);

    // Re-evaluates every dependent while the box is enabled.
    void UpdateDependents();

    const std::shared_ptr<CVXFieldData>& GetData() const { return m_data; }

private:
    struct Dependent {
        CVXField* field;
        std::weak_ptr<NVXActionField::SEnableIf> condition;
        bool disableWithBox;
    };

    // The stored value as 0 or 1.
    void NormaliseData();
    void AddWhenChecked(CVXField* field, bool whenChecked, bool disableWithBox);

    std::shared_ptr<CVXFieldData> m_data;
    std::vector<Dependent> m_dependents;
    std::vector<std::shared_ptr<NVXActionField::SEnableIf>> m_conditions;
};
