// CScrSample::OpenFiles: the file selector and the document windows are the window
// side's, so the document's own operation is defined here.
#include <memory>

#include "core/files/FileSpec.h"
#include "service/document/ScrSample.h"
#include "service/gui/ServiceTestFileCommands.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"

namespace {
// Held in a window that may save.
constexpr int kWindowMode = 4;
// The degassing station's files name their creating program so.
const char16_t* const kStationIdentity = u"Dravel";
}  // namespace

void CScrSample::OpenFiles(std::int32_t kind)
{
    const CScrServiceTestKind testKind = kind == 1 ? CScrServiceTestKind::kDegasStation : CScrServiceTestKind::kAnalyser;
    for (const CStr& path : ChooseServiceTestFiles(GetServiceTestSelection(EServiceTestCommand::kOpen, kind))) {
        std::unique_ptr<CScrSample> document = OpenFile(testKind, CFileSpec(path), kWindowMode);
        // A file that did not open has shown its error; the document goes.
        if (!document || !document->IsOpen())
            continue;
        if (testKind == CScrServiceTestKind::kDegasStation)
            if (CSubsetFile* file = document->GetFile())
                file->SetAttribute(FileAttrId::Identity, CStr(kStationIdentity));
        // The window owns the document from here on; without one it goes.
        if (document->OpenWindow())
            (void)document.release();
    }
}
