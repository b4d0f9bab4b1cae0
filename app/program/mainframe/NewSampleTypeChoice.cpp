/*
 * Builds a button dialog from a caller's list of type groups and records which one was clicked. A
 * button's control id is the first button's id plus its list index; InitFields lays the buttons
 * out by that rule and OnChoice reverses it, so the list must not change in between.
 */
#include "app/program/mainframe/NewSampleTypeChoice.h"

#include <QDialog>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "resources/ResourceModule.h"
#include "resources/StyleFlags.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"

CNewSampleTypeChoice::SGroupButton CNewSampleTypeChoice::GetGroupButton(std::uint16_t group)
{
    switch (group) {
    case 300: return {201, 3104};
    case 501: return {202, 3105};
    case 625: return {210, 3106};
    case 901: return {219, 3107};
    // Both ids stay 0, so a group missing from this table still gets a button, but with an empty
    // caption.
    default: return {};
    }
}

CNewSampleTypeChoice::CNewSampleTypeChoice(bool titled, const std::vector<std::uint16_t>* candidates,
                                           QWidget* parent)
    : CVXFormDialog(parent, kTemplateId), m_candidates(candidates), m_titled(titled)
{
    if (m_titled)
        SetTitle(CStr(res::LoadString(kFileTitle)));
}

bool CNewSampleTypeChoice::InitFields()
{
    QDialog* dialog = GetDialog();
    // A null list counts as empty, and candidates after the fourth get no button.
    const int count = m_candidates ? std::min<int>(static_cast<int>(m_candidates->size()), kButtonCount) : 0;
    const QFont font(QStringLiteral("MS Shell Dlg 2"), 12);
    using namespace res::style;
    for (int i = 0; i < count; ++i) {
        const SGroupButton look = GetGroupButton((*m_candidates)[static_cast<std::size_t>(i)]);
        const int id = kFirstButton + i;
        auto* button = AddField(
            std::make_unique<CVXButtonField>(this, id, look.pictureId, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_LEFT));
        if (!button)
            continue;
        button->SetText(look.captionId ? CStr(res::LoadString(look.captionId)) : CStr());
        button->AddClickHandler(this, &CNewSampleTypeChoice::OnChoice, static_cast<std::uint32_t>(id));
        if (QWidget* control = GetDlgItem(id))
            control->setFont(font);
    }
    for (int i = count; i < kButtonCount; ++i) {
        if (QWidget* control = GetDlgItem(kFirstButton + i))
            control->hide();
    }
    if (dialog && count != kButtonCount) {
        // Keeps the slot height of the four-button layout.
        const int clientHeight = dialog->height();
        // With height 204 and two candidates, a slot is (204 - 4) / 4 = 50 and the new height is 4
        // + 2 * 50 = 104.
        const int slot = (clientHeight - 4) / kButtonCount;
        dialog->resize(dialog->width(), 4 + count * slot);
    }
    return CVXFormDialog::InitFields();
}

int CNewSampleTypeChoice::OnChoice(zEvent* event)
{
    // Id 102 gives index 2. A null event gives -100, which fails the range test: the choice stays
    // unchanged, yet the dialog still ends with OK.
    const int index = static_cast<int>(event ? event->id : 0) - kFirstButton;
    if (m_candidates && index >= 0 && index < static_cast<int>(m_candidates->size()))
        m_chosen = (*m_candidates)[static_cast<std::size_t>(index)];
    OnOK();
    return 1;
}
