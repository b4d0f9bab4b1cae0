#include "reports/output/gui/dest/CopiesSpinField.h"

#include <QObject>

#include "platform/gui/UpDownControl.h"
#include "ui/fields/FieldOwner.h"

CCopiesSpinField::CCopiesSpinField(int editId, int upDownId, std::uint16_t* copies, std::uint16_t minimum,
                                   std::uint16_t maximum)
    : CVXNumericEditField<std::uint16_t>(editId, copies, 2, 0), m_upDownId(upDownId), m_minimum(minimum),
      m_maximum(maximum)
{
    SetRange(minimum, maximum);
}

CCopiesSpinField::~CCopiesSpinField()
{
    QObject::disconnect(m_stepped);
}

bool CCopiesSpinField::Attach(IFieldOwner* owner)
{
    const bool attached = CVXNumericEditField<std::uint16_t>::Attach(owner);
    if (attached && !m_upDown && m_owner) {
        m_upDown = qobject_cast<platform::UpDownControl*>(m_owner->GetDlgItem(m_upDownId));
        if (m_upDown) {
            m_upDown->SetRange(m_minimum, m_maximum);
            m_upDown->SetBuddy(GetWindow());
            m_upDown->SetPos(GetValue());
            m_upDown->setEnabled(IsEnabled());
            m_stepped = QObject::connect(m_upDown, &platform::UpDownControl::positionChanged, m_upDown,
                             [this](int position) { OnStepped(position); });
        }
    }
    return attached;
}

void CCopiesSpinField::Load()
{
    CVXNumericEditField<std::uint16_t>::Load();
    if (m_upDown)
        m_upDown->SetPos(GetValue());
}

void CCopiesSpinField::Enable(bool enable)
{
    CVXNumericEditField<std::uint16_t>::Enable(enable);
    if (m_upDown)
        m_upDown->setEnabled(enable);
}

std::vector<QWidget*> CCopiesSpinField::GetControls() const
{
    std::vector<QWidget*> controls = CVXNumericEditField<std::uint16_t>::GetControls();
    if (m_upDown)
        controls.push_back(m_upDown);
    return controls;
}

void CCopiesSpinField::OnStepped(int position)
{
    if (position >= m_minimum && position <= m_maximum)
        SetValue(static_cast<std::uint16_t>(position));
}
