#pragma once
// The two ways a window hears of new rows: a report item's window watches the one
// recording table it shows, a window over several tables watches the whole data.

class CScrCollTableDataNotify {
public:
    virtual ~CScrCollTableDataNotify() = default;
    virtual void OnDataChanged() = 0;
};

class CScrCollDataNotify {
public:
    virtual ~CScrCollDataNotify() = default;
    virtual void OnDataChanged() = 0;
};
