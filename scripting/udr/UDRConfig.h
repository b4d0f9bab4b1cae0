#pragma once
// One of the five configurations of a user-defined report: which script of the report's
// list runs, under which title, over which pressure range and whether the overlay files
// go with the sample. The selected flag marks the configuration an interactive editor
// works on; it lives only while that editor is open and is never stored.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "isotherm/range/PressureRange.h"

struct SUDRConfigBase {
    std::int32_t enabled = 0;
    std::uint16_t overlays = 0;
    std::int32_t scriptId = 0;
    CStr title;
    std::uint8_t selected = 0;
};

namespace NGasAds {

class SUDRConfig : public SUDRConfigBase, public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 1;
    // The default title; a configuration still carrying it counts as untitled.
    static constexpr unsigned int kDefaultTitleText = 3062;

    SUDRConfig();

    CPressureRange range;

    // Whether the title is still the default one.
    bool HasDefaultTitle() const;

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
};

}  // namespace NGasAds
