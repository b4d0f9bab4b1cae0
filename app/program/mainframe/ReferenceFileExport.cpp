#include "app/program/mainframe/ReferenceFileExport.h"

#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/DocumentSaveAs.h"
#include "core/files/FileSpec.h"
#include "reports/framework/gui/SurfaceAreaSelector.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/ReferenceExportHost.h"
#include "storage/gui/container/Container.h"

namespace {

class CFrameReferenceHost final : public IReferenceExportHost {
public:
    explicit CFrameReferenceHost(CMainFrameBase& frame) : m_frame(frame) {}

    CGasAdsSample* GetActiveSample() override
    {
        const CContainer* window = m_frame.GetActiveContainer();
        CCoordSubset* document = window != nullptr ? window->GetDocument() : nullptr;
        auto* sample = dynamic_cast<CGasAdsSample*>(document);
        return sample != nullptr && sample->GetBlockId() == CGasAdsSample::kTypeId ? sample : nullptr;
    }

    bool RunThicknessCurveDialog(CGasAdsSample& sample, const CFileSpec& file) override
    {
        SurfaceAreaSelector dialog(m_frame.window(), &sample, file);
        return dialog.RunModal();
    }

private:
    CMainFrameBase& m_frame;
};

}  // namespace

int ExportReferenceFileOf(CMainFrameBase& frame, CCoordSubset& document, const CFileSpec& file)
{
    auto* sample = dynamic_cast<CGasAdsSample*>(&document);
    if (sample == nullptr || !sample->IsReferenceFile(file))
        return -1;
    CFrameReferenceHost host(frame);
    return sample->ExportReferenceFile(file, host) ? 1 : 0;
}

void BindReferenceFileExport(CMainFrameBase& frame)
{
    BindDocumentSaveAs(frame).SetExporter(
        [&frame](CCoordSubset& document, const CFileSpec& file) { return ExportReferenceFileOf(frame, document, file); });
}
