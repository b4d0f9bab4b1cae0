#pragma once
// A switch of an old report record: a signed byte, kept as the word the current record
// holds.

#include <cstddef>
#include <cstdint>
#include <span>

#include "reports/model/reporttypes/OldRecordFields.h"

namespace NOldRecordSwitch {

// The signed byte at the offset widened with its sign (-1 stays all ones).
inline std::uint16_t SignedByte(std::span<const std::uint8_t> block, std::size_t offset)
{
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(OldRecordValue<std::int8_t>(block, offset)));
}

}  // namespace NOldRecordSwitch
