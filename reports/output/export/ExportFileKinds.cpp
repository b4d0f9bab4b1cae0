/*
 * Scans the files in order and stops at the first sample, since no later file can change the
 * result. An *.ANC followed by an *.MTH gives known alone.
 */
#include "reports/output/export/ExportFileKinds.h"

#include "core/files/FileSpec.h"

SExportFileKinds ClassifyExportFiles(const std::vector<CFileSpec>& files)
{
    SExportFileKinds kinds;
    for (const CFileSpec& file : files) {
        if (file.HasExtensionOf(CStr(u"*.SMP"))) {
            kinds = {true, true, true};
            break;
        }
        if (kinds.known)
            continue;
        if (file.HasExtensionOf(CStr(u"*.MTH"))) {
            kinds.known = true;
            kinds.sampleOrMethod = true;
        } else if (file.HasExtensionOf(CStr(u"*.ANC"))) {
            kinds.known = true;
        }
    }
    return kinds;
}
