#pragma once
// The pictures that picture items name by path (anything but a bitmap file), read once and
// shared between the picture windows that show them: each path is held with a count of
// its users and freed with the last one. Pictures are read with Qt's readers (SVG, PNG,
// BMP); an enhanced metafile or any other file is held without a picture and draws nothing.

#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/header/CountedPathCache.h"

class QPainter;
class QRect;
class QSvgRenderer;
class QImage;

// One read picture, drawn stretched into a rectangle.
class CLoadedPicture {
public:
    // The picture in the file, or null when no reader takes it.
    static std::unique_ptr<CLoadedPicture> Read(const CStr& path);
    ~CLoadedPicture();
    void Play(QPainter& painter, const QRect& target) const;

private:
    CLoadedPicture() = default;
    std::unique_ptr<QSvgRenderer> m_svg;
    std::unique_ptr<QImage> m_image;
};

class CMetafileCache {
public:
    static CMetafileCache& Instance();

    // Counts one more user of the path; the first reads the file.
    void AddRef(const CStr& path);
    // Counts one user less; the last one frees the picture. Paths are compared exactly.
    void Release(const CStr& path);
    // The picture of a held path; null when it is not held or could not be read.
    const CLoadedPicture* Find(const CStr& path) const;
    // The users of the path (0 when it is not held).
    int CountOf(const CStr& path) const;

private:
    CCountedPathCache<std::unique_ptr<CLoadedPicture>> m_pictures;
};
