#include "reports/output/gui/image/MetafileCache.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "core/gui/QtText.h"

std::unique_ptr<CLoadedPicture> CLoadedPicture::Read(const CStr& path)
{
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    std::unique_ptr<CLoadedPicture> picture(new CLoadedPicture());
    // Only the formats the picture chooser offers, told by their bytes.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    if (format == "png" || format == "bmp") {
        auto image = std::make_unique<QImage>(reader.read());
        if (image->isNull())
            return nullptr;
        picture->m_image = std::move(image);
        return picture;
    }
    if (!bytes.contains("<svg"))
        return nullptr;
    auto svg = std::make_unique<QSvgRenderer>(bytes);
    if (!svg->isValid())
        return nullptr;
    picture->m_svg = std::move(svg);
    return picture;
}

CLoadedPicture::~CLoadedPicture() = default;

void CLoadedPicture::Play(QPainter& painter, const QRect& target) const
{
    if (m_svg)
        m_svg->render(&painter, QRectF(target));
    else if (m_image)
        painter.drawImage(target, *m_image);
}

CMetafileCache& CMetafileCache::Instance()
{
    static CMetafileCache cache;
    return cache;
}

void CMetafileCache::AddRef(const CStr& path)
{
    m_pictures.AddRef(path, &CLoadedPicture::Read);
}

void CMetafileCache::Release(const CStr& path)
{
    m_pictures.Release(path);
}

const CLoadedPicture* CMetafileCache::Find(const CStr& path) const
{
    const std::unique_ptr<CLoadedPicture>* picture = m_pictures.Find(path);
    return picture != nullptr ? picture->get() : nullptr;
}

int CMetafileCache::CountOf(const CStr& path) const
{
    return m_pictures.CountOf(path);
}
