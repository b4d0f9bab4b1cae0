// The Po and temperature part of the sample XML export.

#include <array>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "core/files/FileSpec.h"
#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"

namespace {

// Ties a Po option to the key and the text its entry carries in the export's selection list.
struct SItem {
    PoEnum option;
    std::string_view key;
    std::string_view text;
};

// The export's own order of the Po options.
constexpr std::array<SItem, 9> kPoItems{{
    {PoEnum::MeasureEach, "measureEach", "Measure each"},
    {PoEnum::MeasureInterval, "measureInterval", "Measure interval"},
    {PoEnum::MeasureSample, "measureSample", "Measure sample"},
    {PoEnum::MeasurePort3, "measurePort3", "Measure port 3"},
    {PoEnum::MeasureOverSource, "measureOverSource", "Measure over source"},
    {PoEnum::MeasureAndAdjust, "measureAndAdjust", "Measure and adjust"},
    {PoEnum::Enter, "enter", "Enter"},
    {PoEnum::CalculateFromPsat, "calculateFromPsat", "Calculate from Psat"},
    {PoEnum::CalculateFromTemperature, "calculateFromT", "Calculate from temperature"},
}};

}  // namespace

// The element must already exist under the writer's current node, since this method only fills it.
// Selections come first, then the Psat gas, the readings and the single values.
void CGasCollPoAndT::WriteXml(CXmlElementWriter& writer) const
{
    pugi::xml_node information = writer.GetCurrent().child("sampleInformation");
    if (!information)
        return;

    // Adjusting to a Po over the sample that was never measured is measuring for each point.
    const auto selected = static_cast<PoEnum>(GetEffectivePoType());
    pugi::xml_node poList = writer.AddSelectList(information, "PoType");
    // All nine options are listed and the one in effect is marked; a PoType that matches no item
    // leaves the list with nothing selected.
    for (const SItem& item : kPoItems)
        writer.AddSelectItem(poList, item.key, item.text, item.option == selected);
    pugi::xml_node temperatureList = writer.AddSelectList(information, "temperatureType");
    writer.AddSelectItem(temperatureList, "entered", "Entered",
                         temperatureType == static_cast<std::uint16_t>(TempEnum::Entered));
    writer.AddSelectItem(temperatureList, "calculated", "Calculated from Po",
                         temperatureType == static_cast<std::uint16_t>(TempEnum::CalculatedFromPo));

    // Both Psat-gas elements are written even without a Psat-gas section, then with empty text.
    writer.AddStringValue(information, "psatGas", m_psatGas != nullptr ? m_psatGas->GetAdsorptiveName() : CStr());
    writer.AddStringValue(information, "psatFpiFileName",
                          m_psatGas != nullptr ? CFileSpec(m_psatGas->GetFpiFileName()).GetName() : CStr());
    // Under this flag the adsorptives' own relations apply, so the block's Psat list is left out.
    if (!HasDocumentFlag(kFlagAdsorptiveRelations))
        psatGasPsatVsT.WriteXml(writer.AddData(information, "psatGasPsatVsT"));

    // The vectors must start empty: GetMeasuredPoints does not touch them for the entered and
    // calculate-from-temperature options, and measuredPsat then has no points. An empty readings
    // table still gives one point, the entered Po at 0.
    std::vector<double> values;
    std::vector<std::uint32_t> times;
    GetMeasuredPoints(values, times);
    pugi::xml_node measured = writer.AddData(information, "measuredPsat");
    for (std::size_t i = 0; i < values.size() && i < times.size(); ++i) {
        pugi::xml_node point = measured.append_child("point");
        XmlWriteDouble(point, "saturationPressure", values[i]);
        // The times are whole minutes multiplied by 60000, so the integer division loses nothing:
        // 90 minutes arrive as 5400000 ms and are written as 90.
        point.append_child("elapsedTime").text().set(std::to_string(times[i] / kMsPerMinute).c_str());
    }

    // The Po over the sample and its time are written below whether or not they were measured;
    // this flag tells a reader of the export which it is.
    writer.AddParamBool(information, "havePoOverSample", havePoOverSample != 0);
    // The typed writers take addresses, so each value needs a local variable; the time is also
    // widened from 16 bits to int.
    const double overSample = poOverSample.GetValue();
    const int overSampleTime = poOverSampleTime;
    const double po = enteredPo.GetValue();
    const double temperature = enteredTemperature.GetValue();
    // This is the ambient temperature the model gets, so it reads 298 unless flag 1051 makes the
    // stored one count.
    const double ambient = GetModelAmbientTemperature();
    XmlWriteTypedDouble(information, "poOverSample", &overSample);
    XmlWriteTypedInt(information, "poOverSampleTime", &overSampleTime);
    XmlWriteTypedDouble(information, "enteredPo", &po);
    XmlWriteTypedDouble(information, "enteredTemperature", &temperature);
    XmlWriteTypedDouble(information, "ambientTemperature", &ambient);
}
