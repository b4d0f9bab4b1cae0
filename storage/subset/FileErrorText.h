#pragma once
// A file error as the user is told it: a file that is no data file of this program at all
// (its header is not one) is damaged and said to be so in words; any other error is shown
// with its number and its text (CLogMessage::FileError).

#include "core/files/FileSpec.h"

void ShowFileError(int code, const CFileSpec& file);
