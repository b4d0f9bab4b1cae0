/*
 * Reads script files into UTF-16 texts with CR LF line ends, paired with names taken from the file
 * names. ReadOne picks the decoding from the byte order mark, checks the size and then loads the
 * rest. A file that cannot be used is skipped without stopping the others, and all files report
 * through one shared result.
 */
#include "scripting/udr/UDRScriptImport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/TextCodec.h"

namespace {

// 2^30 = 1,073,741,824 bytes, not counting the byte order mark.
constexpr std::uintmax_t kMaxTextBytes = std::uintmax_t{1} << 30;

enum class EEncoding { Ansi, Utf8, Utf16Le, Refused };

struct SMark {
    EEncoding encoding;
    std::size_t length;
};

SMark DecideEncoding(const std::string& head)
{
    auto startsWith = [&head](std::string_view mark) { return head.compare(0, mark.size(), mark) == 0; };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF"sv))
        return {EEncoding::Utf8, 3};
    if (startsWith("\xFF\xFE"sv))
        return {EEncoding::Utf16Le, 2};
    // The sv suffix keeps the null bytes in the mark; as a plain C string it would end at the
    // first one and match every file.
    if (startsWith("\xFE\xFF"sv) || startsWith("\x00\x00\xFE\xFF"sv))
        return {EEncoding::Refused, 0};
    return {EEncoding::Ansi, 0};
}

// CR alone gets an LF after it unless it ends the text; LF alone gets a CR before it.
template <typename Text>
Text MakeCrLf(const Text& in, typename Text::value_type cr, typename Text::value_type lf)
{
    Text out;
    out.reserve(in.size() + in.size() / 16);
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Looks at the input, not the output, so an existing CR LF stays one pair: "a\nb\rc\r\n"
        // becomes "a\r\nb\r\nc\r\n".
        if (in[i] == lf && (i == 0 || in[i - 1] != cr))
            out.push_back(cr);
        out.push_back(in[i]);
        if (in[i] == cr && i + 1 < in.size() && in[i + 1] != lf)
            out.push_back(lf);
    }
    return out;
}

bool HasHighByte(const std::string& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

std::u16string Utf16FromLittleEndian(const std::string& bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Low byte first: 41 00 gives 0x0041. An odd byte at the end is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return units;
}

// The text of one file, or nothing when it is skipped; sets result as the file asks
// (NonAscii for a UTF file with bytes of 0x80 and above, which is still read).
std::optional<std::u16string> ReadOne(const std::string& path, EScriptImportResult& result)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string head(4, '\0');
    in.read(head.data(), 4);
    // A file shorter than four bytes is compared by the bytes it has, not by the padding.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const SMark mark = DecideEncoding(head);
    if (mark.encoding == EEncoding::Refused) {
        result = EScriptImportResult::BadByteOrder;
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    // Cannot wrap below zero, as the mark's bytes were just read from this file.
    if (size - mark.length > kMaxTextBytes) {
        result = EScriptImportResult::TooLarge;
        return std::nullopt;
    }
    // Reading a file of under four bytes sets the fail state, and seekg would then do nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(mark.length));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // Line ends can be fixed on the raw bytes here and for UTF-8, where CR and LF bytes never form
    // part of another character. UTF-16 must be decoded first, as 0x0A may be half of another
    // unit.
    if (mark.encoding == EEncoding::Ansi)
        return platform::DecodeWindows1252(MakeCrLf(bytes, '\r', '\n'));
    if (mark.encoding == EEncoding::Utf16Le) {
        if (HasHighByte(bytes))
            result = EScriptImportResult::NonAscii;
        return MakeCrLf(Utf16FromLittleEndian(bytes), u'\r', u'\n');
    }
    std::optional<std::u16string> text = platform::DecodeUtf8(MakeCrLf(bytes, '\r', '\n'));
    // A file with nothing after its UTF-8 mark counts as bad too, while an empty file without a
    // mark gives an empty text.
    if (!text || text->empty()) {
        result = EScriptImportResult::BadUtf8;
        return std::nullopt;
    }
    if (HasHighByte(bytes))
        result = EScriptImportResult::NonAscii;
    return text;
}

}  // namespace

SScriptFilesRead ReadScriptFiles(const std::vector<std::string>& paths)
{
    SScriptFilesRead read;
    for (const std::string& path : paths) {
        // A file that has nothing to report leaves the result of an earlier file in place.
        std::optional<std::u16string> text = ReadOne(path, read.result);
        if (!text)
            continue;
        // Names and texts are added together, so equal indexes belong to one file. Only the last
        // extension goes: "a.b.py" becomes "a.b".
        read.names.push_back(CStr::FromUtf8(std::filesystem::path(path).stem().string()));
        read.texts.push_back(CStr(std::move(*text)));
    }
    return read;
}
