/*
 * Keeps one curve style in memory for the whole program and moves it to and from a small binary
 * file. The free functions share a single store, so the reference from GetDefaultCurveStyle sees a
 * later load, and SaveCurveStyle writes whatever was changed through it. Save writes the fields in
 * the order and widths Load reads, so the two must change together.
 */
#include "reports/output/styles/DefaultCurveStyle.h"

#include <fstream>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr std::uint16_t kCurveFileTag = 0x3456;
constexpr std::uint32_t kRecordSize = 8;
constexpr std::int32_t kMinLineWidth = 1;
constexpr std::int32_t kMaxLineWidth = 9;
constexpr std::int32_t kMinFill = -1;
constexpr std::int32_t kMaxFill = 5;

CDefaultCurveStyleStore& ProgramStore()
{
    static CDefaultCurveStyleStore store(CurveStyleFilePath());
    return store;
}

}  // namespace

SDefaultCurveStyle& CDefaultCurveStyleStore::Get()
{
    if (!m_tried) {
        Load();
        m_tried = true;
    }
    return m_style;
}

bool CDefaultCurveStyleStore::Load()
{
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return false;
    std::uint16_t tag = 0, unused16 = 0;
    std::uint32_t size = 0;
    char unused[8];
    ReadLE(in, tag);
    ReadLE(in, unused16);
    ReadLE(in, size);
    if (!ReadBytes(in, unused, sizeof unused) || tag != kCurveFileTag || size != kRecordSize)
        return false;
    // Filled apart from m_style, so that a file ending inside the record leaves the current style
    // whole.
    SDefaultCurveStyle read;
    ReadLE(in, read.lineWidth);
    ReadLE(in, read.fillPattern);
    if (!ReadLE(in, read.frameWidth))
        return false;
    // A damaged file must not give curves no line, or a fill the drawing does not know.
    if (read.lineWidth < kMinLineWidth || read.lineWidth > kMaxLineWidth)
        read.lineWidth = SDefaultCurveStyle::kLineWidth;
    if (read.fillPattern < kMinFill || read.fillPattern > kMaxFill)
        read.fillPattern = SDefaultCurveStyle::kFillPattern;
    m_style = read;
    // A Get after a direct Load must not read the file again and undo changes made since.
    m_tried = true;
    return true;
}

bool CDefaultCurveStyleStore::Save() const
{
    std::ostringstream out;
    WriteLE<std::uint16_t>(out, kCurveFileTag);
    WriteLE<std::uint16_t>(out, 0);
    WriteLE<std::uint32_t>(out, kRecordSize);
    out << std::string(8, '\0');
    // The record is 2 + 4 + 2 = 8 bytes, which is kRecordSize; writing field by field keeps the
    // struct's padding out of the file.
    WriteLE<std::uint16_t>(out, m_style.lineWidth);
    WriteLE<std::int32_t>(out, m_style.fillPattern);
    WriteLE<std::uint16_t>(out, m_style.frameWidth);
    return platform::WriteFileAtomically(m_path, out.str());
}

std::filesystem::path CurveStyleFilePath()
{
    return platform::ProgramFolder() / "curve.dta";
}

SDefaultCurveStyle& GetDefaultCurveStyle()
{
    return ProgramStore().Get();
}

bool LoadCurveStyle()
{
    return ProgramStore().Load();
}

bool SaveCurveStyle()
{
    return ProgramStore().Save();
}
