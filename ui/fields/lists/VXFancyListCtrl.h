#pragma once
// CVXFancyListCtrl: a sub-editor around one coloured list (CVXFancyListField) whose entries
// the user moves with Ctrl+Up and Ctrl+Down. Each control has a message window of its own
// class "CVXFancyListCtrl<n>" (n one more for every control of the run) on the message bus;
// the list posts "WM_MOVELISTBOXENTRY" there, and the message reaches OnMoveEntry, which
// derived controls implement: the move itself is theirs.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "platform/Messages.h"
#include "ui/views/SubEditor.h"

class CVXFancyListField;
class QColor;

namespace platform {
class MessageTarget;
}

class CVXFancyListCtrl : public CSubEditor, private platform::IMessageHandler {
public:
    // Makes the list field for the control id and hands it to the view through this sub-editor.
    CVXFancyListCtrl(CVXBaseView* owner, int controlId);
    ~CVXFancyListCtrl() override;

    CVXFancyListField* GetListField() const { return m_listField; }
    // Inserts the colour at the index, then the item with its data (-1: at the end).
    int InsertItem(int index, const CStr& text, std::uint32_t data, bool select, const QColor& color);
    // Removes the item and its colour; the count left, or -1 for an index the list does not have.
    int DeleteItem(int index);
    void SetItemData(int index, std::uint32_t data);
    void ResetContent();

    const CStr& GetClassName() const { return m_className; }
    // The message window of the live control with this class name; null when there is none.
    static HWND FindMessageWindow(const CStr& className);
    // The number of the registered message "WM_MOVELISTBOXENTRY".
    static UINT MoveEntryMessage();

protected:
    // A move request: key code 38 (Up) or 40 (Down) and the index of the entry. Nothing here.
    virtual void OnMoveEntry(WPARAM keyCode, LPARAM index);

private:
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CStr m_className;
    CVXFancyListField* m_listField = nullptr;
    // The list field when no view took it (no owner, or an owner that refused it).
    std::unique_ptr<CVXFancyListField> m_ownedField;
    std::unique_ptr<platform::MessageTarget> m_messageWindow;
};
