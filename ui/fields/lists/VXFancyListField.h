#pragma once
// CVXFancyListField: the owner-drawn list box of CVXFancyListCtrl. Each item's text has its
// own colour (black when it has none; white on the highlight while selected); the colours
// follow the items by index. Up and Down move the selection one item as the user's
// selection; Ctrl+Up and Ctrl+Down post "WM_MOVELISTBOXENTRY" (key code, index) to the
// message window of the control whose class name the field was given, where the
// control's OnMoveEntry moves the entry. Otherwise a list box field.

#include <QColor>
#include <vector>

#include "ui/fields/lists/VXListBoxField.h"

class CVXFancyListField : public CVXListBoxField {
public:
    // notifyClass: the class name of the message window that hears the move requests.
    CVXFancyListField(int controlId, const CStr& notifyClass);
    ~CVXFancyListField() override;

    // Also forgets every colour.
    void ResetContent() override;
    int AddString(const CStr& text) override;
    int InsertString(int index, const CStr& text) override;
    // Removes the item (the pending one while there is no control); the remembered selection
    // follows the items after it, and is -1 when it was this item. The count left, or -1.
    int DeleteString(int index);

    // The colours parallel to the items. Inserting at -1 or past the last item puts the colour
    // where the item goes, at the end of the items; items without a colour before it get black.
    void InsertColor(int index, const QColor& color);
    void RemoveColor(int index);
    void SetItemColor(int index, const QColor& color);
    // The item's colour; black for an item without one.
    QColor GetItemColor(int index) const;
    int GetColorCount() const { return static_cast<int>(m_colors.size()); }

    const CStr& GetNotifyClass() const { return m_notifyClass; }

protected:
    void OnAttached() override;
    bool OnControlKeyDown(int virtualKey, platform::KeyModifiers modifiers) override;

private:
    // Shows the colours of the items from index on.
    void ShowColors(int from);
    // The index the keys act on: the selection, or in a multiple-selection list the caret.
    int CurrentIndex() const;
    void MoveSelection(int step);
    void PostMoveEntry(int virtualKey);

    std::vector<QColor> m_colors;
    CStr m_notifyClass;
};
