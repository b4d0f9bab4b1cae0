#pragma once
// CScrRptDataView: the window of one report of a service-test run. Its entries are the
// items of a data report, the sub-reports of a summary (or the one line of a log report);
// the entry selected in the run window's list is shown as the item's own live window over
// the report's recording table, placed in the host frame. A summary's sub-report is shown
// over the table of its first variable the directory knows. Nothing is shown for a
// selection out of range, a table the script's directory lacks, or an item kind without
// a window.

#include <QPointer>

#include "service/gui/ScrRptView.h"

class CRecordingRegistry;
class CSampleLog;
class CScrCollectedData;
class CScrRptData;
class CScrRptLog;
class CScrRptSummary;
class CVXListBoxBase;

class CScrRptDataView : public CScrRptView {
public:
    CScrRptDataView(CVXViewFrame* parent, const QRect& rect, const CScrRptData* data, const CScrRptLog* log,
                    const CRecordingRegistry* directory, CScrCollectedData* collected, CSampleLog* sampleLog);
    CScrRptDataView(CVXViewFrame* parent, const QRect& rect, const CScrRptSummary* summary,
                    const CRecordingRegistry* directory, CScrCollectedData* collected);
    ~CScrRptDataView() override;

    // One line per entry, then selects the line; the number of lines.
    int FillList(CVXListBoxBase& list, int selection) const;
    // Shows the entry selected in the list (or at the index), closing the one shown.
    void ShowEntry(const CVXListBoxBase& list, CVXViewFrame* host);
    void ShowEntry(int index, CVXViewFrame* host);
    void CloseEntry();
    void OnSize(int width, int height, int flags);

    // The entry's window now shown, or null.
    QWidget* GetInnerView() const { return m_inner.data(); }

private:
    int EntryCount() const;
    void ShowSummaryEntry(int index, CVXViewFrame* host);

    const CScrRptLog* m_log;
    const CScrRptData* m_data;
    const CScrRptSummary* m_summary = nullptr;
    const CRecordingRegistry* m_directory;
    CScrCollectedData* m_collected;
    CSampleLog* m_sampleLog;
    CVXViewFrame* m_parent;
    QPointer<QWidget> m_inner;
};
