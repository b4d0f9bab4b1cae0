#pragma once
// The adapter of a list box (QListWidget), also with check marks (a check list) and text
// colours per item (the owner-drawn coloured list): the Windows list-box calls and the
// notifications LBN_SELCHANGE, LBN_DBLCLK (for a list with LBS_NOTIFY, as on Windows) and
// the check-mark change. Calls made through the adapter report nothing.

#include <QColor>
#include <QPointer>
#include <QtGlobal>
#include <vector>

#include "platform/gui/ControlAdapter.h"

class QAbstractItemDelegate;
class QListWidget;

namespace platform {

class ListBoxAdapter : public ControlAdapter {
public:
    ListBoxAdapter(QListWidget* list, IControlListener* listener);

    // Appends, or with LBS_SORT inserts at its sorted place; the new item's index.
    int AddString(const QString& text);
    // Inserts at the index (-1 or past the end: appends), never sorted; the new item's index.
    int InsertString(int index, const QString& text);
    // The count left, or -1 for a bad index.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    QString GetText(int index) const;

    int FindStringExact(int start, const QString& text) const;
    int FindString(int start, const QString& prefix) const;

    // Single selection: the selected item (-1 none); selecting -1 clears. SetCurSel returns
    // the index, or -1 for none or a bad index.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Selects the first item beginning with the prefix after start; its index or -1.
    int SelectString(int start, const QString& prefix);
    // Multiple selection: an item's selected state (-1 for every item).
    bool GetSel(int index) const;
    void SetSel(int index, bool select);
    std::vector<int> GetSelItems() const;
    // The item with the focus rectangle.
    int GetCaretIndex() const;
    void SetCaretIndex(int index);

    quintptr GetItemData(int index) const;
    void SetItemData(int index, quintptr data);

    // Check marks on every item (a check list): 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheckList(bool checkList);
    bool IsCheckList() const { return m_checkList; }
    int GetCheck(int index) const;
    void SetCheck(int index, int state);

    // An item's text colour; an invalid colour gives back the normal one.
    void SetItemTextColor(int index, const QColor& color);
    // The colour set on the item; invalid when it has none.
    QColor GetItemTextColor(int index) const;
    // Owner-drawn colours (the coloured list): every item's text drawn in its own colour (black
    // when it has none) on the window colour, and white on the highlight while it is selected.
    void SetOwnerDrawnColors(bool ownerDrawn);
    bool IsOwnerDrawnColors() const { return m_ownerDrawnColors; }
    // Tab stops in dialog units of the list's font (LB_SETTABSTOPS): the parts of a text
    // with tabs start at them.
    void SetTabStops(const std::vector<int>& dialogUnits);

private:
    QListWidget* List() const;
    bool Notifies() const;
    void PrepareItem(int index);

    bool m_checkList = false;
    bool m_ownerDrawnColors = false;
    QPointer<QAbstractItemDelegate> m_plainDelegate;
};

}  // namespace platform
