// Importing a text isotherm into the collected data: the points are read in the
// header's units, completed with the quantities dosed that the sample's models would
// have measured for them, and stored in place of the collected points.

#include <cmath>
#include <cstddef>
#include <istream>
#include <limits>
#include <memory>

#include "calc/isotherm/PointReductions.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "isotherm/collected/CollectedDataImport.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "storage/options/SubsetOptions.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/PoAndT.h"
#include "isotherm/numeric/NumVectorOfValues.h"
#include "reports/framework/isodata/TurningPoints.h"

namespace {

// Without a file the text comes from the clipboard (the Isotherm page's Paste).
constexpr unsigned kFromTheClipboard = 39161;
// A table holds at most this many points.
constexpr std::size_t kMaxPoints = std::numeric_limits<std::uint16_t>::max();

std::vector<double> ToStdVector(const CNumVector<double>& values, std::size_t count)
{
    std::vector<double> vector(count);
    for (std::size_t i = 0; i < count; ++i)
        vector[i] = values[static_cast<unsigned>(i)];
    return vector;
}

// The most a sample holds as the file's unit writes it: "10000 cm3/g".
CStr MostQuantityText(double mostInFileUnit, std::uint16_t quantityChoice)
{
    CStr unit;
    GasAmountAdsorbed_T::Instance().GetLabel(unit, quantityChoice, false);
    return CStr(MakeFormat(CStr(u"%1% %2%")) % mostInFileUnit % unit.ToWide());
}

}  // namespace

std::uint16_t CGasAdsCollectedData::ImportText(std::istream& in, const CFileSpec* file)
{
    const CStr name = file != nullptr ? file->GetFileName() : CStr(kFromTheClipboard);
    const SIsothermTextHeader header = ReadIsothermTextHeader(in);
    std::size_t read = 0;
    std::size_t stored = 0;
    if (header.valid) {
        const double mostQuantity =
            GasAmountAdsorbed_T::Instance().ConvertToDisplay(kMostQuantityAdsorbed, header.quantityChoice);
        SIsothermTextPoints points = ReadIsothermTextPoints(in, header.relative, kMaxPoints, mostQuantity);
        // A file with a line that is not a point stores nothing: the sample keeps its points.
        if (points.fault.kind != EIsothermLineFault::None) {
            CLogMessage().Warning(IsothermImportRefusal(name, points.fault, kMaxPoints,
                                                        MostQuantityText(mostQuantity, header.quantityChoice)));
            return 0;
        }
        std::vector<double>& pressures = points.pressures;
        std::vector<double>& quantities = points.quantities;
        for (std::size_t i = 0; i < pressures.size(); ++i) {
            if (!header.relative)
                pressures[i] = GasPressure_T::Instance().ConvertFromDisplay(pressures[i], header.pressureChoice);
            quantities[i] = GasAmountAdsorbed_T::Instance().ConvertFromDisplay(quantities[i], header.quantityChoice);
        }
        read = pressures.size();
        stored = ReplaceByImportedPoints(header.relative, pressures, quantities);
    }

    const CStr message = IsothermImportMessage(name, header.valid, read, stored);
    if (!message.IsEmpty())
        CLogMessage().Warning(message);
    return static_cast<std::uint16_t>(read);
}

void CGasAdsCollectedData::StoreImportedPoints(bool relative, const std::vector<double>& pressures,
                                               const std::vector<double>& quantitiesAdsorbed)
{
    ReplaceByImportedPoints(relative, pressures, quantitiesAdsorbed);
}

std::size_t CGasAdsCollectedData::ReplaceByImportedPoints(bool relative, const std::vector<double>& pressures,
                                                          const std::vector<double>& quantitiesAdsorbed)
{
    const std::size_t count = pressures.size();
    if (count == 0 || count != quantitiesAdsorbed.size() || count > kMaxPoints)
        return 0;
    const std::shared_ptr<CPoAndT> poModel = m_poAndT->GetPoModel();
    if (!poModel)
        return 0;
    const std::shared_ptr<CFreeSpace> freeSpace = GetFreeSpaceModel(poModel.get());
    if (!freeSpace)
        return 0;
    // Without a Po above 0 no pressure can be completed: storing zeros would lose the
    // isotherm the sample holds, so nothing is stored.
    const double po = poModel->GetPoAtTime(0);
    if (!(po > 0.0) || !std::isfinite(po))
        return 0;

    const CNumVector<double> given = ToNumVector(pressures);
    const CNumVector<std::uint32_t> atStart(static_cast<unsigned>(count));  // every point at 0 ms
    CNumVector<double> computed;
    const bool completed = relative ? PressuresFromRelativePressures(computed, given, atStart, *poModel)
                                    : RelativePressuresFromPo(computed, given, atStart, *poModel);
    if (!completed)
        return 0;
    const CNumVector<double>& atSample = relative ? computed : given;
    const CNumVector<double>& relativePressures = relative ? given : computed;
    // The points are completed as the reduction's exact inverse, so that they reduce back
    // to what was imported: the pressures at the sample are those the reduction corrects
    // the measured pressures to, and the doses those it reduces to the quantities.
    CNumVector<double> measured;
    UncorrectPressures(atSample, measured, *poModel, UsesThermalTranspiration());

    const CNumVector<double> adsorbed = ToNumVector(quantitiesAdsorbed);
    CNumVector<double> dosed;
    DosedFromQuantityAdsorbed(measured, adsorbed, *poModel, *freeSpace, dosed);

    // The points end with the desorption branch; what follows it is not stored.
    const std::vector<double> relativeList = ToStdVector(relativePressures, count);
    STurningPoints turns;
    FindIsothermTurningPoints(relativeList, 0, true, turns);
    const std::size_t kept = turns.end + 1;
    std::vector<double> measuredList = ToStdVector(measured, kept);
    std::vector<double> adsorbedList(quantitiesAdsorbed.begin(), quantitiesAdsorbed.begin() + kept);
    std::vector<double> dosedList = ToStdVector(dosed, kept);
    std::vector<double> relativeKept(relativeList.begin(), relativeList.begin() + kept);
    if (!m_pressTable->ReplacePoints(measuredList, relativeKept, adsorbedList, dosedList,
                                     static_cast<std::uint16_t>(turns.top)))
        return 0;
    m_pressTable->SetEnteredType(NGasCollPressTable::kAbsoluteEntered);
    return m_pressTable->GetPointCount();
}
