#include "reports/output/export/XlsSheetWriter.h"

#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-outfile-msole.h>

#include <algorithm>
#include <bit>
#include <filesystem>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/AtomicFile.h"

namespace {

constexpr unsigned int kOverflowNote = 3329;
constexpr unsigned int kCannotWrite = 1398;
constexpr unsigned int kCutNote = 36400;

// Record numbers.
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kWindow1 = 0x003D;
constexpr std::uint16_t kFont = 0x0031;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kStyle = 0x0293;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kWindow2 = 0x023E;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kLabelSst = 0x00FD;

// The most data one record carries; more goes on in CONTINUE records.
constexpr std::size_t kMaxRecordData = 8224;
// The longest text a cell holds.
constexpr std::size_t kMaxCellText = 32767;

// How much of a text a cell keeps: at most kMaxCellText units, never half of a surrogate pair.
std::size_t KeptLength(const std::u16string& text)
{
    if (text.size() <= kMaxCellText)
        return text.size();
    const char16_t last = text[kMaxCellText - 1];
    return last >= 0xD800 && last <= 0xDBFF ? kMaxCellText - 1 : kMaxCellText;
}
// Fifteen style formats and the one format every cell uses.
constexpr std::uint16_t kCellXf = 15;
constexpr std::uint16_t kStyleXfCount = 15;
constexpr std::uint32_t kBoundSheetPositionOffset = 4;  // lbPlyPos, after the record header

class CBytes {
public:
    void U8(std::uint8_t v) { m_data += static_cast<char>(v); }
    void U16(std::uint16_t v)
    {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }
    void U64(std::uint64_t v)
    {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    void Ascii(const char* text) { m_data += text; }
    std::string& Str() { return m_data; }

private:
    std::string m_data;
};

void Record(std::string& stream, std::uint16_t type, const std::string& data)
{
    CBytes header;
    header.U16(type);
    header.U16(static_cast<std::uint16_t>(data.size()));
    stream += header.Str();
    stream += data;
}

std::string Bof(std::uint16_t kind)
{
    CBytes b;
    b.U16(0x0600);  // BIFF8
    b.U16(kind);
    b.U16(0x0DBB);  // build
    b.U16(0x07CC);  // year
    b.U32(0);
    b.U32(0x00000006);  // the earliest version that can read the file
    return b.Str();
}

std::string Window1()
{
    CBytes b;
    b.U16(0);
    b.U16(0);
    b.U16(0x4000);
    b.U16(0x2000);
    b.U16(0x0038);  // horizontal and vertical scroll bars, the sheet tabs
    b.U16(0);       // the selected sheet
    b.U16(0);       // the first sheet tab shown
    b.U16(1);       // selected sheets
    b.U16(0x0258);  // tab bar width
    return b.Str();
}

std::string Font()
{
    CBytes b;
    b.U16(200);     // 10 points in twips
    b.U16(0);
    b.U16(0x7FFF);  // the window text colour
    b.U16(400);     // normal weight
    b.U16(0);
    b.U8(0);
    b.U8(0);        // family
    b.U8(0);        // character set
    b.U8(0);
    b.U8(5);        // "Arial", 8-bit characters
    b.U8(0);
    b.Ascii("Arial");
    return b.Str();
}

std::string Xf(bool style)
{
    CBytes b;
    b.U16(0);  // font
    b.U16(0);  // number format: General
    b.U16(style ? 0xFFF5 : 0x0001);  // style format (parent none) or a cell's, locked
    b.U8(0x20);                      // aligned to the bottom
    b.U8(0);
    b.U8(0);
    b.U8(style ? 0xF4 : 0x00);
    b.U32(0);
    b.U32(0);
    b.U16(0x20C0);  // pattern colours: the system's
    return b.Str();
}

std::string Style()
{
    CBytes b;
    b.U16(0x8000);  // built-in, format 0
    b.U8(0);        // Normal
    b.U8(0xFF);
    return b.Str();
}

std::string BoundSheet()
{
    CBytes b;
    b.U32(0);  // set once the globals' length is known
    b.U8(0);   // visible
    b.U8(0);   // worksheet
    b.U8(6);
    b.U8(0);
    b.Ascii("Sheet1");
    return b.Str();
}

// The shared strings: every text as UTF-16, records no longer than 8,224 bytes; a string
// is never split inside its three-byte head, and a string split over two records starts
// its part in the next one with its option byte again.
void AppendSst(std::string& stream, const std::vector<std::u16string>& strings, std::uint32_t references)
{
    CBytes data;
    data.U32(references);
    data.U32(static_cast<std::uint32_t>(strings.size()));
    std::uint16_t type = kSst;
    auto flush = [&] {
        Record(stream, type, data.Str());
        data.Str().clear();
        type = kContinue;
    };
    for (const std::u16string& text : strings) {
        const std::size_t length = KeptLength(text);
        if (data.Str().size() + 3 + (length > 0 ? 2 : 0) > kMaxRecordData)
            flush();
        data.U16(static_cast<std::uint16_t>(length));
        data.U8(0x01);  // 16-bit characters
        std::size_t written = 0;
        while (written < length) {
            const std::size_t room = (kMaxRecordData - data.Str().size()) / 2;
            if (room == 0) {
                flush();
                data.U8(0x01);
                continue;
            }
            const std::size_t count = std::min(room, length - written);
            for (std::size_t k = 0; k < count; ++k)
                data.U16(static_cast<std::uint16_t>(text[written + k]));
            written += count;
        }
    }
    flush();
}

struct SGsfOutput {
    GsfOutput* output = nullptr;
    ~SGsfOutput()
    {
        if (output != nullptr)
            g_object_unref(output);
    }
};

}  // namespace

CXlsSheetWriter::CXlsSheetWriter(const CStr& path) : m_path(path) {}

CXlsSheetWriter::~CXlsSheetWriter() = default;

bool CXlsSheetWriter::Place(int row, int column, std::uint32_t& position)
{
    m_largestRow = std::max(m_largestRow, row);
    m_largestColumn = std::max(m_largestColumn, column);
    if (row < 0 || row > kMaxRow || column < 0 || column > kMaxColumn) {
        ++m_dropped;
        return false;
    }
    position = static_cast<std::uint32_t>(row) << 8 | static_cast<std::uint32_t>(column);
    return true;
}

void CXlsSheetWriter::PutText(int row, int column, const CStr& text)
{
    std::uint32_t position = 0;
    if (!Place(row, column, position))
        return;
    const std::u16string& units = text.Text();
    auto [it, added] = m_stringIndex.try_emplace(units, static_cast<std::uint32_t>(m_strings.size()));
    if (added)
        m_strings.push_back(units);
    m_cells.push_back({position, static_cast<std::uint32_t>(m_cells.size()), true, it->second, 0.0});
}

void CXlsSheetWriter::PutNumber(int row, int column, double value)
{
    std::uint32_t position = 0;
    if (!Place(row, column, position))
        return;
    m_cells.push_back({position, static_cast<std::uint32_t>(m_cells.size()), false, 0, value});
}

CStr CXlsSheetWriter::MakeOverflowNote()
{
    if (m_largestColumn <= kMaxColumn && m_largestRow <= kMaxRow)
        return CStr();
    const CStr note(LoadFormat(kOverflowNote) % m_largestRow % m_largestColumn % kMaxRow % kMaxColumn);
    if (m_largestColumn > kMaxColumn && m_largestRow + 2 <= kMaxRow) {
        // The note's own cell must not count as a further overflow.
        const std::int32_t largestColumn = m_largestColumn;
        PutText(m_largestRow + 2, 0, note);
        m_largestColumn = largestColumn;
    }
    return note;
}

std::size_t CXlsSheetWriter::GetCutCells() const
{
    const std::vector<SCell> cells = LastWrites();
    return static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [this](const SCell& cell) {
        return cell.text && m_strings[cell.sst].size() > kMaxCellText;
    }));
}

CStr CXlsSheetWriter::MakeCutNote() const
{
    const std::size_t cut = GetCutCells();
    return cut == 0 ? CStr() : CStr(LoadFormat(kCutNote) % cut % kMaxCellText);
}

std::vector<CXlsSheetWriter::SCell> CXlsSheetWriter::LastWrites() const
{
    std::vector<SCell> cells = m_cells;
    std::stable_sort(cells.begin(), cells.end(), [](const SCell& a, const SCell& b) {
        return a.position != b.position ? a.position < b.position : a.order < b.order;
    });
    std::vector<SCell> unique;
    unique.reserve(cells.size());
    for (const SCell& cell : cells) {
        if (!unique.empty() && unique.back().position == cell.position)
            unique.back() = cell;
        else
            unique.push_back(cell);
    }
    return unique;
}

std::string CXlsSheetWriter::MakeWorkbookStream() const
{
    const std::vector<SCell> unique = LastWrites();
    std::uint32_t references = 0;
    for (const SCell& cell : unique)
        references += cell.text ? 1 : 0;

    std::string stream;
    Record(stream, kBof, Bof(0x0005));
    CBytes codePage;
    codePage.U16(1200);  // UTF-16
    Record(stream, kCodePage, codePage.Str());
    Record(stream, kWindow1, Window1());
    for (int k = 0; k < 4; ++k)
        Record(stream, kFont, Font());
    for (std::uint16_t k = 0; k < kStyleXfCount; ++k)
        Record(stream, kXf, Xf(true));
    Record(stream, kXf, Xf(false));
    Record(stream, kStyle, Style());
    const std::size_t boundSheet = stream.size();
    Record(stream, kBoundSheet, BoundSheet());
    AppendSst(stream, m_strings, references);
    Record(stream, kEof, std::string());

    // The sheet starts here; the globals' sheet entry points at it.
    const auto sheetStart = static_cast<std::uint32_t>(stream.size());
    for (int k = 0; k < 4; ++k)
        stream[boundSheet + kBoundSheetPositionOffset + k] = static_cast<char>((sheetStart >> (8 * k)) & 0xFF);

    Record(stream, kBof, Bof(0x0010));
    CBytes dimensions;
    std::uint32_t lastRow = 0;
    std::uint16_t lastColumn = 0;
    for (const SCell& cell : unique) {
        lastRow = std::max(lastRow, cell.position >> 8);
        lastColumn = std::max(lastColumn, static_cast<std::uint16_t>(cell.position & 0xFF));
    }
    dimensions.U32(0);
    dimensions.U32(unique.empty() ? 0 : lastRow + 1);
    dimensions.U16(0);
    dimensions.U16(unique.empty() ? 0 : static_cast<std::uint16_t>(lastColumn + 1));
    dimensions.U16(0);
    Record(stream, kDimensions, dimensions.Str());
    CBytes window2;
    window2.U16(0x06B6);  // grid lines, headers, zeros, outline symbols, the sheet selected and shown
    window2.U16(0);
    window2.U16(0);
    window2.U16(0x0040);  // grid line colour: the default
    window2.U16(0);
    window2.U16(0);
    window2.U16(0);
    window2.U32(0);
    Record(stream, kWindow2, window2.Str());
    for (const SCell& cell : unique) {
        CBytes b;
        b.U16(static_cast<std::uint16_t>(cell.position >> 8));
        b.U16(static_cast<std::uint16_t>(cell.position & 0xFF));
        b.U16(kCellXf);
        if (cell.text) {
            b.U32(cell.sst);
            Record(stream, kLabelSst, b.Str());
        } else {
            b.F64(cell.number);
            Record(stream, kNumber, b.Str());
        }
    }
    Record(stream, kEof, std::string());
    return stream;
}

std::string CXlsSheetWriter::MakeFileBytes() const
{
    const std::string workbook = MakeWorkbookStream();
    SGsfOutput sink{gsf_output_memory_new()};
    if (sink.output == nullptr)
        return {};
    SGsfOutput outfile{GSF_OUTPUT(gsf_outfile_msole_new(sink.output))};
    if (outfile.output == nullptr)
        return {};
    SGsfOutput child{gsf_outfile_new_child(GSF_OUTFILE(outfile.output), "Workbook", FALSE)};
    if (child.output == nullptr)
        return {};
    bool written = gsf_output_write(child.output, workbook.size(), reinterpret_cast<const guint8*>(workbook.data()));
    written = gsf_output_close(child.output) && written;
    written = gsf_output_close(outfile.output) && written;
    if (!written)
        return {};
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.output));
    const gsf_off_t size = gsf_output_size(sink.output);
    if (bytes == nullptr || size <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

bool CXlsSheetWriter::Finish()
{
    const CStr note = MakeOverflowNote();
    if (!note.IsEmpty())
        CLogMessage().Warning(note);
    const CStr cutNote = MakeCutNote();
    if (!cutNote.IsEmpty())
        CLogMessage().Warning(cutNote);
    const std::string bytes = MakeFileBytes();
    if (bytes.empty() || !platform::WriteFileAtomically(std::filesystem::path(m_path.ToUtf8()), bytes)) {
        CLogMessage().Warning(CStr(LoadFormat(kCannotWrite) % m_path));
        return false;
    }
    return true;
}
