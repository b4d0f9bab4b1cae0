#pragma once
// CReportImageData: the picture item of a report (kind 3). The item keeps a reference to
// its picture (a bitmap or metafile on disk, or the bytes of a bitmap file held in the
// item) and stores that reference; drawing is the picture window's business. The report
// header uses one as its logo.

#include <cstdint>
#include <span>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/header/BitmapFile.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportVersionCtrl.h"

enum EReportImageKind : std::uint8_t {
    kImageNone = 0,
    kImageBitmapData = 1,  // the bytes of a whole bitmap file, held in the item
    kImageBitmapFile = 2,
    kImageMetafile = 3,
};

class CReportImageData : public CReportDataItemBase, public CReportVersionCtrl {
public:
    static constexpr std::uint16_t kTag = 0x1D05;
    static constexpr std::uint16_t kVersion = 18;

    CReportImageData();
    ~CReportImageData() override;

    EReportImageKind GetImageKind() const { return m_imageKind; }
    const CStr& GetPath() const { return m_path; }
    const std::vector<std::uint8_t>& GetData() const { return m_data; }
    // Holds the bytes of a bitmap file in the item (kind 1).
    void SetBitmapData(std::vector<std::uint8_t> data);

    // Forgets the held picture (and lets the bitmap-file cache go of it), remembers the path
    // and tells a bitmap file ("BM") from a metafile by the file's first bytes. False when
    // the file cannot be opened: the item keeps its picture and the caller names the path.
    bool LoadFile(const CStr& path);

    // The bitmap information and pixel bits to draw: a bitmap file's from the bitmap-file
    // cache (registering the path on first use), held data's from the item. Null for a
    // metafile, for no picture and for bytes whose header does not fit them.
    const std::uint8_t* GetBitmapInfo() const;
    const std::uint8_t* GetBits() const;
    // The whole checked bitmap file those parts lie in, for readers that take a file's
    // bytes; empty whenever GetBitmapInfo is null.
    std::span<const std::uint8_t> GetBitmapFile() const;

    void Write(std::ostream& out) const override;
    bool Read(std::istream& in) override;
    void WriteXml(pugi::xml_node parent) const override;

private:
    SBitmapParts BitmapParts() const;
    void ReleaseRegistration() const;

    EReportImageKind m_imageKind = kImageNone;
    CStr m_path;
    std::vector<std::uint8_t> m_data;
    mutable bool m_registered = false;  // the path is counted in the bitmap-file cache
};
