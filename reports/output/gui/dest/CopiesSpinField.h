#pragma once
// The copies field of a destination: an edit control of whole numbers in a range,
// stepped by the up-down control beside it. The edit refuses a number outside the range;
// the arrows step within it and write the number at once.

#include <cstdint>

#include <QMetaObject>
#include <QPointer>

#include "platform/gui/UpDownControl.h"
#include "ui/fields/edit/VXNumericEditField.h"

class CCopiesSpinField : public CVXNumericEditField<std::uint16_t> {
public:
    CCopiesSpinField(int editId, int upDownId, std::uint16_t* copies, std::uint16_t minimum, std::uint16_t maximum);
    ~CCopiesSpinField() override;

    // Takes the edit control, then the up-down control beside it.
    bool Attach(IFieldOwner* owner) override;
    void Load() override;
    void Enable(bool enable = true) override;
    std::vector<QWidget*> GetControls() const override;

    platform::UpDownControl* GetUpDown() const { return m_upDown; }
    int GetUpDownId() const { return m_upDownId; }

private:
    void OnStepped(int position);

    int m_upDownId;
    std::uint16_t m_minimum;
    std::uint16_t m_maximum;
    QPointer<platform::UpDownControl> m_upDown;
    QMetaObject::Connection m_stepped;
};
