#pragma once
// CScrRptSummaryEdit: the editor of a summary report (template 1300): its name, the list of
// variables and the list of sub-reports, each with add, edit, copy, delete, delete all and
// moves (buttons, or Ctrl with the arrow keys in CScrSummaryListBox). OK is refused while
// two variables share a symbol name or a formula does not evaluate (shown in a modeless
// post); other duplicate names only warn. Cancel restores the summary.

#include <memory>

#include "ui/dialogs/MessageFormDlg.h"
#include "ui/fields/lists/VXFancyListCtrl.h"

class CModelessOwner;
class CRecordingRegistry;
class CScrRptSummary;
class CScrRptSummaryEdit;
struct zEvent;

// One of the editor's two lists: the entries' names, then one empty line.
class CScrSummaryListBox : public CVXFancyListCtrl {
public:
    enum EList : int { kVariables = 0, kSubReports = 1 };

    CScrSummaryListBox(CScrRptSummaryEdit& editor, CScrRptSummary& summary, EList which, int controlId);

    EList Which() const { return m_which; }
    int Count() const;
    // The selected line, or −1.
    int Selection() const;
    void Fill(int select);

protected:
    // Ctrl+Up / Ctrl+Down: the selected entry one place up or down.
    void OnMoveEntry(WPARAM keyCode, LPARAM index) override;

private:
    CScrRptSummaryEdit& m_editor;
    CScrRptSummary& m_summary;
    EList m_which;
};

class CScrRptSummaryEdit : public CMessageFormDlg {
public:
    static constexpr unsigned int kTemplate = 1300;

    CScrRptSummaryEdit(QWidget* parent, CScrRptSummary& summary, const CRecordingRegistry* directory);
    ~CScrRptSummaryEdit() override;

    static bool Edit(QWidget* parent, CScrRptSummary& summary, const CRecordingRegistry* directory);

    bool InitFields() override;
    CScrSummaryListBox& List(int which) const { return *m_lists[which]; }
    // The modeless post of the last refused OK, while it is open.
    CVXFormDialog* GetErrorPost() const;

    // Button handlers; the event's id tells the list (even ids variables, odd sub-reports).
    int OnAdd(zEvent* event);
    int OnEditEntry(zEvent* event);
    int OnCopy(zEvent* event);
    int OnDelete(zEvent* event);
    int OnDeleteAll(zEvent* event);
    int OnMoveUp(zEvent* event);
    int OnMoveDown(zEvent* event);
    int OnSelectionChanged(zEvent* event);
    // Moves the selected entry of a list by one place (−1 up, +1 down) and keeps it selected.
    void Move(int which, int step);
    void UpdateButtons();

protected:
    bool CanCloseOnOK() override;
    bool CanCancel() override;

private:
    static int ListOf(zEvent* event);
    void AddButton(int id, int (CScrRptSummaryEdit::*handler)(zEvent*));
    bool EditEntry(int which, int index);

    CScrRptSummary& m_summary;
    const CRecordingRegistry* m_directory;
    CScrSummaryListBox* m_lists[2] = {nullptr, nullptr};
    std::unique_ptr<CModelessOwner> m_errorPost;
};
