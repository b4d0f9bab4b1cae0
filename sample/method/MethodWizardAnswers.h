#pragma once
// What the user answered in the method wizard, and the filler that turns the answers
// into a new method. The method's sections (degas, analysis conditions, report types)
// rank above the wizard's window, so the filler is installed at start-up.

#include <array>
#include <cstdint>
#include <functional>

#include "core/files/FileSpec.h"

class CCoordSubset;

// The report items the wizard offers, in list order.
enum EMethodReportItem : int {
    kMicroporeItem = 0,    // HK and DFT pore size
    kBetItem = 1,          // BET
    kTPlotItem = 2,        // t-plot
    kSaturationItem = 3,   // points up to saturation, no report
    kAdsorptionItem = 4,   // BJH adsorption: the full adsorption branch
    kDesorptionItem = 5,   // BJH desorption
    kReportItemCount = 6,
};

// The adsorptive the chosen file holds.
enum class EMethodAdsorptiveKind : int { Nitrogen = 0, Krypton = 1, Other = 2 };

struct SMethodWizardAnswers {
    // Materials 0 to 6 have recipes; 7 (no choice) matches none.
    static constexpr int kNoMaterial = 7;

    int material = kNoMaterial;
    int morphology = 0;
    double degasTemperature = 300.0;  // base units of DSoakTemp
    EMethodAdsorptiveKind adsorptiveKind = EMethodAdsorptiveKind::Other;
    // The adsorptive of the analysis (resolved: it exists on disk).
    CFileSpec adsorptiveFile;
    // Item n is listed for the material and checked.
    std::array<bool, kReportItemCount> reports{};

    bool Has(int item) const { return item >= 0 && item < kReportItemCount && reports[static_cast<std::size_t>(item)]; }
    bool IsKrypton() const { return adsorptiveKind == EMethodAdsorptiveKind::Krypton; }
};

// Fills a newly created method document from the answers; false when a recipe failed.
using MethodWizardFiller = std::function<bool(CCoordSubset& method, const SMethodWizardAnswers& answers)>;

void SetMethodWizardFiller(MethodWizardFiller filler);
const MethodWizardFiller& GetMethodWizardFiller();
