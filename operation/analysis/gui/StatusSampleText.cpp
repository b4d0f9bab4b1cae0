#include "operation/analysis/gui/StatusSampleText.h"

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"

CStr FittedSamplePath(const QFontMetrics& metrics, int width, const CStr& path)
{
    if (metrics.horizontalAdvance(ToQString(path)) < width)
        return path;
    const CFileSpec file(path);
    // The compacted path is at most n characters; its glyphs are not all as wide as the
    // lead's, so shorten until the drawn text fits.
    int n = 0;
    while (n < path.GetLength() && metrics.horizontalAdvance(ToQString(path.Left(n + 1))) < width)
        ++n;
    CStr fitted = file.GetCompactPath(n);
    while (n > 1 && metrics.horizontalAdvance(ToQString(fitted)) >= width)
        fitted = file.GetCompactPath(--n);
    return fitted;
}
