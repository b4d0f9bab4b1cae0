#pragma once
// The file selector over the data files of one type in one directory category (reference
// tables, curves), for opening one existing file or for saving, with the caller's title.

#include <cstdint>

class CStr;
class QWidget;

// The chosen full path; false when the user cancels or chooses nothing.
bool ChooseDataFile(bool save, std::int32_t directoryCategory, std::int32_t fileType, unsigned int titleId,
                    const CStr& pattern, QWidget* parent, CStr& path);
