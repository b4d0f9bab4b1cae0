// Picking the run's identity fields out of older sample records (places: OldSamplePoints.h).
#include <cstddef>

#include "isotherm/collected/OldSamplePoints.h"

namespace {

// Eight characters such as "hh:mm:ss" plus their terminator.
constexpr std::size_t kDateTimeWidth = 9;

struct SRunLayout {
    std::size_t end;  // the record holds every field below this offset
    std::size_t code;
    std::size_t date;
    std::size_t time;
};

// The end is the time field's offset plus its width, 311 + 9 = 320. The port at 301 lies below it,
// so the same length check covers it.
constexpr SRunLayout kRunLayout12{320, 300, 302, 311};
// Here 242 + 9 = 251, which also lies past the instrument text and the serial text (216 + 16 =
// 232).
constexpr SRunLayout kRunLayout3{251, 232, 233, 242};
constexpr std::size_t kPortAt = 301;
constexpr std::size_t kInstrumentAt = 192;
constexpr std::size_t kInstrumentWidth = 24;
constexpr std::size_t kSerialAt = 216;
constexpr std::size_t kSerialWidth = 16;

// The zero-terminated text of the field; the whole field when it holds no terminator.
std::string TextAt(std::string_view record, std::size_t offset, std::size_t width)
{
    // substr throws when the offset lies past the record's end, so the length must be checked
    // before this is called.
    const std::string_view field = record.substr(offset, width);
    // Without a terminator find gives npos, and substr then keeps the full width.
    return std::string(field.substr(0, field.find('\0')));
}

std::optional<SOldRunFields> ReadCommon(std::string_view record, const SRunLayout& layout)
{
    if (record.size() < layout.end)
        return std::nullopt;
    SOldRunFields fields;
    fields.code = static_cast<std::uint8_t>(record[layout.code]);
    fields.date = TextAt(record, layout.date, kDateTimeWidth);
    fields.time = TextAt(record, layout.time, kDateTimeWidth);
    return fields;
}

}  // namespace

std::optional<SOldRunFields> ReadOldRunFieldsLayout12(std::string_view record)
{
    std::optional<SOldRunFields> fields = ReadCommon(record, kRunLayout12);
    // The port is indexed only after ReadCommon has accepted the length.
    if (fields)
        fields->port = static_cast<std::uint8_t>(record[kPortAt]);
    return fields;
}

std::optional<SOldRunFields> ReadOldRunFieldsLayout3(std::string_view record)
{
    std::optional<SOldRunFields> fields = ReadCommon(record, kRunLayout3);
    if (fields) {
        fields->instrument = TextAt(record, kInstrumentAt, kInstrumentWidth);
        fields->serial = TextAt(record, kSerialAt, kSerialWidth);
    }
    return fields;
}
