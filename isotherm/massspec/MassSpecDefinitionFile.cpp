/*
 * Reads a gas library from TAB-separated text, one two-line record at a time, and hands each
 * finished entry to the caller's list. NextLine fetches a line, TabSeparatedFields cuts it, and
 * ParseTen turns ten of the fields into numbers through ParseWholeNumber. An entry is built in a
 * local and reaches the list only when both of its lines have parsed, so the gases before a
 * damaged record stay untouched.
 */
#include "isotherm/massspec/MassSpecDefinitionFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "isotherm/massspec/MassSpecList.h"

namespace {

constexpr std::size_t kMaxLineLength = 255;
constexpr char kSeparator = '\t';

enum class ELine { Read, End, TooLong };

// The next line without its line end; TooLong for a line the format cannot hold.
ELine NextLine(std::istream& in, std::string& line)
{
    // A last line without a newline is still returned: getline fails only when it can extract
    // nothing.
    if (!std::getline(in, line))
        return ELine::End;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.size() > kMaxLineLength ? ELine::TooLong : ELine::Read;
}

// The non-empty runs between TABs.
std::vector<std::string_view> TabSeparatedFields(std::string_view line)
{
    // The fields are views into line and hold only until that text changes. Empty runs are
    // skipped, so A, TAB, TAB, B gives two fields, not three.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(kSeparator, start);
        if (end == std::string_view::npos)
            end = line.size();
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// A whole field as a finite number; blanks around it are allowed.
bool ParseWholeNumber(std::string_view field, double& value)
{
    while (!field.empty() && (field.front() == ' '))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' '))
        field.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    if (field.empty())
        return false;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value, std::chars_format::general);
    // The whole field must be used up, so "28x" fails; isfinite turns away "inf" and "nan", which
    // from_chars accepts.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// first..first+9 of fields as numbers into values.
bool ParseTen(const std::vector<std::string_view>& fields, std::size_t first, CNumVector<double>& values)
{
    if (fields.size() < first + SMassSpecTableEntry::SlotCount)
        return false;
    for (unsigned i = 0; i < SMassSpecTableEntry::SlotCount; ++i) {
        if (!ParseWholeNumber(fields[first + i], values[i]))
            return false;
    }
    return true;
}

}  // namespace

SMassSpecDefinitionResult ReadMassSpecDefinition(std::istream& in, CMassSpecList& list)
{
    SMassSpecDefinitionResult result;
    auto damaged = [&result](int line) {
        result.status = EMassSpecDefinitionStatus::Damaged;
        result.badLine = line;
        return result;
    };

    std::string line;
    int lineNumber = 0;
    for (;;) {
        const ELine nameLine = NextLine(in, line);
        if (nameLine == ELine::End)
            return result;
        ++lineNumber;
        if (nameLine == ELine::TooLong)
            return damaged(lineNumber);
        const std::vector<std::string_view> names = TabSeparatedFields(line);
        if (names.empty())
            return result;
        if (names.front().front() == '#')
            continue;

        SMassSpecTableEntry entry;
        // ANSI code page. A zero byte ends the name, as it ends every text the
        // list stores: a name that went on past it could not be read back.
        const std::string_view name = names.front();
        entry.name = std::string(name.substr(0, name.find('\0')));
        // The masses are parsed before the next NextLine call, which overwrites the text that
        // names points into.
        const bool massesRead = ParseTen(names, 1, entry.masses);
        const int nameLineNumber = lineNumber;

        const ELine valueLine = NextLine(in, line);
        if (valueLine != ELine::End)
            ++lineNumber;
        if (!massesRead)
            return damaged(nameLineNumber);
        if (valueLine != ELine::Read || !ParseTen(TabSeparatedFields(line), 0, entry.intensities))
            return damaged(valueLine == ELine::End ? nameLineNumber : lineNumber);
        // An invalid entry is skipped without ending the reading. A record that replaces an entry
        // counts as well, so gases can exceed the number of entries added.
        if (list.InsertOrReplace(entry))
            ++result.gases;
    }
}

SMassSpecDefinitionResult ReadMassSpecDefinitionFile(const std::filesystem::path& path, CMassSpecList& list)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SMassSpecDefinitionResult result;
        result.status = EMassSpecDefinitionStatus::Missing;
        return result;
    }
    return ReadMassSpecDefinition(in, list);
}
