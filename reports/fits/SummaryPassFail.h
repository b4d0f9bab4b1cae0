#pragma once
// CSummaryPassFail: one of the summary's four pass/fail tests. A test judges one
// summary item against an optional lower and upper limit, each with a message for
// a value outside it. The limits are held in the base unit of the item's quantity
// and take that quantity's formatter whenever the item becomes known (a read, a
// choice in the editor); the formatter itself is not stored.
//
// The summary stores each test through its body alone, and the body carries its
// own version byte (2 written; 0 or 1 read with fixed 80-byte texts):
//   u8 version, u16 testOn, item, lowerOn, upperOn, f64 adsorptionPressure,
//   desorptionPressure, lower limit, upper limit, upperMessage, lowerMessage
// with the texts in the CStr stream form (version 2) or as 80 bytes of ANSI text.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"
#include "core/quantities/FormattedNumeric.h"
#include "core/text/Str.h"

class CSummaryPassFail : public CDataContainer {
public:
    // The summary items, in the order of their table (reports/fits/SummaryItems.h).
    enum EPassFailType : std::uint16_t {
        SinglePointSurfaceArea = 0,
        BETSurfaceArea,
        LangmuirSurfaceArea,
        TPlotMicroporeArea,
        TPlotExternalArea,
        BJHAdsorptionArea,
        BJHDesorptionArea,
        SinglePointAdsorptionVolume,
        SinglePointDesorptionVolume,
        TPlotMicroporeVolume,
        BJHAdsorptionVolume,
        BJHDesorptionVolume,
        AveragePoreWidth,
        BJHAdsorptionPoreWidth,
        BJHDesorptionPoreWidth,
        NanoparticleSize,
        DubininArea2,
        DubininVolume2,
        DubininArea1,
        DubininValue1,
        MPArea,
        MPVolume,
        MPLength,
        HKPoreVolume,
        HKPoreWidth,
        DHAdsorptionArea,
        DHDesorptionArea,
        DHAdsorptionVolume,
        DHDesorptionVolume,
        DHAdsorptionPoreWidth,
        DHDesorptionPoreWidth,
    };
    static constexpr int kItemCount = 31;
    static constexpr std::uint8_t kBodyVersion = 2;
    static constexpr int kOldMessageBytes = 80;
    static constexpr double kDefaultPressure = 0.3;

    // Limits on the general formatter at 0.
    CSummaryPassFail();
    CSummaryPassFail(const CSummaryPassFail&) = default;
    CSummaryPassFail& operator=(const CSummaryPassFail&) = default;
    ~CSummaryPassFail() override;

    // Everything but the limits, which keep their formatters and values.
    void SetDefaults() override;
    // The body with its version byte: 41 bytes and the two texts.
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Both limits take the formatter of the item's limit quantity, keeping their values.
    void SetLimitFormatters();
    // The item's group text directly followed by its label text.
    CStr GetItemLabel() const;
    // The item's limit formatter at its default value.
    TFormattedNumeric<double> GetLimitQuantity() const;

    std::uint16_t testOn = 0;
    EPassFailType item = SinglePointSurfaceArea;
    std::uint16_t lowerOn = 0;
    std::uint16_t upperOn = 0;
    double adsorptionPressure = kDefaultPressure;
    double desorptionPressure = kDefaultPressure;
    TFormattedNumeric<double> upperLimit;
    TFormattedNumeric<double> lowerLimit;
    CStr lowerMessage;
    CStr upperMessage;
};

// The caption of the summary item; the placeholder text for a value past the items.
CStr PassFailTypeText(const CSummaryPassFail::EPassFailType& type);
