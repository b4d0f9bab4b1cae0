#pragma once
// Thin versioned-record adapters (version 2) that read a directory or an attribute
// subset straight from a stream, without a subset file around them.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"

namespace NSubsetFile {

template <class TContent>
class TData : public CDataContainer {
public:
    TContent data;

    void SetDefaults() override { data.Clear(); }
    std::uint8_t GetVersion() const override { return 2; }
    std::size_t GetStoredSize() const override { return data.GetStoredSize(); }
    std::uint16_t ReadBody(std::istream& in) override { return data.ReadBody(in, GetVersionMember()); }
    std::uint16_t WriteBody(std::ostream& out) const override { return data.WriteBody(out); }
};

}  // namespace NSubsetFile
