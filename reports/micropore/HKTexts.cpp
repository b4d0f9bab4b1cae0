// The texts of the Horvath-Kawazoe enumerations in the change record.
#include "core/text/Str.h"
#include "reports/micropore/HKEnums.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/model/plot/BJHPlotTexts.h"

namespace {

using namespace NHKTextIds;
using NBJHPlotTexts::Join;
using NBJHPlotTexts::Paren;

// The note is itself a string id, kRelative or kAbsolute, so both pressure columns share one base
// text and differ only in the note.
CStr PressureText(unsigned int note) { return Paren(kPressure, CStr(note)); }
// Shared by the column, overlay, plot and report texts, so a change here alters the wording in all
// four places together.
CStr CumulativeVolumeText() { return Paren(kPoreVolume, Join(kPore, kCumulative)); }
CStr DerivativeText() { return Paren(kDerivative, CStr(kPore)); }

}  // namespace

// Like the other functions here, it takes a plain int and answers kUnknown for a value outside the
// enumeration, so an unexpected stored value still gets a text.
CStr GetHKIPSelectionText(int value)
{
    switch (value) {
    case HKCalculatedIP: return CStr(kCalculated);
    case HKEnteredIP: return CStr(kEntered);
    default: return CStr(kUnknown);
    }
}

// The values are the pore model numbers that the run casts to CHKCalc::EPoreModel, so 0, 1 and 2
// must keep meaning slit, cylinder and sphere in both places.
CStr GetHKPoreModelText(int value)
{
    switch (value) {
    case 0: return CStr(kSlit);
    case 1: return CStr(kCylinder);
    case 2: return CStr(kSphere);
    default: return CStr(kUnknown);
    }
}

CStr GetHKColumnText(int value)
{
    switch (value) {
    case HKNoColumn: return CStr(kNone);
    case HKRelativePressureColumn: return PressureText(kRelative);
    case HKAbsolutePressureColumn: return PressureText(kAbsolute);
    case HKQuantityColumn: return CStr(kQuantityAdsorbed);
    case HKPoreWidthColumn: return Paren(kPoreWidth, CStr(kPore));
    case HKCumulativeVolumeColumn: return CumulativeVolumeText();
    case HKDerivativeColumn: return DerivativeText();
    default: return CStr(kUnknown);
    }
}

// The geometry overlays use the same string ids as the pore models, although their enumeration
// values are separate.
CStr GetHKOverlayText(int value)
{
    switch (value) {
    case HKOverlayNone: return CStr(kNone);
    case HKOverlaySamples: return CStr(kOverlaySamples);
    case HKCumulativeVolume: return CumulativeVolumeText();
    case HKDerivative: return DerivativeText();
    case HKOverlaySlit: return CStr(kSlit);
    case HKOverlayCylinder: return CStr(kCylinder);
    case HKOverlaySphere: return CStr(kSphere);
    case HKOverlayImported: return CStr(kImported);
    default: return CStr(kUnknown);
    }
}

CStr GetHKPlotText(int value)
{
    switch (value) {
    case HKFirstPlot: return CumulativeVolumeText();
    case HKSecondPlot: return DerivativeText();
    default: return CStr(kUnknown);
    }
}

// Covers the tabular page, the two plot pages and the summary switch. Each plot page gets the same
// text GetHKPlotText gives its plot.
CStr GetHKReportText(int value)
{
    switch (value) {
    case HKTabularPage: return CStr(kTabularReport);
    case HKFirstPlotPage: return CumulativeVolumeText();
    case HKSecondPlotPage: return DerivativeText();
    case HKSummarySwitch: return CStr(kSummaryItem);
    default: return CStr(kUnknown);
    }
}
