/*
 * Reads, writes and numbers the user parameters. ReadBody picks one of three record forms by the
 * version and, for version 1, by the first bytes of the body. Each form is read into locals and
 * the members are assigned only when the record is complete, so a failed read leaves them
 * unchanged. Writing produces only the current form.
 */
#include "sample/info/UserParameter.h"

#include <array>
#include <charconv>
#include <istream>
#include <ostream>
#include <string>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/data/TypeRegistry.h"
#include "core/io/BinaryIO.h"
#include "core/text/Format.h"

namespace {

constexpr unsigned int kDefaultName = 8653;   // "Parameter"
constexpr unsigned int kNumberedName = 8654;  // "%s %d": previous name, number
constexpr unsigned int kTypeLabel = 34200;
constexpr unsigned int kNameLabel = 3450;
constexpr unsigned int kValueLabel = 34201;
constexpr unsigned int kHiddenLabel = 3452;
// How a stored text begins: its marker and its form 1.
constexpr std::array<unsigned char, 3> kStoredTextStart{0xE0, 0x01, 0x00};

// Whether the body starts as a stored text; the stream is left where it was.
bool StartsWithStoredText(std::istream& in)
{
    const std::istream::pos_type position = in.tellg();
    // A stream that cannot tell its position could not be put back after the bytes are read, so
    // the check is left to CStr.
    if (position == std::istream::pos_type(-1))
        return CStr::IsStreamString(in);
    std::array<char, kStoredTextStart.size()> start{};
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    const bool whole = in.gcount() == static_cast<std::streamsize>(start.size());
    // A short read sets the fail bit, and seekg does nothing while that is set, so the state is
    // cleared first.
    in.clear();
    in.seekg(position);
    if (!whole)
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (static_cast<unsigned char>(start[i]) != kStoredTextStart[i])
            return false;
    return true;
}

// The number of a value text in the classic locale; 0.0 when it is not one.
double NumberOfText(const CStr& text)
{
    CStr trimmed = text;
    // from_chars does not skip leading blanks, and trailing ones would fail the end test below.
    trimmed.Trim();
    const std::string utf8 = trimmed.ToUtf8();
    double number = 0.0;
    const char* end = utf8.data() + utf8.size();
    const auto [stop, error] = std::from_chars(utf8.data(), end, number);
    // The whole text must be a number: "1.5" gives 1.5, while "1,5" stops at the comma and gives
    // 0.0, as does an empty text.
    return error == std::errc() && stop == end ? number : 0.0;
}

}  // namespace

CUserParameter::CUserParameter()
{
    SetDefaults();
}

void CUserParameter::SetDefaults()
{
    name = CStr(kDefaultName);
    value = 0.0;
    hidden = 1;
}

std::size_t CUserParameter::GetStoredSize() const
{
    // Version byte 1, value 8 and flag 2 make the 11.
    return 11 + static_cast<std::size_t>(name.GetStreamSize());
}

std::uint16_t CUserParameter::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Only version 1 is ambiguous; the probe restores the position, so either reader starts at the
    // beginning of the body.
    if (version == 1 && StartsWithStoredText(in))
        return ReadTextForm(in);
    CStr readName;
    if (version >= 2) {
        if (!CStr::IsStreamString(in))
            return 0;
        readName.Read(in);
    } else {
        readName.ReadAnsi(in, kAnsiNameBytes);
    }
    double readValue = 0.0;
    std::int16_t readHidden = 0;
    // The fail test comes first to catch a name that could not be read.
    if (in.fail() || !ReadLE(in, readValue) || !ReadLE(in, readHidden))
        return 0;
    name = readName;
    value = readValue;
    hidden = readHidden;
    return StreamOk(in);
}

std::uint16_t CUserParameter::ReadTextForm(std::istream& in)
{
    CStr readName;
    CStr readValue;
    readName.Read(in);
    if (in.fail() || !CStr::IsStreamString(in))
        return 0;
    readValue.Read(in);
    if (in.fail())
        return 0;
    name = readName;
    value = NumberOfText(readValue);
    // This form has no flag, so an empty value text stands for switched off: "" gives 0.0 and
    // hidden 1, "2.5" gives 2.5 and hidden 0.
    hidden = readValue.IsEmpty() ? 1 : 0;
    return StreamOk(in);
}

std::uint16_t CUserParameter::WriteBody(std::ostream& out) const
{
    name.Write(out);
    WriteLE(out, value);
    WriteLE(out, hidden);
    return StreamOk(out);
}

void CUserParameter::RegisterType()
{
    const CUserParameter parameter;
    RegisterTypeDescription<CUserParameter>(
        NMeta::TextOfId(kTypeLabel),
        {NMeta::MemberText(MemberOffset(parameter, parameter.name), NMeta::TextOfId(kNameLabel)),
         NMeta::MemberReal(MemberOffset(parameter, parameter.value), NMeta::TextOfId(kValueLabel)),
         NMeta::MemberFlag<std::int16_t>(MemberOffset(parameter, parameter.hidden), NMeta::TextOfId(kHiddenLabel))});
}

void CUserParameterList::SetDefaults()
{
    // Must run before the loop, which builds on the default names. Without it a second call would
    // number names that already carry a number.
    TDynamicTableDC<CUserParameter, 3, 0>::SetDefaults();
    int number = 1;
    // "Parameter" becomes "Parameter 1", "Parameter 2" and "Parameter 3".
    for (CUserParameter& parameter : *this)
        parameter.name = CStr(LoadFormat(kNumberedName) % parameter.name % number++);
}
