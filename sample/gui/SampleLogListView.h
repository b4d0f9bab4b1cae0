#pragma once
// SampleLogListView: the list of a sample log's entries, newest first, one line each
// (date and time, a TAB, the text). While it exists it is the log's view, so an entry
// added to the log appears at the top at once.

#include <QListWidget>
#include <memory>

#include "sample/log/SampleLogListeners.h"

class CSampleLog;

class SampleLogListView : public QListWidget, public ISampleLogView {
public:
    SampleLogListView(std::shared_ptr<CSampleLog> log, QWidget* parent = nullptr);
    ~SampleLogListView() override;

    void InsertLineAtTop(const CStr& line) override;

private:
    std::shared_ptr<CSampleLog> m_log;
};
