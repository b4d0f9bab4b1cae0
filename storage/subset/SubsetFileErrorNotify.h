#pragma once
// Where the subset-file readers report an error: the file stores it as its last
// error and shows it with the file's path.

class CSubsetFileErrorNotifyInterface {
public:
    virtual ~CSubsetFileErrorNotifyInterface() = default;
    virtual void OnFileError(int code) = 0;
};
