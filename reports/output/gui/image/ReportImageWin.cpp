#include "reports/output/gui/image/ReportImageWin.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/output/gui/image/MetafileCache.h"
#include "reports/output/gui/image/PictureChoice.h"

CReportImageWin::CReportImageWin() = default;

CReportImageWin::~CReportImageWin()
{
    ReleaseMetafile();
}

CReportImageData* CReportImageWin::GetImage() const
{
    // Typed on each use, so a detached view never holds on to a gone item.
    return dynamic_cast<CReportImageData*>(GetItem());
}

void CReportImageWin::ReleaseMetafile()
{
    if (m_metafileHeld == 0)
        return;
    CMetafileCache::Instance().Release(m_metafilePath);
    m_metafileHeld = 0;
    m_metafilePath.Empty();
}

void CReportImageWin::OnUpdate(std::uint32_t hint)
{
    if (QueueIfHeld(hint))
        return;
    HandleRectHint(hint);
    // The next paint reads the item's current file.
    ReleaseMetafile();
    update();
}

// The page has attached the view (Init) before it asks for the window.
void CReportImageWin::CreateItemWindow(CReportDataItemBase*, QWidget* parent)
{
    setParent(ClientOf(parent));
    setObjectName(ToQString(GetName()));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFocusPolicy(Qt::TabFocus);
    SetItemWindow(this);
    MoveAndSizeWindow();
    show();
}

void CReportImageWin::DrawImage(QPainter& dc, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    CReportImageData* image = GetImage();
    if (image == nullptr)
        return;
    const QRect target(left, top, right - left, bottom - top);
    switch (image->GetImageKind()) {
    case kImageBitmapData:
    case kImageBitmapFile: {
        const std::span<const std::uint8_t> file = image->GetBitmapFile();
        if (file.empty())
            return;
        const QImage bitmap = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
        if (!bitmap.isNull())
            dc.drawImage(target, bitmap);
        return;
    }
    case kImageMetafile:
        if (m_metafileHeld == 0) {
            m_metafilePath = image->GetPath();
            CMetafileCache::Instance().AddRef(m_metafilePath);
            m_metafileHeld = 1;
        }
        if (const CLoadedPicture* picture = CMetafileCache::Instance().Find(m_metafilePath))
            picture->Play(dc, target);
        return;
    default:
        return;
    }
}

void CReportImageWin::DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page)
{
    if (!HasPageSegment(page)) {
        out = {};
        return;
    }
    out = GetPageSegmentRect(page);
    DrawImage(dc, out.left, out.top, out.right, out.bottom);
}

void CReportImageWin::ChoosePicture()
{
    CReportImageData* image = GetImage();
    if (image == nullptr)
        return;
    const CFileSpec chosen = ChooseReportPicture(this);
    if (chosen.IsEmpty())
        return;
    if (LoadReportPicture(*image, chosen.GetFullPath(), this))
        update();
    TakeFocus();
}

bool CReportImageWin::event(QEvent* e)
{
    return PreWindowProc(this, e) || QWidget::event(e);
}

void CReportImageWin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    DrawImage(painter, inside.left(), inside.top(), inside.left() + m_clientWidth, inside.top() + m_clientHeight);
}

void CReportImageWin::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const QRect inside = contentsRect();
    if (inside.width() != m_clientWidth || inside.height() != m_clientHeight) {
        m_clientWidth = inside.width();
        m_clientHeight = inside.height();
        update();
    }
}

void CReportImageWin::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        ChoosePicture();
    QWidget::mouseReleaseEvent(e);
}

void CReportImageWin::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ShiftModifier) != 0) {
        ChoosePicture();
        return;
    }
    QWidget::keyPressEvent(e);
}
