/*
 * Reads arbitrary bytes into a column array and checks that the result of Read, the state of the
 * stream and the bytes written back agree. A stored array is a version byte and 12 bytes of
 * columns. Accepted input must come back unchanged, and refused input must leave the defaults.
 */
#include "tests/fuzz/ColumnArrayFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/text/Str.h"
#include "reports/framework/columns/ColumnArray.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

class CNamedColumns : public CColumnArray {
public:
    void GetColumnNames(int, std::vector<CStr>&) const override {}
};

std::string Written(const CColumnArray& columns)
{
    std::ostringstream out;
    Check(columns.Write(out) != 0, "the array writes");
    return out.str();
}

// Takes a list instead of a literal, so zero bytes are kept.
std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

int FuzzColumnArray(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    CNamedColumns columns;
    columns.SetDefaults();
    // Plants a nonzero value first: if a refused Read left the columns untouched, the 9s would
    // fail the comparison with zeros below.
    for (int column = 0; column < CColumnArray::kColumnCount; ++column)
        columns.SetColumn(column, 9);
    std::istringstream in(input);
    const bool read = columns.Read(in) != 0;
    Check(read == !in.fail(), "the stream fails exactly when the record is refused");
    const std::string written = Written(columns);
    Check(written.size() == CColumnArray::kStoredSize, "the stated size");
    if (!read) {
        Check(written == std::string(1, '\x01') + std::string(12, '\0'), "a refused record leaves the defaults");
        return 0;
    }
    // The size is tested first, so data[0] is not read from an empty input.
    Check(size >= CColumnArray::kStoredSize && data[0] == 1, "only a whole version-1 record reads");
    // Bytes past the record are ignored: of a 15-byte input the first 13 are compared.
    Check(written == input.substr(0, CColumnArray::kStoredSize), "a record writes back as read");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeColumnArraySeeds()
{
    // The cut seed keeps 11 of these 12 bytes, which with the version byte is one short of 13.
    const std::string choices = Bytes({0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x00});
    return {
        {"seed-version-1", Bytes({0x01}) + choices},
        {"seed-values-beyond-the-choices", Bytes({0x01, 0xFF, 0xFF, 0x00, 0x80, 0x09, 0, 0, 0, 0, 0, 0x34, 0x12})},
        {"seed-cut-in-the-last-column", Bytes({0x01}) + choices.substr(0, 11)},
        {"seed-newer-version", Bytes({0x02}) + choices},
        {"seed-version-0", Bytes({0x00}) + choices},
        {"seed-trailing-bytes", Bytes({0x01}) + choices + Bytes({0xAA, 0xBB})},
        {"seed-empty", ""},
    };
}
