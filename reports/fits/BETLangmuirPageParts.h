#pragma once
// What the BET and Langmuir report pages and editor graphs share: where a line of text
// goes on the page, how curves are drawn and shaded, the texts both show,
// and filling a graph's data-set columns.

#include <cstdint>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportDataItemBase.h"

namespace NBETLangmuirPages {

// A line of text across the page (1/100 inch).
inline constexpr SReportRect kLineRect{30, 0, 775, 25};

// The graphs' axes, legend and curve styles are those of every fit report.
using NFitPages::kXAxis;
using NFitPages::kYAxis;
using NFitPages::kLegendMode;
using NFitPages::kDrawLine;
using NFitPages::kDrawPoints;
using NFitPages::kFittedSymbol;
using NFitPages::kLeftOutShade;
using NFitPages::kLineShade;

inline constexpr unsigned int kMonolayerRow = 5177;
inline constexpr unsigned int kCrossSectionUnit = 5112;
inline constexpr unsigned int kNoResultsValue = 5065;
inline constexpr unsigned int kLeftOutTitle = 5062;

inline void Fill(CDataSetColumn* column, const std::vector<double>& values)
{
    if (column != nullptr)
        column->SetValues(values.data(), values.size());
}

inline CStr SampleCaption(const GADList& isotherms, int index)
{
    const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
    return isotherm != nullptr ? isotherm->GetSampleCaption() : CStr();
}

inline NFitPages::CDisplay QuantityDisplay() { return NFitPages::CDisplay(DVolumeAds::StaticFormatter()); }

}  // namespace NBETLangmuirPages
