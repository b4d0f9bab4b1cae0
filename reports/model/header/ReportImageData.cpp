/*
 * Holds a report's picture as a path or as bytes, and moves that reference between memory, the
 * binary report stream and XML. The kind decides which of path and bytes is filled; SetBitmapData,
 * LoadFile and Read replace kind, path and bytes together and then notify the views. A bitmap path
 * is counted in the shared file cache only once something asks for its parts, so that count has to
 * be given back under the old path before the path changes.
 */
#include "reports/model/header/ReportImageData.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include <pugixml.hpp>

#include "core/io/BinaryIO.h"
#include "reports/model/header/BitmapFileCache.h"

namespace {

// Records before this version carry no kind byte: they always held bitmap data.
constexpr std::uint16_t kFirstImageVersionWithKind = 18;
// Held data is read in pieces, so a corrupt length cannot reserve memory up front.
constexpr std::size_t kReadChunk = 64 * 1024;

// Grows the vector by one chunk at a time, each filled before the next is added: a length of
// 150000 is taken as 65536, 65536 and 18928 bytes. If the stream ends early the result is false
// and data keeps a partly filled tail, so the caller has to drop it. Length 0 gives true and an
// empty vector.
bool ReadInPieces(std::istream& in, std::uint32_t length, std::vector<std::uint8_t>& data)
{
    data.clear();
    std::size_t left = length;
    while (left > 0) {
        const std::size_t piece = left < kReadChunk ? left : kReadChunk;
        const std::size_t at = data.size();
        data.resize(at + piece);
        if (!in.read(reinterpret_cast<char*>(data.data() + at), static_cast<std::streamsize>(piece)))
            return false;
        left -= piece;
    }
    return true;
}

}  // namespace

CReportImageData::CReportImageData() : CReportDataItemBase(kItemImage), CReportVersionCtrl(kTag, kVersion) {}

CReportImageData::~CReportImageData()
{
    ReleaseRegistration();
}

// Releases by the current m_path, so callers run it before they assign or empty the path. The flag
// turns a second call into nothing, which keeps one release to one registration.
void CReportImageData::ReleaseRegistration() const
{
    if (!m_registered)
        return;
    CBitmapFileCache::Instance().Release(m_path);
    m_registered = false;
}

SBitmapParts CReportImageData::BitmapParts() const
{
    switch (m_imageKind) {
    case kImageBitmapData: return FindBitmapParts(m_data);
    case kImageBitmapFile:
        // The first request registers the path, even through a const getter, hence the mutable
        // flag. Later calls go straight to the lookup, so repeated drawing does not raise the
        // count.
        if (!m_registered) {
            CBitmapFileCache::Instance().Register(m_path);
            m_registered = true;
        }
        return CBitmapFileCache::Instance().Find(m_path);
    default: return {};
    }
}

const std::uint8_t* CReportImageData::GetBitmapInfo() const
{
    return BitmapParts().info;
}

const std::uint8_t* CReportImageData::GetBits() const
{
    return BitmapParts().bits;
}

std::span<const std::uint8_t> CReportImageData::GetBitmapFile() const
{
    // BitmapParts runs first for two reasons: it registers the path before FindFile looks it up,
    // and its null info rules out metafiles and missing pictures. For held data the span points
    // into m_data and ends with the next change of it.
    if (BitmapParts().info == nullptr)
        return {};
    if (m_imageKind == kImageBitmapData)
        return m_data;
    return CBitmapFileCache::Instance().FindFile(m_path);
}

void CReportImageData::SetBitmapData(std::vector<std::uint8_t> data)
{
    ReleaseRegistration();
    m_imageKind = kImageBitmapData;
    m_path.Empty();
    m_data = std::move(data);
    NotifyViews(kHintContents);
}

bool CReportImageData::LoadFile(const CStr& path)
{
    // A file that cannot be opened must not cost the item the picture it has.
    std::ifstream file(std::filesystem::path(path.ToUtf8()), std::ios::binary);
    if (!file)
        return false;
    ReleaseRegistration();
    m_data.clear();
    m_path = path;
    // The first 14 bytes are a bitmap file's header; only its signature matters here.
    char head[14] = {};
    file.read(head, sizeof head);
    // A file shorter than 14 bytes fails the read, so gcount decides: two bytes reading BM are
    // enough for a bitmap, while an empty or one-byte file becomes a metafile.
    m_imageKind = (file.gcount() >= 2 && head[0] == 'B' && head[1] == 'M') ? kImageBitmapFile : kImageMetafile;
    NotifyViews(kHintContents);
    return true;
}

void CReportImageData::Write(std::ostream& out) const
{
    CReportDataItemBase::Write(out);
    WriteLE<std::uint16_t>(out, GetTag());
    WriteLE<std::uint16_t>(out, GetVersion());
    WriteLE<std::uint8_t>(out, m_imageKind);
    switch (m_imageKind) {
    case kImageBitmapData:
        WriteLE<std::uint32_t>(out, static_cast<std::uint32_t>(m_data.size()));
        out.write(reinterpret_cast<const char*>(m_data.data()), static_cast<std::streamsize>(m_data.size()));
        break;
    case kImageBitmapFile:
    case kImageMetafile:
        m_path.Write(out);
        break;
    default:
        break;
    }
}

bool CReportImageData::Read(std::istream& in)
{
    if (!CReportDataItemBase::Read(in))
        return false;
    std::uint16_t tag = 0, version = 0;
    ReadLE(in, tag);
    if (!ReadLE(in, version))
        return false;
    // The preset stands for versions below 18: a version 17 record goes straight on to the data
    // length.
    std::uint8_t kind = kImageBitmapData;
    if (version >= kFirstImageVersionWithKind && !ReadLE(in, kind))
        return false;

    // The picture part is read aside and taken over only when all of it has read well.
    CStr path;
    std::vector<std::uint8_t> data;
    switch (kind) {
    case kImageNone:
        break;
    case kImageBitmapData: {
        std::uint32_t length = 0;
        if (!ReadLE(in, length) || !ReadInPieces(in, length, data))
            return false;
        break;
    }
    case kImageBitmapFile:
    case kImageMetafile:
        path.Read(in);
        break;
    default:
        // No length says where an unknown picture ends.
        in.setstate(std::ios::failbit);
        break;
    }
    // The path read above is not checked on its own; the stream's state covers it, and the unknown
    // kind too.
    if (in.fail())
        return false;

    SetVersionRead(version);
    // The old path's count goes back before m_path is overwritten. Views are told last, because
    // they may ask for the new picture at once.
    ReleaseRegistration();
    m_imageKind = static_cast<EReportImageKind>(kind);
    m_path = std::move(path);
    m_data = std::move(data);
    NotifyViews(kHintContents);
    return true;
}

void CReportImageData::WriteXml(pugi::xml_node parent) const
{
    if (!parent)
        return;
    pugi::xml_node image = parent.append_child("image");
    const char* type = nullptr;
    switch (m_imageKind) {
    case kImageBitmapData: type = "bitmapdata"; break;
    case kImageBitmapFile: type = "bitmapfile"; break;
    case kImageMetafile: type = "metafile"; break;
    default: break;
    }
    if (type != nullptr)
        image.append_attribute("type").set_value(type);
    // Held bytes never come with a path, so for them the element carries its type and no text.
    if (!m_path.IsEmpty())
        image.text().set(m_path.ToUtf8().c_str());
}
