/*
 * Tells the user about a file error: the not-a-data-file code becomes a warning sentence that
 * names the path, and every other case goes on with its number.
 */
#include "storage/subset/FileErrorText.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/subset/SubsetErrors.h"

namespace {

constexpr unsigned kDamagedFileText = 36502;  // path, what is wrong
constexpr unsigned kNotDataFileText = 36503;

}  // namespace

void ShowFileError(int code, const CFileSpec& file)
{
    const CStr& path = file.GetFullPath();
    // Without a path the sentence would name nothing.
    if (code == NSubsetFile::kErrorNotSubsetFile && !path.IsEmpty()) {
        CLogMessage().Warning(CStr(LoadFormat(kDamagedFileText) % path.ToWide() % CStr(kNotDataFileText).ToWide()));
        return;
    }
    CLogMessage().FileError(code, file);
}
