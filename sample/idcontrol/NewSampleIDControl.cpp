/*
 * Turns a template and a running number into sample identifiers and file names. NextId formats the
 * current number without changing it; Advance moves it on, and MakeFileName can do both in that
 * order. A typed identifier goes the opposite way: SplitNextIdentifier breaks it into template and
 * number, and TakeNextIdentifier stores them. The settings are kept as a versioned section, whose
 * older layouts ReadBody fills up with defaults.
 */
#include "sample/idcontrol/NewSampleIDControl.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr int kSampleDataCategory = 1;
// Version 1 kept its texts in fixed ANSI fields.
constexpr int kV1TemplateBytes = 9;
constexpr int kV1SkippedBytes = 51 + 41 + 41;
constexpr int kV2SkippedTexts = 3;

int CountDigitPositions(const CStr& text)
{
    int n = 0;
    for (char16_t c : text.Text())
        n += c == u'~' ? 1 : 0;
    return n;
}

// Reads a stored text; false once the stream failed.
bool ReadControlText(std::istream& in, CStr& text)
{
    text.Read(in);
    return !in.fail();
}

}  // namespace

CStr SampleDataDirectory()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetSelectorInfo(kSampleDataCategory).GetLocationSpec().GetLocation() : CStr();
}

CStr FormatSampleId(const CStr& templateText, std::uint32_t number)
{
    // The number zero-padded to the template's length; longer numbers keep every digit.
    const std::string digits = [&] {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%0*lu", std::min(templateText.GetLength(), 20),
                      static_cast<unsigned long>(number));
        return std::string(buffer);
    }();
    // Digits go in from the right: for "~~~-~~~" and 42 the padded text is "0000042" and the
    // result "000-042", the seventh digit finding no position. A number with more digits than
    // positions loses its leading ones, so 1234567 gives "234-567".
    std::u16string result = templateText.Text();
    std::size_t next = digits.size();
    for (std::size_t i = result.size(); i-- > 0;) {
        if (result[i] != u'~')
            continue;
        // Padding stops at 20 digits, so with more positions than that the leftmost ones keep
        // their "~".
        if (next == 0)
            break;
        result[i] = static_cast<char16_t>(digits[--next]);
    }
    return CStr(std::move(result));
}

NewSampleIDControl::NewSampleIDControl() : CCoordSubset(static_cast<Hub*>(nullptr))
{
    SetDefaults();
}

NewSampleIDControl::NewSampleIDControl(CCoordSubset* owner) : CCoordSubset(owner) {}

NewSampleIDControl::NewSampleIDControl(const NewSampleIDControl& other)
    : CCoordSubset(static_cast<Hub*>(nullptr))
{
    CopyStoredValues(other);
}

NewSampleIDControl::~NewSampleIDControl() = default;

void NewSampleIDControl::SetDefaults()
{
    m_runningNumber = 0;
    m_idTemplate = CStr(u"~~~-~~~");
    m_fileNameTemplate = CStr(u"$");
    m_numberingFlag = 0;
    m_directoryFlag = 0;
    m_directory = SampleDataDirectory();
}

void NewSampleIDControl::CopyStoredValues(const NewSampleIDControl& other)
{
    m_runningNumber = other.m_runningNumber;
    m_idTemplate = other.m_idTemplate;
    m_fileNameTemplate = other.m_fileNameTemplate;
    m_numberingFlag = other.m_numberingFlag;
    m_directoryFlag = other.m_directoryFlag;
    m_directory = other.m_directory;
}

std::size_t NewSampleIDControl::GetStoredSize() const
{
    // Nine fixed bytes: 1 for the version, 4 for the running number and 2 for each flag.
    return 9 + static_cast<std::size_t>(m_idTemplate.GetStreamSize() + m_fileNameTemplate.GetStreamSize() +
                                        m_directory.GetStreamSize());
}

std::uint16_t NewSampleIDControl::WriteBody(std::ostream& out) const
{
    WriteLE<std::uint32_t>(out, m_runningNumber);
    m_idTemplate.Write(out);
    m_fileNameTemplate.Write(out);
    WriteLE<std::uint16_t>(out, m_numberingFlag);
    WriteLE<std::uint16_t>(out, m_directoryFlag);
    m_directory.Write(out);
    return StreamOk(out);
}

std::uint16_t NewSampleIDControl::Read(std::istream& in)
{
    // Kept because reading the version replaces it, and a broken record must leave the version as
    // it was too.
    const std::uint8_t previous = GetVersionMember();
    if (!ReadKnownVersion(in)) {
        SetDefaults();
        return 0;
    }
    if (ReadBody(in) != 0)
        return 1;
    SetVersionMember(previous);
    // Both refusals return 0. Only the broken record sets the failbit here; the branch for an
    // unknown version leaves the stream state to ReadKnownVersion.
    in.setstate(std::ios::failbit);
    return 0;
}

std::uint16_t NewSampleIDControl::ReadBody(std::istream& in)
{
    const std::uint8_t version = GetVersionMember();
    // Everything is read into locals, so an early return leaves the members untouched. The
    // starting values also serve versions before 4, which store neither a file-name template nor
    // flags.
    std::uint32_t number = 0;
    CStr idTemplate;
    CStr fileNameTemplate(u"$");
    std::uint16_t numberingFlag = 0;
    std::uint16_t directoryFlag = 0;
    CStr directory;
    if (!ReadLE(in, number))
        return 0;
    if (version == 1) {
        idTemplate.ReadAnsi(in, kV1TemplateBytes);
        CStr skipped;
        skipped.ReadAnsi(in, kV1SkippedBytes);
        if (in.fail())
            return 0;
    } else if (!ReadControlText(in, idTemplate)) {
        return 0;
    }
    if (version == 2) {
        CStr skipped;
        for (int i = 0; i < kV2SkippedTexts; ++i)
            if (!ReadControlText(in, skipped))
                return 0;
    }
    if (version >= 4) {
        if (!ReadControlText(in, fileNameTemplate) || !ReadLE(in, numberingFlag) || !ReadLE(in, directoryFlag) ||
            !ReadControlText(in, directory))
            return 0;
    } else {
        directory = SampleDataDirectory();
    }
    m_runningNumber = number;
    m_idTemplate = idTemplate;
    m_fileNameTemplate = fileNameTemplate;
    m_numberingFlag = numberingFlag;
    m_directoryFlag = directoryFlag;
    m_directory = directory;
    return 1;
}

int NewSampleIDControl::Load(const CFileSpec& spec, int codeMode)
{
    const std::uint32_t kept = m_runningNumber;
    const int loaded = CCoordSubset::Load(spec, codeMode);
    // The stored number may lie behind the one in memory, and taking it would give out the same
    // identifiers again. It is put back whether or not the load succeeded.
    m_runningNumber = kept;
    return loaded;
}

CStr NewSampleIDControl::NextId() const
{
    return FormatSampleId(m_idTemplate, m_runningNumber);
}

void NewSampleIDControl::Advance()
{
    // The limit is ten to the power of the positions: "~~~-~~~" has six, so 999999 + 1 reaches
    // 1000000 and wraps to 0. Without any position the limit is 1 and each call wraps.
    const int positions = CountDigitPositions(m_idTemplate);
    // Ten or more positions hold every u32; only the u32 itself can then run out.
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    if (positions < 10) {
        limit = 1;
        for (int i = 0; i < positions; ++i)
            limit *= 10;
    }
    // Widened before adding: in 32 bits 4294967295 + 1 would become 0 and slip past the warning.
    const std::uint64_t next = std::uint64_t{m_runningNumber} + 1;
    if (next >= limit || next > std::numeric_limits<std::uint32_t>::max()) {
        CLogMessage().Warning(kWrapMessage);
        m_runningNumber = 0;
        return;
    }
    m_runningNumber = static_cast<std::uint32_t>(next);
}

CStr NewSampleIDControl::MakeFileName(bool advance, const CStr& text)
{
    if (advance)
        Advance();
    CStr name = text.IsEmpty() ? m_fileNameTemplate : text;
    if (name.Find(u'$') < 0)
        name += CStr(u" $");
    const std::u16string id = NextId().Text();
    // Built in a second string, so a "$" that comes in with the identifier is not replaced again.
    // With identifier "000-043" the text "Run" becomes "Run $" and then "Run 000-043".
    std::u16string result;
    for (char16_t c : name.Text()) {
        if (c == u'$')
            result += id;
        else
            result.push_back(c);
    }
    return CStr(std::move(result));
}

bool NewSampleIDControl::HasNumberFor(const CFileSpec& file) const
{
    return std::any_of(m_remembered.begin(), m_remembered.end(), [&](const auto& entry) { return entry.first == file; });
}

void NewSampleIDControl::SetNumberFor(const CFileSpec& file, std::uint32_t number)
{
    const CCoordSubset* owner = GetParent();
    // The owner's own file takes the number as given and gets no entry in the list.
    if (owner && !file.IsEmpty() && owner->GetFileSpec() == file) {
        m_runningNumber = number;
        return;
    }
    auto found = std::find_if(m_remembered.begin(), m_remembered.end(),
                              [&](const auto& entry) { return entry.first == file; });
    if (found == m_remembered.end()) {
        m_remembered.emplace_back(file, number);
        // Appending may move the vector's storage, so the iterator is taken afresh.
        found = std::prev(m_remembered.end());
    }
    m_runningNumber = found->second;
}

bool NewSampleIDControl::SplitNextIdentifier(const CStr& text, CStr& idTemplate, std::uint32_t& number)
{
    std::u16string pattern = text.Text();
    std::uint64_t value = 0;
    int digits = 0;
    for (char16_t& c : pattern) {
        if (c < u'0' || c > u'9')
            continue;
        // Digits anywhere in the text form one number: "AB12-034" gives "AB~~-~~~" and 12034.
        // Testing the range after each digit also keeps the 64-bit value from overflowing on long
        // input.
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
        // Refused rather than wrapped: the running number could not show it.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return false;
        c = u'~';
        ++digits;
    }
    // Leading zeros count as digits, so "007" passes with the number 7.
    if (digits < kMinIdDigits)
        return false;
    idTemplate = CStr(std::move(pattern));
    number = static_cast<std::uint32_t>(value);
    return true;
}

bool NewSampleIDControl::TakeNextIdentifier(const CStr& text)
{
    CStr idTemplate;
    std::uint32_t number = 0;
    if (!SplitNextIdentifier(text, idTemplate, number))
        return false;
    m_idTemplate = idTemplate;
    if (const CCoordSubset* owner = GetParent())
        SetNumberFor(owner->GetFileSpec(), number);
    else
        m_runningNumber = number;
    return true;
}
