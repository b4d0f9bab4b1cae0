#include "reports/output/gui/image/PictureChoice.h"

#include "core/files/FileSpec.h"
#include "core/hooks/SeamSlot.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/Wnd.h"
#include "reports/model/header/ReportImageData.h"
#include "storage/gui/selector/FileSelector.h"

namespace {

struct PictureChooserTag;
constexpr unsigned int kPictureNotOpened = 3061;  // "The picture %1% could not be opened; ..."

}  // namespace

PictureChooser& PictureChooserSeam()
{
    return SeamSlot<PictureChooser, PictureChooserTag>();
}

CFileSpec ChooseReportPicture(QWidget* parent)
{
    if (const PictureChooser& seam = PictureChooserSeam())
        return seam(parent);
    return ChoosePictureFile(parent);
}

bool LoadReportPicture(CReportImageData& image, const CStr& path, QWidget* owner)
{
    if (image.LoadFile(path))
        return true;
    CWnd window(owner);
    CLogMessage().Warning(CStr(LoadFormat(kPictureNotOpened) % path), &window);
    return false;
}
