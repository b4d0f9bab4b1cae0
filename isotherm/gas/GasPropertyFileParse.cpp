// Reading a gas property file. The file is taken line by line; blank lines are
// passed over everywhere. A number must make up its whole field and be finite.
#include "isotherm/gas/GasPropertyFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "isotherm/gas/GasCompressibilityTable.h"

namespace NGasPropertyFile {
namespace {

namespace S = NGasFileStatus;

constexpr std::size_t MaxFields = 16'000;        // fields counted on the temperature line
constexpr long MaxLines = 16'001;                // lines counted from the temperature line on
constexpr long MaxLinesPlusTemperatures = 16'000;
constexpr long MaxValues = 144'000;

bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool IsBlankLine(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), IsBlankChar);
}

// The line's fields, separated by blanks or tabs; at most limit of them, so a
// damaged line of millions of fields costs no more than a good one.
std::vector<std::string_view> Fields(std::string_view line, std::size_t limit)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size() && fields.size() < limit) {
        while (i < line.size() && IsBlankChar(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlankChar(line[i]))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// from_chars refuses the '+' that files written by other tools may carry.
std::string_view WithoutPlus(std::string_view field)
{
    if (field.size() > 1 && field[0] == '+' && field[1] != '-' && field[1] != '+')
        field.remove_prefix(1);
    return field;
}

bool ParseDouble(std::string_view field, double& out)
{
    field = WithoutPlus(field);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

// An integer, also when written with a point ("1.0").
bool ParseInt(std::string_view field, int& out)
{
    std::string_view digits = WithoutPlus(field);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        out = value;
        return true;
    }
    double real = 0;
    if (!ParseDouble(field, real) || real != std::trunc(real) || real < std::numeric_limits<int>::min() ||
        real > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(real);
    return true;
}

// A cursor over the file's lines (given without their ends). Lines are found
// as they are asked for, so a file of empty lines costs no memory.
class CLineReader {
public:
    explicit CLineReader(std::string_view text) : m_text(text)
    {
        // A byte-order mark from an editor is no part of the header.
        if (m_text.starts_with("\xEF\xBB\xBF"))
            m_text.remove_prefix(3);
    }

    bool AtEnd() const { return m_next >= m_text.size(); }
    std::string_view Peek() const { return LineAt(m_next); }
    void Skip() { m_next = NextLineStart(m_next); }

    void SkipBlankLines()
    {
        while (!AtEnd() && IsBlankLine(Peek()))
            Skip();
    }

    // The next line that is not blank; false at the end of the file.
    bool NextContent(std::string_view& line)
    {
        SkipBlankLines();
        if (AtEnd())
            return false;
        line = Peek();
        Skip();
        return true;
    }

    // Lines that are not blank from the cursor on, counting at most limit.
    long CountContentLines(long limit) const
    {
        long count = 0;
        for (std::size_t at = m_next; at < m_text.size() && count < limit; at = NextLineStart(at))
            if (!IsBlankLine(LineAt(at)))
                ++count;
        return count;
    }

private:
    std::size_t NextLineStart(std::size_t at) const
    {
        const std::size_t end = m_text.find('\n', at);
        return end == std::string_view::npos ? m_text.size() : end + 1;
    }

    std::string_view LineAt(std::size_t at) const
    {
        std::string_view line = m_text.substr(at, m_text.find('\n', at) - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }

    std::string_view m_text;
    std::size_t m_next = 0;
};

// The version from the header "FPIv<n>"; a file without it is version 1 and
// its first line is data. 0 when the header's number is unreadable.
int ReadVersion(CLineReader& lines)
{
    if (lines.AtEnd())
        return 1;
    const std::string_view line = lines.Peek();
    if (!line.starts_with("FPIv") || line.size() < 5)
        return 1;
    lines.Skip();
    const std::vector<std::string_view> fields = Fields(line.substr(4), 2);
    int version = 0;
    if (fields.size() != 1 || !ParseInt(fields[0], version) || version < 1)
        return 0;
    return version;
}

void SkipComments(CLineReader& lines)
{
    for (lines.SkipBlankLines(); !lines.AtEnd() && lines.Peek().starts_with('#'); lines.SkipBlankLines())
        lines.Skip();
}

struct SConstant {
    const char* key;
    int sinceVersion;
    int SGasPropertyData::*integer;
    double SGasPropertyData::*real;
};

constexpr SConstant Constants[] = {
    {"number_of_atoms", 7, &SGasPropertyData::numberOfAtoms, nullptr},
    {"MW", 2, nullptr, &SGasPropertyData::molecularWeight},
    {"MFC", 2, nullptr, &SGasPropertyData::mfcFactor},
    {"Kalrez", 2, &SGasPropertyData::kalrez, nullptr},
    {"HSD", 2, nullptr, &SGasPropertyData::hardSphereDiameter},
    {"TC", 4, nullptr, &SGasPropertyData::thermalConductivity},
    {"specific_heat_capacity", 7, nullptr, &SGasPropertyData::specificHeatCapacity},
    {"Tcrit", 2, nullptr, &SGasPropertyData::criticalTemperature},
    {"Pcrit", 2, nullptr, &SGasPropertyData::criticalPressure},
    {"Ttrip", 2, nullptr, &SGasPropertyData::triplePointTemperature},
    {"Ptrip", 2, nullptr, &SGasPropertyData::triplePointPressure},
};

// One constant: its key, then its value; anything after the value is a remark.
int ReadConstant(CLineReader& lines, const SConstant& constant, SGasPropertyData& data)
{
    std::string_view line;
    if (!lines.NextContent(line))
        return S::ReadFailed;
    const std::vector<std::string_view> fields = Fields(line, 2);
    if (!EqualsNoCase(fields[0], constant.key) || fields.size() < 2)
        return S::BadLayout;
    if (constant.integer) {
        int value = 0;
        if (!ParseInt(fields[1], value))
            return S::ReadFailed;
        data.*constant.integer = value;
    } else {
        double value = 0;
        if (!ParseDouble(fields[1], value))
            return S::ReadFailed;
        data.*constant.real = value;
    }
    return S::Ok;
}

// A keyed row of exactly n numbers. A version-1 temperature row has a label
// of its own instead of the key.
int ReadKeyedRow(CLineReader& lines, const char* key, unsigned n, CNumVector<double>& values)
{
    std::string_view line;
    if (!lines.NextContent(line))
        return S::BadLayout;
    const std::vector<std::string_view> fields = Fields(line, n + 2);
    if ((key && !EqualsNoCase(fields[0], key)) || fields.size() != n + 1)
        return S::BadLayout;
    for (unsigned i = 0; i < n; ++i)
        if (!ParseDouble(fields[i + 1], values[i]))
            return S::BadLayout;
    return S::Ok;
}

bool StrictlyIncreasing(const CNumVector<double>& v)
{
    for (unsigned i = 1; i < v.GetCount(); ++i)
        if (!(v[i] > v[i - 1]))
            return false;
    return true;
}

// The grid lines: a pressure above the previous one, then a Z per temperature.
// A short line gets -1 (no value) for the missing ones, a long line loses the
// extra ones; both are remarked with status 1.
int ReadGrid(CLineReader& lines, SGasPropertyData& data, int status)
{
    const unsigned rows = data.pressures.GetCount();
    const unsigned columns = data.temperatures.GetCount();
    data.pressures[0] = 0;
    std::fill(data.z[0].begin(), data.z[0].end(), 1.0);
    for (unsigned r = 1; r < rows; ++r) {
        std::string_view line;
        if (!lines.NextContent(line))
            return S::ReadFailed;
        const std::vector<std::string_view> fields = Fields(line, columns + 2);
        if (!ParseDouble(fields[0], data.pressures[r]))
            return S::ReadFailed;
        if (!(data.pressures[r] > data.pressures[r - 1]))
            return S::PressuresNotIncreasing;
        for (unsigned c = 0; c < columns; ++c) {
            if (c + 1 >= fields.size()) {
                data.z.At(r, c) = -1.0;
                status = std::max(status, S::MissingGridValues);
            } else if (!ParseDouble(fields[c + 1], data.z.At(r, c))) {
                return S::ReadFailed;
            }
        }
        if (fields.size() > columns + 1)
            status = std::max(status, S::MissingGridValues);
    }
    return status;
}

}  // namespace

int Parse(std::string_view text, SGasPropertyData& data)
{
    data = SGasPropertyData();
    CLineReader lines(text);
    const int version = ReadVersion(lines);
    if (version == 0)
        return S::ReadFailed;
    int status = version < CurrentVersion ? S::OldVersion : S::Ok;
    SkipComments(lines);

    if (version >= 2) {
        for (const SConstant& constant : Constants) {
            if (version < constant.sinceVersion)
                continue;
            if (const int result = ReadConstant(lines, constant, data); result != S::Ok)
                return result;
        }
        data.kalrez = data.kalrez != 0 ? 1 : 0;
    }

    // Sizes: the temperature line gives the temperatures, the lines from it to
    // the end give the pressures (after the keyed rows, plus pressure 0).
    lines.SkipBlankLines();
    const long keyedRows = version >= 2 ? 4 : 3;
    const long lineCount = lines.CountContentLines(MaxLines);
    const long temperatures =
        lines.AtEnd() ? 0 : static_cast<long>(Fields(lines.Peek(), MaxFields).size()) - 1;
    if (lineCount < keyedRows)
        return S::BadLayout;
    if (lineCount + temperatures > MaxLinesPlusTemperatures || lineCount * temperatures > MaxValues)
        return S::TooLarge;
    if (lineCount * temperatures == 0)
        return S::ReadFailed;
    const auto nT = static_cast<unsigned>(temperatures);
    data.pressures.SetSize(static_cast<unsigned>(lineCount - keyedRows));
    for (CNumVector<double>* v : {&data.temperatures, &data.psat, &data.psub, &data.gamma, &data.vliquid}) {
        v->SetSize(nT);
        std::fill(v->begin(), v->end(), 0.0);
    }
    data.z.Resize(data.pressures.GetCount(), nT, false);

    if (const int result = ReadKeyedRow(lines, version >= 2 ? "temperature" : nullptr, nT, data.temperatures);
        result != S::Ok)
        return result;
    if (!StrictlyIncreasing(data.temperatures))
        return S::TemperaturesNotIncreasing;
    struct SRow {
        const char* key;
        CNumVector<double> SGasPropertyData::*values;
    };
    for (const SRow& row : {SRow{"psat", &SGasPropertyData::psat}, SRow{"psub", &SGasPropertyData::psub},
                            SRow{"gamma", &SGasPropertyData::gamma}, SRow{"vliquid", &SGasPropertyData::vliquid}}) {
        if (version < 2 && row.values == &SGasPropertyData::psub)
            continue;
        if (const int result = ReadKeyedRow(lines, row.key, nT, data.*row.values); result != S::Ok)
            return result;
    }
    return ReadGrid(lines, data, status);
}

}  // namespace NGasPropertyFile
