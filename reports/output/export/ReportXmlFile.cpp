#include "reports/output/export/ReportXmlFile.h"

#include <algorithm>
#include <ostream>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace {

// The rows of a table column printed together: few enough that their scratch document
// stays small.
constexpr std::size_t kRowsAPiece = 2000;
// Indentation by the empty string: each element on a line of its own, none indented.
constexpr unsigned int kFormat = pugi::format_indent;
const char* const kIndent = "";

// Whether XML 1.0 can carry the character at all (as text or as a reference).
bool IsXmlChar(unsigned int code)
{
    return code == 0x9 || code == 0xA || code == 0xD || code >= 0x20;
}

// pugixml writes control characters as numeric references ("&#8;"), which XML 1.0
// refuses; an ampersand of the text itself is always written "&amp;", so every "&#"
// of the output is such a reference. Those XML cannot carry become a blank.
std::string BlankForbiddenReferences(const std::string& xml)
{
    std::string out;
    out.reserve(xml.size());
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml.compare(i, 2, "&#") == 0) {
            const std::size_t end = xml.find(';', i);
            if (end != std::string::npos) {
                const std::string digits = xml.substr(i + 2, end - i - 2);
                const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
                unsigned int code = 0;
                bool number = !digits.empty();
                for (std::size_t k = hex ? 1 : 0; k < digits.size() && number; ++k) {
                    const char c = digits[k];
                    if (c >= '0' && c <= '9')
                        code = code * (hex ? 16 : 10) + static_cast<unsigned int>(c - '0');
                    else if (hex && c >= 'a' && c <= 'f')
                        code = code * 16 + static_cast<unsigned int>(c - 'a' + 10);
                    else if (hex && c >= 'A' && c <= 'F')
                        code = code * 16 + static_cast<unsigned int>(c - 'A' + 10);
                    else
                        number = false;
                }
                if (number && !IsXmlChar(code)) {
                    out += ' ';
                    i = end;
                    continue;
                }
            }
        }
        out += xml[i];
    }
    return out;
}

// pugixml's printing collected in a string.
class CStringWriter : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

std::string Printed(pugi::xml_node node, unsigned int flags = kFormat)
{
    CStringWriter writer;
    node.print(writer, kIndent, flags, pugi::encoding_utf8);
    return std::move(writer.text);
}

// The file printed a piece at a time, each piece whole nodes as pugixml prints them: a
// node printed alone without indentation is exactly its text within the whole document,
// and no character reference straddles two pieces. An element may stay open while its
// children are printed piece by piece; one that gets none is printed as the empty element
// pugixml writes ("<x />").
class CXmlPieces {
public:
    explicit CXmlPieces(std::ostream& out) : m_out(out) {}

    // The byte-order mark and the declaration, as a document saves them.
    void Begin()
    {
        CStringWriter writer;
        pugi::xml_document().save(writer, kIndent, kFormat | pugi::format_write_bom, pugi::encoding_utf8);
        Write(writer.text);
    }

    // Every child of the node, whole.
    void Children(pugi::xml_node parent)
    {
        if (!parent.first_child())
            return;
        StartOpened();
        std::string text;
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
            text += Printed(child);
        Write(text);
    }

    // The element and the children it has so far; more may follow until Close. A null
    // element (pugixml out of memory) fails the file: nothing more is written.
    void Open(pugi::xml_node element)
    {
        if (!element) {
            m_failed = true;
            return;
        }
        SOpen open{element.name(), {}, {}, false};
        const std::string end = "</" + open.name + ">\n";
        if (element.first_child()) {
            // Its start tag, its children, its end tag: all but the end tag now.
            std::string text = Printed(element);
            text.resize(text.size() - end.size());
            StartOpened();
            Write(text);
            open.started = true;
        } else {
            open.empty = Printed(element);
            // Printed with an end tag instead of "/>": the start tag, then the end tag.
            open.start = Printed(element, kFormat | pugi::format_no_empty_element_tags);
            open.start.resize(open.start.size() - end.size());
            open.start += '\n';
        }
        m_open.push_back(std::move(open));
    }

    void Close()
    {
        if (m_open.empty())
            return;
        SOpen open = std::move(m_open.back());
        m_open.pop_back();
        if (open.started) {
            Write("</" + open.name + ">\n");
        } else {
            StartOpened();
            Write(open.empty);
        }
    }

    bool Good() const { return !m_failed && m_out.good(); }

private:
    struct SOpen {
        std::string name;
        std::string start;  // the start tag of an element printed without children yet
        std::string empty;  // and its form should none follow
        bool started;
    };

    // The start tags of the open elements not yet printed: a child follows.
    void StartOpened()
    {
        for (SOpen& open : m_open)
            if (!open.started) {
                Write(open.start);
                open.started = true;
            }
    }

    // The piece with its forbidden references blanked and CR LF line ends.
    void Write(const std::string& piece)
    {
        if (m_failed || !m_out)
            return;
        const std::string lines = BlankForbiddenReferences(piece);
        std::string bytes;
        bytes.reserve(lines.size() + lines.size() / 16);
        for (char c : lines) {
            if (c == '\n')
                bytes += '\r';
            bytes += c;
        }
        m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::ostream& m_out;
    std::vector<SOpen> m_open;
    bool m_failed = false;
};

// A table's rows go a piece at a time; its element and its columns' stay open meanwhile.
void WriteTable(CXmlPieces& file, const CReportTableData& table)
{
    pugi::xml_document scratch;
    file.Open(table.AppendTableXmlElement(scratch));
    for (std::size_t p = 0; p < table.GetColumnCount() && file.Good(); ++p) {
        pugi::xml_document columnScratch;
        const pugi::xml_node column = table.AppendColumnXmlElement(columnScratch, p);
        if (!column)
            continue;
        file.Open(column);
        const std::size_t rows = table.GetColumn(p)->GetRowCount();
        for (std::size_t begin = 0; begin < rows && file.Good(); begin += kRowsAPiece) {
            pugi::xml_document piece;
            const pugi::xml_node holder = piece.append_child(column.name());
            table.AppendColumnRowsXml(holder, p, begin, std::min(rows, begin + kRowsAPiece));
            file.Children(holder);
        }
        file.Close();
    }
    file.Close();
}

void WriteItem(CXmlPieces& file, const CReportDataItemBase& item)
{
    // Only a table's rows grow long; any other item is printed whole.
    const auto* table = dynamic_cast<const CReportTableData*>(&item);
    if (table != nullptr && !table->IsParameterTable()) {
        WriteTable(file, *table);
        return;
    }
    pugi::xml_document scratch;
    item.WriteXml(scratch);
    file.Children(scratch);
}

}  // namespace

bool WriteReportXmlFile(const CReportModel& model, std::ostream& out)
{
    CXmlPieces file(out);
    file.Begin();
    pugi::xml_document scratch;
    file.Open(model.AppendXmlElement(scratch));
    for (const CReportTypeNode& node : model.GetReportTypes()) {
        if (!file.Good())
            return false;
        const CReportTypeData& report = *node.GetObject();
        pugi::xml_document reportScratch;
        file.Open(report.AppendXmlElement(reportScratch));
        for (const CReportItemNode& item : report.GetItems())
            WriteItem(file, *item.GetObject());
        file.Close();
    }
    file.Close();
    out.flush();
    return file.Good();
}

std::string MakeReportXmlFile(const CReportModel& model)
{
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    WriteReportXmlFile(model, bytes);
    return std::move(bytes).str();
}
