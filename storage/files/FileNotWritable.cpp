#include "storage/files/FileNotWritable.h"

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "core/text/Str.h"

namespace {

constexpr unsigned kFileReadOnly = 2647;    // path
constexpr unsigned kFolderReadOnly = 36506;  // folder, file name

}  // namespace

CStr FileNotWritableMessage(const CFileSpec& file)
{
    if (PathExists(file.GetFullPath()))
        return CStr(LoadFormat(kFileReadOnly) % file.GetFullPath());
    return CStr(LoadFormat(kFolderReadOnly) % file.GetLocation() % file.GetFileName());
}
