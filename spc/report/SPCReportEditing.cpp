// The SPC reports' editors, reached through the bundle the report was given, and the
// report's save (the editor's save button, or another file).
#include "spc/report/SPCControl.h"
#include "spc/report/SPCRegression.h"
#include "spc/report/SPCReportEditors.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"

namespace {

// Another file takes the report's block in write mode, without the folder's attribute cache.
constexpr std::int32_t kOtherFileCodeMode = 4;

}  // namespace

bool CSPCControl::Edit(CWnd* parent)
{
    const SSPCReportEditors* editors = GetEditors();
    return editors && editors->control ? editors->control(*this, parent) : false;
}

bool CSPCRegression::Edit(CWnd* parent)
{
    const SSPCReportEditors* editors = GetEditors();
    return editors && editors->regression ? editors->regression(*this, parent) : false;
}

int CSPCReport::Save(const CFileSpec& spec)
{
    if (!IsOpen() || !GetFile())
        return 0;
    if (spec.IsEmpty() || spec.GetFullPath().Text() == GetFileSpec().GetFullPath().Text()) {
        // The report reads the store (mode 3) while the variable list holds it for
        // writing, so the ordinary save would refuse: the block goes into the shared store.
        CSubsetFile* store = GetFile();
        CSubsetSave save(store);
        return save.End(WriteToFile(store));
    }
    CFileManager* manager = GetFileManager();
    if (!manager)
        return 0;
    CSubsetFile* target = manager->OpenFileForWriting(this, spec, kOtherFileCodeMode, 0);
    if (!target)
        return 0;
    int written = 0;
    {
        CSubsetSave save(target);
        written = save.End(WriteToFile(target));
    }
    manager->ReleaseFile(this, target);
    return written;
}
