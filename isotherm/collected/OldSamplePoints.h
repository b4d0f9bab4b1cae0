#pragma once
// SOldSamplePoints: the points of a sample record of an older format, as the
// collected points take them over (CGasCollPressTable's old-format loaders). The
// readers below pick the fields out of a whole record by their fixed byte offsets;
// each refuses a record that is too short or whose point count exceeds its arrays.
//
//   layout 1: pressure kind u8 @0 (4: relative), sample mass f32 @193, pressures f32
//             @745, flag bytes @1545, point count u16 @1746, adsorption count i16
//             @1748, quantities f32 @1750, elapsed minutes i16 @2550; 200 points.
//   layout 2: pressure kind @0, sample mass @193, pressures @729, flag bytes @1529,
//             point count i16 @1739, quantities @1741, minutes @2541; 200 points;
//             every point is adsorption.
//   layout 3: flag mode u8 @8334, sample mass f32 @8520, saturation pressure f32
//             @8524, point count u16 @8600, pressures @8604, quantities @12604,
//             minutes u16 @16604, flag bytes @18604; 1000 points.
//
// The same records name the run they come from (the collected data's converters read
// it; texts are zero-terminated ANSI inside their fields):
//   layouts 1 and 2: run code u8 @300, port u8 @301, date text @302 (9 bytes,
//             "mm/dd/yy"), time text @311 (9 bytes, "hh:mm:ss").
//   layout 3: instrument text @192 (24 bytes), serial text @216 (16 bytes), record
//             type u8 @232, date text @233 (9 bytes, "dd/mm/yy"), time text @242.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SOldSamplePoints {
    static constexpr std::uint8_t kRelativePressures = 4;

    std::uint8_t pressureKind = 0;
    float sampleMass = 0.0F;
    std::uint16_t pointCount = 0;
    std::int16_t adsorptionCount = 0;  // layout 1
    float saturationPressure = 0.0F;   // layout 3
    std::uint8_t flagMode = 0;         // layout 3: which point the summary report takes
    // pointCount values each.
    std::vector<float> pressures;
    std::vector<float> quantities;
    std::vector<std::uint16_t> minutes;
    std::vector<std::uint8_t> flags;
};

std::optional<SOldSamplePoints> ReadOldSampleLayout1(std::string_view record);
std::optional<SOldSamplePoints> ReadOldSampleLayout2(std::string_view record);
std::optional<SOldSamplePoints> ReadOldSampleLayout3(std::string_view record);

// The run's fields of a record; none when the record is too short to hold them.
struct SOldRunFields {
    std::string instrument;  // layout 3
    std::string serial;      // layout 3
    std::uint8_t code = 0;   // layouts 1 and 2: the run code; layout 3: the record type
    std::uint8_t port = 0;   // layouts 1 and 2
    std::string date;
    std::string time;
};
std::optional<SOldRunFields> ReadOldRunFieldsLayout12(std::string_view record);
std::optional<SOldRunFields> ReadOldRunFieldsLayout3(std::string_view record);
