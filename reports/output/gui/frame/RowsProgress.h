#pragma once
// CRowsProgress: the progress of a report window's long command (a print, a file, a copy):
// one CReportProgress box for the whole command, its label saying what is done. Over a
// model whose rows stay in their source and are read again as the command goes (the
// model's rows watcher) it counts the rows read; Cancel stops the reading (the rows not yet
// read come empty, so the work ends soon) and the command then writes, prints or copies
// nothing more. Any model's command counts its own steps (a print's or a PDF file's pages),
// so a long report held in memory (a report file of many rows) shows its box too.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/frame/ReportProgress.h"

class CRowsProgress {
public:
    // "Laying out the report: row %1% of %2%": rows read to measure them, the label until
    // the command names another.
    static constexpr unsigned int kLayingOutRows = 34591;

    CRowsProgress(QWidget* owner, CReportModel& model);
    // Ends the watch: the rows are read again where they are asked for next, and a window
    // shown meanwhile with rows a Cancel left empty is drawn again.
    ~CRowsProgress();
    CRowsProgress(const CRowsProgress&) = delete;
    CRowsProgress& operator=(const CRowsProgress&) = delete;

    // The label of the rows read from now on: a format of "... row %1% of %2%".
    void SetRowsLabel(unsigned int format);
    unsigned int GetRowsLabel() const { return m_rowsFormat; }
    // A step of the command's own count (pages), labelled by the format of "... %1% of %2%";
    // false once the user cancelled.
    bool Step(unsigned int format, std::uint64_t done, std::uint64_t total);
    bool WasCancelled() const { return m_progress && m_progress->WasCancelled(); }

private:
    bool OnRows(std::uint64_t row, std::uint64_t rows);

    QPointer<QWidget> m_owner;
    // A copy: the watch ends even should the model go with a window closed meanwhile.
    ReportRowsWatcher m_watcher;
    std::optional<CReportProgress> m_progress;
    unsigned int m_rowsFormat = 0;
    bool m_relabel = true;
};
