#pragma once
// KindedOverlayPlotData: the plot options of a micropore report graph (Horvath-Kawazoe
// and MP): the overlay plot options plus the kind of distribution the graph plots, a
// value of the same enumeration E as the overlay (2 = cumulative pore volume, the
// first kind of every such family).
//
// Stored form (version 2, 53 bytes): the OverlayPlotData body (CPlotData body, overlay
// as 16 bits), then the kind as 32 bits. A version-1 record has no kind: the object
// keeps the one it had, and the report type that owns the plots repairs it.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "reports/model/plot/OverlayPlotData.h"

template <class E>
class KindedOverlayPlotData : public OverlayPlotData<E> {
public:
    static constexpr std::uint8_t kCurrentVersion = 2;
    static constexpr std::size_t kStoredSize = CPlotData::kStoredSize + 6;
    static constexpr std::int32_t kDefaultKind = 2;

    KindedOverlayPlotData() = default;
    KindedOverlayPlotData(const KindedOverlayPlotData&) = default;
    KindedOverlayPlotData& operator=(const KindedOverlayPlotData&) = default;
    ~KindedOverlayPlotData() override = default;

    // The plot defaults, no overlay, cumulative pore volume.
    void SetDefaults() override
    {
        OverlayPlotData<E>::SetDefaults();
        graphKind = kDefaultKind;
    }
    std::size_t GetStoredSize() const override { return CPlotData::GetStoredSize() + 6; }
    std::uint8_t GetVersion() const override { return kCurrentVersion; }
    std::uint16_t ReadBody(std::istream& in) override
    {
        if (!CPlotData::ReadBody(in) || !this->ReadSelection(in))
            return 0;
        if (this->GetVersionMember() > 1) {
            std::uint32_t stored = 0;
            if (!ReadLE(in, stored))
                return 0;
            graphKind = static_cast<std::int32_t>(stored);
        }
        return this->StreamOk(in);
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        OverlayPlotData<E>::WriteBody(out);
        WriteLE(out, static_cast<std::uint32_t>(graphKind));
        return this->StreamOk(out);
    }

    E GetGraphKind() const { return static_cast<E>(graphKind); }

    std::int32_t graphKind = kDefaultKind;
};
