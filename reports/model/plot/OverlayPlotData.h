#pragma once
// OverlayPlotData: the plot options of a report graph that can show more than the
// sample's own curve: the common plot options and what goes on the graph beside it (a
// value of the report family's overlay enumeration E: none, the other data items, a
// second quantity, the imported distributions). The pore-size and micropore graphs
// share it.
//
// Stored form (version 1, 49 bytes): the CPlotData record, then the selection as 16
// bits. A family whose enumeration is 32 bits wide takes those 16 bits as a signed
// number.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <type_traits>

#include "core/io/BinaryIO.h"
#include "reports/model/plot/PlotData.h"

template <class E>
    requires std::is_enum_v<E> && (sizeof(E) == 2 || sizeof(E) == 4)
class OverlayPlotData : public CPlotData {
public:
    using Selection = std::conditional_t<sizeof(E) == 2, std::uint16_t, std::int32_t>;
    static constexpr std::uint8_t kCurrentVersion = 1;
    static constexpr std::size_t kStoredSize = CPlotData::kStoredSize + 2;

    OverlayPlotData() = default;
    OverlayPlotData(const OverlayPlotData&) = default;
    OverlayPlotData& operator=(const OverlayPlotData&) = default;
    ~OverlayPlotData() override = default;

    void SetDefaults() override
    {
        CPlotData::SetDefaults();
        overlaySelection = 0;
    }
    std::size_t GetStoredSize() const override { return CPlotData::GetStoredSize() + 2; }
    std::uint8_t GetVersion() const override { return kCurrentVersion; }
    std::uint16_t ReadBody(std::istream& in) override { return CPlotData::ReadBody(in) && ReadSelection(in); }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        CPlotData::WriteBody(out);
        WriteLE(out, static_cast<std::uint16_t>(overlaySelection));
        return StreamOk(out);
    }

    E GetOverlaySelection() const { return static_cast<E>(overlaySelection); }
    void SetOverlaySelection(E selection) { overlaySelection = static_cast<Selection>(selection); }

    Selection overlaySelection = 0;

protected:
    bool ReadSelection(std::istream& in)
    {
        std::uint16_t stored = 0;
        if (!ReadLE(in, stored))
            return false;
        if constexpr (sizeof(E) == 2)
            overlaySelection = stored;
        else
            overlaySelection = static_cast<std::int16_t>(stored);
        return true;
    }
};
