#pragma once
// The adapter of a combo box (QComboBox): the Windows combo-box calls and the notifications
// CBN_SELCHANGE, CBN_DROPDOWN and CBN_EDITCHANGE for the user's actions. As on Windows, adding
// items selects nothing, and calls made through the adapter report nothing.

#include <QtGlobal>

#include "platform/gui/ControlAdapter.h"

class QComboBox;

namespace platform {

class ComboBoxAdapter : public ControlAdapter {
public:
    ComboBoxAdapter(QComboBox* combo, IControlListener* listener);

    // Appends, or with CBS_SORT inserts at its sorted place; the new item's index.
    int AddString(const QString& text);
    int InsertString(int index, const QString& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    QString GetLBText(int index) const;

    int FindStringExact(int start, const QString& text) const;
    int FindString(int start, const QString& prefix) const;

    int GetCurSel() const;
    // -1 clears the selection; returns the index, or -1 for none or a bad index.
    int SetCurSel(int index);
    int SelectString(int start, const QString& prefix);

    quintptr GetItemData(int index) const;
    void SetItemData(int index, quintptr data);

    // The edit part's text (the selected item's text for a drop-down list).
    QString GetEditText() const;
    void SetEditText(const QString& text);
    void LimitText(int maxLength);

    bool IsEditable() const;
    void ShowDropDown(bool show);
    bool GetDroppedState() const;

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    QComboBox* Combo() const;
    QWidget* m_popup = nullptr;
};

}  // namespace platform
