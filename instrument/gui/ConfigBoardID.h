#pragma once
// CConfigBoardID: the board-identification dialog (template 1160). Its list picks the
// backplane or one of the fifteen slots; the fields show that record as the start-up
// channel last received it.

#include "ui/dialogs/MessageFormDlg.h"

class CInstInitStartup;
class CVXComboBoxField;
class CVXField;
struct zEvent;

class CConfigBoardID : public CMessageFormDlg {
public:
    static constexpr unsigned kTemplateId = 1160;
    static constexpr int kListId = 1284;

    // Builds the dialog; with run it runs it modally and returns when the user closes it.
    CConfigBoardID(QWidget* parent, CInstInitStartup& startup, bool run = true);

    // Shows entry 0 (the backplane) or slot 1..15; any other entry changes nothing.
    void ShowEntry(int entry);

protected:
    bool InitFields() override;

private:
    int OnSelChange(zEvent* event);
    void SetField(int controlId, const CStr& text);

    CInstInitStartup& m_startup;
    CVXComboBoxField* m_list = nullptr;
    int m_selected = 0;
};
