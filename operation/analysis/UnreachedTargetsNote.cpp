/*
 * Builds the sentence that tells why a run left targets unreached. Each pressure is sorted into
 * one of three groups: past the manifold's maximum, at the transducer's end, or neither. Each
 * group that isn't empty adds a clause, targets the analyser's store had no room for add a last
 * one, and the clauses are joined by semicolons inside one outer text. With nothing to report the
 * result is an empty string.
 */
#include "operation/analysis/UnreachedTargetsNote.h"

#include <string>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "isotherm/collected/AnalyserStoreEnd.h"
#include "operation/analysis/AnalysisTransducer.h"

namespace {

constexpr unsigned kUnreachedNote = 39300;
constexpr unsigned kUnreachedAboveManifold = 39301;
constexpr unsigned kUnreachedBelowManifold = 39302;
constexpr unsigned kUnreachedPastTransducer = 39451;
constexpr unsigned kUnreachedPastThousandTorr = 40836;
constexpr unsigned kUnreachedPastStore = 39929;

// The pressures as the report shows them, one unit after the last.
std::wstring UnreachedPressureList(const std::vector<double>& pressures)
{
    std::wstring list;
    DPoPress shown;
    for (const double pressure : pressures) {
        shown.SetRawValue(pressure);
        if (!list.empty())
            list += L", ";
        list += shown.GetSecondText().ToWide();
    }
    return list + L" " + shown.GetUnitText().ToWide();
}

}  // namespace

CStr UnreachedTargetsNote(const std::vector<double>& pressures, double manifold, const CStr& gas,
                          double fullScale, std::uint16_t measured, const SAnalyserStoreEnd* storeEnd)
{
    // Counted apart from pressures and added to them in the closing total, so a target must not be
    // in both lists.
    const std::size_t pastStore = storeEnd != nullptr ? storeEnd->notComeTo.size() : 0;
    if (pressures.empty() && pastStore == 0)
        return CStr();
    std::vector<double> above;
    std::vector<double> pastScale;
    std::vector<double> below;
    // A target past both the maximum and the full scale is named with the lower of the two,
    // where a dose row's doses stopped.
    const bool scaleFirst = fullScale > 0.0 && (!(manifold > 0.0) || fullScale <= manifold);
    for (const double pressure : pressures) {
        const bool pastManifold = manifold > 0.0 && pressure > manifold;
        // What passes neither limit counts as below, for instance 800 under a maximum of 900 and a
        // full scale of 1000.
        const bool atScale = AtTransducerEnd(pressure, fullScale);
        (atScale && (scaleFirst || !pastManifold) ? pastScale
         : pastManifold                           ? above
                                                  : below)
            .push_back(pressure);
    }
    std::wstring why;
    if (!above.empty()) {
        DManifoldPress limit;
        limit.SetRawValue(manifold);
        why = CStr(LoadFormat(kUnreachedAboveManifold) % UnreachedPressureList(above) %
                   limit.FormatWithUnits().ToWide() % gas.ToWide())
                  .ToWide();
    }
    if (!pastScale.empty()) {
        if (!why.empty())
            why += L"; ";
        // The comparison is exact, so the caller must pass kTenTorrFullScale itself to get its
        // text; any other scale gets the second one.
        why += CStr(LoadFormat(fullScale == kTenTorrFullScale ? kUnreachedPastTransducer : kUnreachedPastThousandTorr) %
                    UnreachedPressureList(pastScale) %
                    UnreachedPressureList({fullScale}))
                   .ToWide();
    }
    if (!below.empty()) {
        if (!why.empty())
            why += L"; ";
        why += CStr(LoadFormat(kUnreachedBelowManifold) % UnreachedPressureList(below)).ToWide();
    }
    if (pastStore > 0) {
        if (!why.empty())
            why += L"; ";
        DPoPress last;
        last.SetRawValue(storeEnd->lastPressure);
        why += CStr(LoadFormat(kUnreachedPastStore) % UnreachedPressureList(storeEnd->notComeTo) %
                    last.FormatWithUnits().ToWide() % CStr(MakeFormat(CStr(u"%.6f")) % storeEnd->lastRelative).ToWide() %
                    storeEnd->points)
                   .ToWide();
    }
    return CStr(LoadFormat(kUnreachedNote) % (pressures.size() + pastStore) % why % measured);
}
