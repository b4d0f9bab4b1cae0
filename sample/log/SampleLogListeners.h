#pragma once
// Who follows a sample log: observers told after each added entry, and the list view
// that shows the log while its window is open. Both live in the layers above and
// implement these interfaces.

class CSampleLog;
class CStr;

class ISampleLogObserver {
public:
    virtual ~ISampleLogObserver() = default;
    // An entry was added to the log.
    virtual void OnSampleLogUpdate(CSampleLog& log) = 0;
};

class ISampleLogView {
public:
    virtual ~ISampleLogView() = default;
    // Puts the line at the top of the list (index 0, newest first) and scrolls there.
    virtual void InsertLineAtTop(const CStr& line) = 0;
};
