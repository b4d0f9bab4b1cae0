/*
 * Defines the constant record that each of the three DFT report types passes to the CDFTReportType
 * constructor; the category in each record repeats what that class answers from GetModelCategory,
 * so the two must change together.
 */
#include "reports/poresize/DFTReportTypes.h"

namespace {

constexpr unsigned int kPoreInteractive = 5457;
constexpr unsigned int kDualInteractive = 5468;

}  // namespace

const SDFTTypeConstants CDFTPoreSizeReportType::kConstants{
    118, 328, 5284, 7392, u"CDFTPoreSizeReportType", DFTCategoryPorosity, true, false, "dft", kPoreInteractive, 0.9};
const SDFTTypeConstants CDFTSurfaceEnergyReportType::kConstants{
    119,  329,   5285, 7393, u"CDFTSurfaceEnergyReportType", DFTCategorySurfaceEnergy, false, false, "dft",
    kPoreInteractive, 0.6};
const SDFTTypeConstants CDFTDualModelReportType::kConstants{
    125, 340, 5467, 7445, u"CDFTDualModelReportType", DFTCategoryPorosity, true, true, "nldft", kDualInteractive, 0.9};
