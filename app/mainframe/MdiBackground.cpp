#include "app/mainframe/MdiBackground.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include "app/mainframe/MdiActivation.h"

namespace {

// The Windows COLOR_3DDKSHADOW of the classic scheme.
const QColor kDarkShadow(64, 64, 64);

// PNG always; SVG where Qt's SVG image plug-in is installed.
QImage LoadPicture(const std::filesystem::path& file)
{
    return QImage(QString::fromStdString(file.string()));
}

}  // namespace

SMdiPictures LoadMdiPictures(const std::filesystem::path& folder)
{
    SMdiPictures pictures;
    pictures.background = LoadPicture(folder / "Bkgnd.png");
    pictures.backgroundResult = pictures.background.isNull() ? 1 : 0;
    for (const char* name : {"OrxCenterIcon.svg", "OrxCenterIcon.png"}) {
        pictures.emblem = LoadPicture(folder / name);
        if (!pictures.emblem.isNull())
            break;
    }
    pictures.emblemResult = pictures.emblem.isNull() ? 1 : 0;
    return pictures;
}

QImage ComposeMdiBackground(const SMdiPictures& pictures, const QSize& size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    if (pictures.backgroundResult == 0)
        painter.drawImage(image.rect(), pictures.background);
    else
        painter.fillRect(image.rect(), kDarkShadow);
    if (pictures.emblemResult == 0) {
        const int x = size.width() / 2 - pictures.emblem.width() / 2;
        const int y = size.height() / 2 - pictures.emblem.height() / 2;
        painter.setOpacity(kEmblemAlpha / 255.0);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QPoint(x, y), pictures.emblem);
    }
    return image;
}

CMdiClientArea::CMdiClientArea(QWidget* parent) : QMdiArea(parent), m_keeper(new CMdiActivationKeeper(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window that closes hands the workspace back to the one the user was in before it.
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    Recompose();
}

CMdiClientArea::~CMdiClientArea()
{
    // The keeper goes first: the windows that the area's destruction hides would otherwise
    // reach it while the area is no longer a whole QMdiArea.
    delete m_keeper;
    m_keeper = nullptr;
}

void CMdiClientArea::SetPictures(SMdiPictures pictures)
{
    m_pictures = std::move(pictures);
    Recompose();
}

bool CMdiClientArea::event(QEvent* event)
{
    // Before the workspace and Qt give the focus back on the main window's return.
    if (event->type() == QEvent::WindowActivate)
        if (m_keeper) m_keeper->OnWindowActivate();
    return QMdiArea::event(event);
}

void CMdiClientArea::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    Recompose();
}

void CMdiClientArea::Recompose()
{
    setBackground(QBrush(ComposeMdiBackground(m_pictures, viewport()->size())));
    viewport()->update();
}
