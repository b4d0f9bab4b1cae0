#include "ui/fields/lists/VXFancyListCtrl.h"

#include <QColor>
#include <map>
#include <string>

#include "platform/gui/MessageBus.h"
#include "ui/fields/lists/VXFancyListField.h"

namespace {

// Class names are found without regard to the case of ASCII letters, as window classes are.
std::u16string ClassKey(const CStr& className) {
    std::u16string key = className.Text();
    for (char16_t& c : key)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return key;
}

// The live controls by the class name of their message window. Never destroyed: a control
// held by a static may go after the other statics at exit.
std::map<std::u16string, CVXFancyListCtrl*>& ControlsByClass() {
    static auto* controls = new std::map<std::u16string, CVXFancyListCtrl*>;
    return *controls;
}

CStr NextClassName() {
    static int count = 0;
    return CStr::FromUtf8("CVXFancyListCtrl" + std::to_string(++count));
}

}  // namespace

CVXFancyListCtrl::CVXFancyListCtrl(CVXBaseView* owner, int controlId)
    : CSubEditor(owner), m_className(NextClassName()) {
    auto field = std::make_unique<CVXFancyListField>(controlId, m_className);
    m_listField = field.get();
    // A field the view did not take stays this control's.
    if (AddField(field.get()))
        field.release();
    else
        m_ownedField = std::move(field);
    m_messageWindow = std::make_unique<platform::MessageTarget>(static_cast<platform::IMessageHandler&>(*this));
    ControlsByClass()[ClassKey(m_className)] = this;
}

CVXFancyListCtrl::~CVXFancyListCtrl() { ControlsByClass().erase(ClassKey(m_className)); }

HWND CVXFancyListCtrl::FindMessageWindow(const CStr& className) {
    const auto& controls = ControlsByClass();
    const auto it = controls.find(ClassKey(className));
    return it != controls.end() ? it->second->m_messageWindow->Handle() : nullptr;
}

UINT CVXFancyListCtrl::MoveEntryMessage() {
    static const UINT message = platform::RegisterWindowMessage(std::string_view("WM_MOVELISTBOXENTRY"));
    return message;
}

int CVXFancyListCtrl::InsertItem(int index, const CStr& text, std::uint32_t data, bool select, const QColor& color) {
    m_listField->InsertColor(index, color);
    return m_listField->InsertItemData(index, text, data, select);
}

int CVXFancyListCtrl::DeleteItem(int index) {
    if (index < 0 || index >= m_listField->GetCount()) return -1;
    m_listField->RemoveColor(index);
    return m_listField->DeleteString(index);
}

void CVXFancyListCtrl::SetItemData(int index, std::uint32_t data) { m_listField->SetItemData(index, data); }

void CVXFancyListCtrl::ResetContent() { m_listField->ResetContent(); }

void CVXFancyListCtrl::OnMoveEntry(WPARAM, LPARAM) {}

LRESULT CVXFancyListCtrl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MoveEntryMessage()) OnMoveEntry(wParam, lParam);
    return 0;
}
