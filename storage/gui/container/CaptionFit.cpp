#include "storage/gui/container/CaptionFit.h"

#include "core/files/FileSpec.h"

namespace {
// A compacted path at most this much longer than the bare file name gains nothing.
constexpr int kCompactSlack = 6;
}  // namespace

CStr FitDocumentCaption(const CFileSpec& file, const CStr& fullCaption, const std::function<bool(const CStr&)>& fits)
{
    if (fits(fullCaption))
        return fullCaption;
    const CStr& path = file.GetFullPath();
    if (fits(path))
        return path;
    const CStr& bareName = file.GetFileName();
    for (int length = path.GetLength() - 1; length > 0; --length) {
        const CStr compact = file.GetCompactPath(length);
        if (compact.GetLength() <= bareName.GetLength() + kCompactSlack)
            break;
        if (fits(compact))
            return compact;
    }
    return bareName;
}
