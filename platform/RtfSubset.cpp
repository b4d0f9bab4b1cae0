/*
 * Converts between RTF text and a plain document of paragraphs and formatted runs. Reading is a
 * single pass: Reader takes the input byte by byte, keeps a stack with one state per open group,
 * and sends each character to the text, the font table, the colour table or nowhere, according to
 * the group's destination. Text picks up its face and colour from the tables as it arrives, so
 * these must come before it. Writing goes over the document twice, first to collect the tables and
 * then to emit the text, using only constructs that Reader understands.
 */
#include "platform/RtfSubset.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/HexDigit.h"
#include "platform/TextCodec.h"

namespace platform {

namespace {

// RTF gives sizes in half points, so 24 is 12 pt.
constexpr int kDefaultHalfPoints = 24;
// Deeper groups are read as if they were one level: the stack stays small whatever the input.
constexpr std::size_t kMaxDepth = 256;
// A longer word is cut to this length for comparison, though all its letters are still consumed.
constexpr std::size_t kMaxWordLength = 32;
// Ten digits stay far below the 64-bit limit, so the sum in ReadControl cannot overflow before it
// is clamped.
constexpr std::size_t kMaxParameterDigits = 10;
// Stands for a line break inside a paragraph, in both directions: "\line" becomes this unit and
// this unit becomes "\line".
constexpr char16_t kLineBreak = u'\u2028';

enum class Destination : std::uint8_t { Text, FontTable, ColorTable, Skip };

// What a brace saves and restores. An opening group starts with a copy of the enclosing one's
// state, and closing it drops the copy, so "{\b x}y" leaves y as it was before the group.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int font = -1;  // -1: the default font (\deff)
    int halfPoints = kDefaultHalfPoints;
    int color = 0;
    int unicodeSkip = 1;
    RtfAlignment alignment = RtfAlignment::Left;
};

// An entry stays automatic until a red, green or blue word touches it. The value holds red in the
// low byte, then green, then blue.
struct ColorEntry {
    bool automatic = true;
    std::uint32_t value = 0;
};

// Destinations whose content is not text of the document.
constexpr std::array<std::string_view, 26> kSkippedDestinations = {
    "info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
    "footerl", "footerr", "footerf", "fldinst", "themedata", "colorschememapping", "latentstyles",
    "datastore", "xmlnstbl", "listtable", "listoverridetable", "rsidtbl", "generator", "filetbl",
    "revtbl", "falt", "footnote"};

// Plain ASCII comparison, independent of the locale and valid for negative char values.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    explicit Reader(std::string_view rtf) : m_in(rtf) {}

    RtfDocument Read()
    {
        while (m_pos < m_in.size() && !m_done) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{': OpenGroup(); break;
            case '}': CloseGroup(); break;
            case '\\': ReadControl(); break;
            case '\r':
            case '\n': break;
            default: Character(static_cast<unsigned char>(c)); break;
            }
        }
        // The last paragraph may lack its \par. It is kept only when it has text, so a document
        // ending in \par does not gain an empty paragraph.
        if (!m_paragraph.runs.empty()) {
            m_paragraph.alignment = State().alignment;
            m_document.paragraphs.push_back(std::move(m_paragraph));
        }
        return std::move(m_document);
    }

private:
    // Valid at any time: the stack starts with one state and CloseGroup never pops the last.
    GroupState& State() { return m_stack.back(); }

    void OpenGroup()
    {
        m_pendingSkip = 0;
        m_ignorable = false;
        m_groupStart = true;
        if (m_stack.size() >= kMaxDepth) {
            // Past the limit braces are only counted, so each closing brace still pairs with its
            // own opening one. Formatting set in such a group stays in force until the deepest
            // stacked group closes.
            ++m_overflow;
            return;
        }
        m_stack.push_back(State());
    }

    void CloseGroup()
    {
        m_pendingSkip = 0;
        m_ignorable = false;
        m_groupStart = false;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        // Saves a last font name that has no closing semicolon. After a proper "Arial;" the name
        // is already empty and this does nothing.
        if (State().destination == Destination::FontTable)
            CommitFontName();
        if (m_stack.size() > 1) {
            m_stack.pop_back();
            // The document's own group has closed: what follows is not part of it.
            if (m_stack.size() == 1 && m_rootOpened)
                m_done = true;
        }
    }

    // Called with the position just after a backslash. A letter starts a control word with an
    // optional number; anything else is a one-character symbol.
    void ReadControl()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!IsLetter(c)) {
            ++m_pos;
            ControlSymbol(c);
            return;
        }
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && IsLetter(m_in[m_pos]))
            ++m_pos;
        const std::string_view word = m_in.substr(start, std::min(m_pos - start, kMaxWordLength));
        bool hasParameter = false;
        bool negative = false;
        std::int64_t parameter = 0;
        // A minus sign belongs to the word only when a digit follows, so in "\b-x" it remains
        // text.
        if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && IsDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        std::size_t digits = 0;
        while (m_pos < m_in.size() && IsDigit(m_in[m_pos])) {
            // Digits past the tenth are consumed but not added, so they do not turn up as text.
            if (digits++ < kMaxParameterDigits)
                parameter = parameter * 10 + (m_in[m_pos] - '0');
            hasParameter = true;
            ++m_pos;
        }
        // One space ends the word and is not text; a second space would be shown.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        parameter = std::clamp<std::int64_t>(negative ? -parameter : parameter, INT32_MIN, INT32_MAX);
        ControlWord(word, hasParameter, static_cast<int>(parameter));
    }

    void ControlSymbol(char c)
    {
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        switch (c) {
        case '\\':
        case '{':
        case '}': Character(static_cast<unsigned char>(c)); return;
        case '\'': {
            const int high = m_pos < m_in.size() ? HexDigitValue(m_in[m_pos]) : -1;
            const int low = m_pos + 1 < m_in.size() ? HexDigitValue(m_in[m_pos + 1]) : -1;
            if (high < 0 || low < 0) {
                // A broken escape: whatever hex digit there is goes with it.
                if (high >= 0)
                    ++m_pos;
                return;
            }
            m_pos += 2;
            Character(static_cast<unsigned char>(high * 16 + low));
            return;
        }
        case '*':
            // "\*" counts only as the first thing in a group. Group start is kept alive past it,
            // because the word that follows must see both flags to be taken as an optional
            // destination.
            m_ignorable = groupStart;
            m_groupStart = groupStart;
            return;
        case '~': Unit(u'\u00A0'); return;
        case '_': Unit(u'\u2011'); return;
        // A backslash before a line end means the same as \par, while a bare line end is ignored
        // in Read. In a CRLF pair the backslash takes the CR and the LF is then dropped.
        case '\r':
        case '\n': EndParagraph(); return;
        default: ConsumeSkipped(); return;  // \- \| \: and unknown symbols show nothing
        }
    }

    void ControlWord(std::string_view word, bool hasParameter, int parameter)
    {
        const bool groupStart = m_groupStart;
        const bool ignorable = m_ignorable;
        m_groupStart = false;
        m_ignorable = false;
        // The reference stays valid for the whole method because nothing called from here pushes
        // or pops the stack.
        GroupState& state = State();
        // "\b" and "\b1" switch on, "\b0" switches off.
        const bool on = !hasParameter || parameter != 0;

        if (word == "rtf") {
            // Two states on the stack mean the outermost group is open. Only then does its closing
            // end the reading; input that does not begin this way is read to its end.
            if (groupStart && m_stack.size() == 2)
                m_rootOpened = true;
            return;
        }
        if (word == "fonttbl") {
            state.destination = Destination::FontTable;
            m_fontNumber = 0;
            m_fontName.clear();
            return;
        }
        if (word == "colortbl") {
            state.destination = Destination::ColorTable;
            m_colorEntry = ColorEntry();
            return;
        }
        // Tables are tested before this, so a font or colour table is read even with "\*" in
        // front. Groups nested in a skipped one inherit Skip through the copied state.
        if ((groupStart && ignorable) ||
            std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) != kSkippedDestinations.end()) {
            state.destination = Destination::Skip;
            return;
        }
        if (state.destination == Destination::Skip)
            return;
        if (state.destination == Destination::FontTable) {
            if (word == "f" && hasParameter) {
                // A new \f number starts the next font, so the name gathered so far is stored
                // under the old number first.
                CommitFontName();
                m_fontNumber = parameter;
            }
            return;
        }
        if (state.destination == Destination::ColorTable) {
            // Each word replaces only its own byte: \red255\green128\blue0 gives 0x0080FF.
            const std::uint32_t value = static_cast<std::uint32_t>(std::clamp(parameter, 0, 255));
            if (word == "red")
                m_colorEntry.value = (m_colorEntry.value & 0xFFFF00u) | value;
            else if (word == "green")
                m_colorEntry.value = (m_colorEntry.value & 0xFF00FFu) | (value << 8);
            else if (word == "blue")
                m_colorEntry.value = (m_colorEntry.value & 0x00FFFFu) | (value << 16);
            else
                return;
            m_colorEntry.automatic = false;
            return;
        }

        if (word == "deff" && hasParameter) m_defaultFont = parameter;
        else if (word == "plain") {
            const GroupState reset;
            state.bold = state.italic = state.underline = state.strikeOut = false;
            state.font = reset.font;
            state.halfPoints = reset.halfPoints;
            state.color = reset.color;
        }
        else if (word == "pard") state.alignment = RtfAlignment::Left;
        else if (word == "ql") state.alignment = RtfAlignment::Left;
        else if (word == "qc") state.alignment = RtfAlignment::Center;
        else if (word == "qr") state.alignment = RtfAlignment::Right;
        else if (word == "qj") state.alignment = RtfAlignment::Justify;
        else if (word == "b") state.bold = on;
        else if (word == "i") state.italic = on;
        else if (word == "ul") state.underline = on;
        else if (word == "ulnone") state.underline = false;
        else if (word == "strike") state.strikeOut = on;
        else if (word == "f" && hasParameter) state.font = parameter;
        else if (word == "fs" && hasParameter && parameter > 0) state.halfPoints = parameter;
        else if (word == "cf" && hasParameter) state.color = parameter;
        else if (word == "uc" && hasParameter) state.unicodeSkip = std::clamp(parameter, 0, 10);
        else if (word == "u" && hasParameter) {
            ConsumeSkipped();
            // RTF numbers are signed 16-bit, so upper units arrive negative: -1279 + 65536 =
            // 64257, which is U+FB01.
            AppendUnit(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
            m_pendingSkip = state.unicodeSkip;
        }
        else if (word == "par") EndParagraph();
        else if (word == "line") Unit(kLineBreak);
        else if (word == "tab") Unit(u'\t');
        else if (word == "emdash") Unit(u'\u2014');
        else if (word == "endash") Unit(u'\u2013');
        else if (word == "lquote") Unit(u'\u2018');
        else if (word == "rquote") Unit(u'\u2019');
        else if (word == "ldblquote") Unit(u'\u201C');
        else if (word == "rdblquote") Unit(u'\u201D');
        else if (word == "bullet") Unit(u'\u2022');
        else ConsumeSkipped();
    }

    // A fallback character of \uN counts down here instead of showing.
    bool ConsumeSkipped()
    {
        if (m_pendingSkip <= 0)
            return false;
        --m_pendingSkip;
        return true;
    }

    void Character(unsigned char byte)
    {
        m_groupStart = false;
        if (ConsumeSkipped())
            return;
        GroupState& state = State();
        switch (state.destination) {
        case Destination::Skip: return;
        case Destination::FontTable:
            if (byte == ';')
                CommitFontName();
            else
                m_fontName += DecodeWindows1252(std::string(1, static_cast<char>(byte)));
            return;
        case Destination::ColorTable:
            // The semicolon ends an entry, an empty one included. In "\colortbl ;\red255;" entry 0
            // is automatic and entry 1 is red, which is how \cf numbers line up.
            if (byte == ';') {
                m_colors.push_back(m_colorEntry);
                m_colorEntry = ColorEntry();
            }
            return;
        case Destination::Text: break;
        }
        if (byte < 0x20 && byte != '\t')
            return;
        AppendUnit(DecodeWindows1252(std::string(1, static_cast<char>(byte)))[0]);
    }

    void Unit(char16_t unit)
    {
        if (ConsumeSkipped())
            return;
        AppendUnit(unit);
    }

    // Takes the current state as a format and extends the last run when the format is equal.
    // Formatting switched on and off again with no text between, as in "a{\b}b", therefore does
    // not split the run.
    void AppendUnit(char16_t unit)
    {
        const GroupState& state = State();
        if (state.destination != Destination::Text)
            return;
        RtfCharFormat format;
        format.bold = state.bold;
        format.italic = state.italic;
        format.underline = state.underline;
        format.strikeOut = state.strikeOut;
        format.face = Face(state.font < 0 ? m_defaultFont : state.font);
        format.halfPoints = state.halfPoints;
        // Index 0, an index beyond the table and an automatic entry all leave the format's
        // automatic colour in place.
        if (state.color > 0 && static_cast<std::size_t>(state.color) < m_colors.size() &&
            !m_colors[static_cast<std::size_t>(state.color)].automatic) {
            format.autoColor = false;
            format.color = m_colors[static_cast<std::size_t>(state.color)].value;
        }
        std::vector<RtfRun>& runs = m_paragraph.runs;
        if (runs.empty() || !(runs.back().format == format))
            runs.push_back(RtfRun{std::u16string(), std::move(format)});
        runs.back().text += unit;
    }

    void EndParagraph()
    {
        if (ConsumeSkipped() || State().destination != Destination::Text)
            return;
        // Alignment is read when the paragraph ends, so the last alignment word before \par
        // decides for all of it.
        m_paragraph.alignment = State().alignment;
        m_document.paragraphs.push_back(std::move(m_paragraph));
        // A moved-from paragraph has no dependable content, so a fresh one is assigned before more
        // text arrives.
        m_paragraph = RtfParagraph();
    }

    // Stores the gathered name under the current font number and clears it, so repeated calls do
    // no harm. Empty names are ignored and the first name given for a number wins.
    void CommitFontName()
    {
        // Trailing blanks are not part of a face name.
        while (!m_fontName.empty() && m_fontName.back() == u' ')
            m_fontName.pop_back();
        if (!m_fontName.empty()) {
            auto found = std::find_if(m_fonts.begin(), m_fonts.end(),
                                      [&](const auto& font) { return font.first == m_fontNumber; });
            if (found == m_fonts.end())
                m_fonts.emplace_back(m_fontNumber, m_fontName);
        }
        m_fontName.clear();
    }

    // A number the table does not know gives an empty face.
    std::u16string Face(int number) const
    {
        for (const auto& [fontNumber, face] : m_fonts) {
            if (fontNumber == number)
                return face;
        }
        return {};
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::vector<GroupState> m_stack{GroupState()};
    std::size_t m_overflow = 0;
    bool m_rootOpened = false;
    bool m_done = false;
    bool m_groupStart = false;
    bool m_ignorable = false;
    int m_pendingSkip = 0;
    int m_defaultFont = 0;
    int m_fontNumber = 0;
    std::u16string m_fontName;
    std::vector<std::pair<int, std::u16string>> m_fonts;
    std::vector<ColorEntry> m_colors;
    ColorEntry m_colorEntry;
    RtfParagraph m_paragraph;
    RtfDocument m_document;
};

// Adds the value when it is missing, so the index is its order of first appearance. WriteRtf
// relies on this: its first pass fills the lists and its second finds the same positions.
template <class T>
std::size_t IndexOf(std::vector<T>& list, const T& value)
{
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        return static_cast<std::size_t>(found - list.begin());
    list.push_back(value);
    return list.size() - 1;
}

// Escapes text so that the output is pure ASCII. Control units other than the tab are left out,
// since a raw line end would be ignored on reading anyway.
void WriteText(std::string& out, std::u16string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char16_t unit : text) {
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit == kLineBreak) {
            out += "\\line ";
        } else if (unit < 0x20) {
            continue;
        } else if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else {
            const std::string ansi = EncodeWindows1252(std::u16string_view(&unit, 1));
            // "?" marks a unit that Windows-1252 lacks. A real question mark is below 0x80 and was
            // handled above, so the two cannot be confused.
            if (ansi != "?") {
                const auto byte = static_cast<unsigned char>(ansi[0]);
                out += "\\'";
                out += kHex[byte >> 4];
                out += kHex[byte & 15];
            } else {
                out += "\\u" + std::to_string(unit > 32767 ? static_cast<int>(unit) - 65536 : static_cast<int>(unit)) + "?";
            }
        }
    }
}

}  // namespace

bool LooksLikeRtf(std::string_view text)
{
    // Tests only the opening characters; a text shorter than five simply compares unequal.
    return text.substr(0, 5) == "{\\rtf";
}

// Has no failure result: damaged or cut-off input gives whatever text was read up to that point.
RtfDocument ReadRtf(std::string_view rtf)
{
    return Reader(rtf).Read();
}

std::string WriteRtf(const RtfDocument& document)
{
    std::vector<std::u16string> faces;
    std::vector<std::uint32_t> colors;
    bool faceless = false;
    for (const RtfParagraph& paragraph : document.paragraphs) {
        for (const RtfRun& run : paragraph.runs) {
            if (!run.format.face.empty())
                IndexOf(faces, run.format.face);
            faceless = faceless || run.format.face.empty();
            if (!run.format.autoColor)
                IndexOf(colors, run.format.color);
        }
    }

    // Runs without a face take the default font: one the table does not name keeps them so.
    const std::size_t defaultFont = faceless ? faces.size() : 0;
    // With two faces and some faceless run this writes \deff2, while the table holds only f0 and
    // f1. Reading it back finds no name, so the face stays empty.
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(defaultFont) + "{\\fonttbl";
    for (std::size_t i = 0; i < faces.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil ";
        WriteText(out, faces[i]);
        out += ";}";
    }
    out += "}";
    if (!colors.empty()) {
        // The lone semicolon is automatic entry 0, which is why the colour at index i is written
        // below as \cf with i + 1.
        out += "{\\colortbl ;";
        for (const std::uint32_t color : colors) {
            out += "\\red" + std::to_string(color & 0xFF) + "\\green" + std::to_string((color >> 8) & 0xFF) + "\\blue" +
                   std::to_string((color >> 16) & 0xFF) + ";";
        }
        out += "}";
    }
    out += "\n\\uc1";
    for (const RtfParagraph& paragraph : document.paragraphs) {
        // Resets the alignment carried over from the previous paragraph, so left needs no word of
        // its own.
        out += "\\pard";
        switch (paragraph.alignment) {
        case RtfAlignment::Center: out += "\\qc"; break;
        case RtfAlignment::Right: out += "\\qr"; break;
        case RtfAlignment::Justify: out += "\\qj"; break;
        case RtfAlignment::Left: break;
        }
        for (const RtfRun& run : paragraph.runs) {
            const RtfCharFormat& format = run.format;
            // Starts each run from the defaults, so only attributes that are on need writing and
            // none leaks in from the run before.
            out += "\\plain";
            if (!format.face.empty())
                out += "\\f" + std::to_string(IndexOf(faces, format.face));
            out += "\\fs" + std::to_string(format.halfPoints);
            if (format.bold)
                out += "\\b";
            if (format.italic)
                out += "\\i";
            if (format.underline)
                out += "\\ul";
            if (format.strikeOut)
                out += "\\strike";
            if (!format.autoColor)
                out += "\\cf" + std::to_string(IndexOf(colors, format.color) + 1);
            // Ends the last control word. Without it a run starting with "5" after \fs24 would
            // read as size 245, and a leading space in the text would be lost.
            out += ' ';
            WriteText(out, run.text);
        }
        // Each paragraph gets its \par, the last and the empty ones too, so their number survives
        // reading back. The line end is only for layout.
        out += "\\par\n";
    }
    out += "}";
    return out;
}

}  // namespace platform
