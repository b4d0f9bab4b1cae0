#include "scripting/report/PyScript.h"

#include <boost/python.hpp>

#include <utility>

#include "conditions/points/PressureData.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/range/PressureRange.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/reporttypes/ReportTypeBase.h"
#include "reports/model/results/ReportResults.h"
#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/reflection/VXPoint.h"

namespace bp = boost::python;

namespace NGasAds {

namespace {

constexpr std::uint16_t kUserDefinedReport = 124;

bp::list FloatList(const std::vector<double>& values)
{
    bp::list list;
    for (double value : values)
        list.append(value);
    return list;
}

bp::object PyText(const CStr& text) { return bp::object(text.ToWide()); }

bp::dict ResultsDict(const SReportResults& results)
{
    bp::dict dict;
    for (const auto& [name, value] : results.values)
        dict[bp::str(name)] = value;
    if (!results.xValues.empty()) {
        bp::list series;
        series.append(FloatList(results.xValues));
        series.append(FloatList(results.yValues));
        dict[bp::str(results.text.ToUtf8())] = series;
    }
    return dict;
}

void KeepRow(const CPyScript::SRows& rows, std::size_t i, CPyScript::SData& data)
{
    data.relativePressures.push_back(rows.relative[i]);
    data.absolutePressures.push_back(rows.absolute[i]);
    data.quantities.push_back(rows.quantities[i]);
}

}  // namespace

CPyScript::CPyScript(std::shared_ptr<CUDRSubReport> output, const CStr& titlePrefix,
                     const std::vector<SUDRReportKey>& keys, const CPressureRange& range, const GADList& isotherms,
                     std::uint16_t count, const CStr& script)
    : CUDRScript(std::move(output), titlePrefix, script)
{
    const GAD* first = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    for (std::uint16_t k = 0; k < count && k < isotherms.GetCount(); ++k) {
        const GAD* isotherm = isotherms.GetAt(k);
        if (isotherm == nullptr)
            continue;
        m_data.push_back(std::make_shared<SData>(BuildData(*isotherm, range)));
        ResultsList results;
        for (const SUDRReportKey& key : keys) {
            auto record = std::make_shared<SReportResults>(key.key);
            // Every isotherm's results come from the sample's own report types.
            if (CReportTypeBase* type = first != nullptr ? first->GetReportType(key.reportNumber) : nullptr)
                type->ExportResults(*record, k);
            KeepReportKey(*record, key.key);
            results.push_back(std::move(record));
        }
        m_results.push_back(std::move(results));
    }
    const CSampleBase* sample = first != nullptr ? first->GetSample() : nullptr;
    const auto* options =
        sample != nullptr ? dynamic_cast<const CReportOptionsSubset*>(sample->GetReportOptions()) : nullptr;
    if (options == nullptr)
        return;
    const CImportedPoreDataSetList& sets = options->GetImportedPoreDataSets();
    for (int j = 0; j < sets.GetCount(); ++j) {
        const CImportedPoreDataSet& set = sets.GetAt(j);
        auto record = std::make_shared<SReportResults>(CStr(u"imported data"));
        record->text = set.name;
        record->xValues = set.sizes;
        record->yValues = set.increments;
        m_imports.push_back(std::move(record));
    }
}

CPyScript::CPyScript(std::shared_ptr<CUDRSubReport> output, const CStr& titlePrefix, const CStr& script,
                     std::vector<std::shared_ptr<SData>> data, std::vector<ResultsList> results, ResultsList imports)
    : CUDRScript(std::move(output), titlePrefix, script), m_data(std::move(data)), m_results(std::move(results)),
      m_imports(std::move(imports))
{
}

CPyScript::~CPyScript() = default;

void CPyScript::KeepReportKey(SReportResults& record, const CStr& key)
{
    if (record.name == key)
        return;
    if (record.text.IsEmpty())
        record.text = record.name;
    record.name = key;
}

CStr CPyScript::GetDataType() const { return CStr(u"Physisorption"); }

void CPyScript::SelectPoints(const SRows& rows, const std::vector<std::uint16_t>& adsorptionFlags,
                             const std::vector<std::uint16_t>& desorptionFlags, const CPressureRange& range,
                             SData& data)
{
    const std::size_t rowCount = std::min({rows.relative.size(), rows.absolute.size(), rows.quantities.size()});
    const std::vector<double>& compared = range.IsAbsolute() ? rows.absolute : rows.relative;
    const auto keep = [&](std::size_t row, std::uint16_t flag) {
        if (flag == 0 && range.ContainsPoint(compared[row]))
            KeepRow(rows, row, data);
    };
    const std::size_t adsorption = std::min(adsorptionFlags.size(), rowCount);
    for (std::size_t i = 0; i < adsorption; ++i)
        keep(i, adsorptionFlags[i]);
    data.adsorptionCount = static_cast<std::uint32_t>(data.quantities.size());
    const std::size_t desorption = desorptionFlags.size();
    const std::size_t shared = adsorption + desorption > rowCount ? adsorption + desorption - rowCount : 0;
    for (std::size_t i = adsorption; i < rowCount && i - adsorption + shared < desorption; ++i)
        keep(i, desorptionFlags[i - adsorption + shared]);
}

CPyScript::SData CPyScript::BuildData(const GAD& isotherm, const CPressureRange& range)
{
    SData data;
    const CSampleBase* sample = isotherm.GetSample();
    const auto* collected =
        sample != nullptr ? dynamic_cast<const CGasAdsCollectedData*>(sample->GetCollectedData()) : nullptr;
    if (collected != nullptr)
        collected->GetFreeSpace(data.warmFreeSpace, data.coldFreeSpace, true);
    const CSampleInformationBase* information = sample != nullptr ? sample->GetSampleInformation() : nullptr;
    const CAdsorptiveDataSubset* adsorptive = collected != nullptr ? collected->GetAdsorptive() : nullptr;

    data.texts["analysis gas"] = isotherm.AdsorptiveName;
    data.texts["sample description"] = information != nullptr ? information->GetDescription(1) : CStr();
    data.numbers["analysis temperature"] = isotherm.AnalysisTemperature;
    data.numbers["warm freespace"] = data.warmFreeSpace;
    data.numbers["cold freespace"] = data.coldFreeSpace;
    data.numbers["sample mass"] = information != nullptr ? information->m_mass.m_sampleMass.GetValue() : 0.0;
    data.numbers["sample density"] = information != nullptr ? information->m_mass.m_density.GetValue() : 0.0;
    data.numbers["molecular weight"] = adsorptive != nullptr ? adsorptive->GetMolecularWeight().GetValue() : 0.0;
    data.numbers["molecular csa"] = isotherm.CrossSectionalArea;
    data.numbers["hard sphere diameter"] = isotherm.HardSphereDiameter;
    data.numbers["density conversion factor"] = isotherm.DensityFactor;

    TDynamicTableBase<CVXPoint, 0> relative;
    TDynamicTableBase<CVXPoint, 0> absolute;
    isotherm.Points.GetIsothermPoints(relative, NPressureData::relativePressure);
    isotherm.Points.GetIsothermPoints(absolute, NPressureData::correctedPressure);
    SRows rows;
    for (std::uint16_t i = 0; i < relative.GetCount() && i < absolute.GetCount(); ++i) {
        rows.relative.push_back(relative[i].X());
        rows.absolute.push_back(absolute[i].X());
        rows.quantities.push_back(absolute[i].Y());
    }
    std::vector<std::uint16_t> adsorptionFlags;
    std::vector<std::uint16_t> desorptionFlags;
    isotherm.GetPointExclusions(true, kUserDefinedReport, adsorptionFlags);
    isotherm.GetPointExclusions(false, kUserDefinedReport, desorptionFlags);
    SelectPoints(rows, adsorptionFlags, desorptionFlags, range, data);
    return data;
}

bool CPyScript::FillData(bp::dict& parameters)
{
    if (m_data.size() != m_results.size())
        return false;
    bp::dict overlays;
    bp::dict imports;
    bp::dict reportData;
    bp::dict sampleInformation;
    for (std::size_t k = 0; k < m_data.size(); ++k) {
        const SData& data = *m_data[k];
        bp::list isotherm;
        isotherm.append(FloatList(data.relativePressures));
        isotherm.append(FloatList(data.absolutePressures));
        isotherm.append(FloatList(data.quantities));
        isotherm.append(static_cast<long>(data.adsorptionCount));
        isotherm.append(data.warmFreeSpace);
        isotherm.append(data.coldFreeSpace);
        const auto mass = data.numbers.find("sample mass");
        isotherm.append(mass != data.numbers.end() ? mass->second : 0.0);
        const auto description = data.texts.find("sample description");
        isotherm.append(PyText(description != data.texts.end() ? description->second : CStr()));
        const int key = static_cast<int>(k);
        if (k == 0)
            parameters["Isotherm"] = isotherm;
        else
            overlays[key] = isotherm;

        bp::dict properties;
        for (const auto& [name, value] : data.numbers)
            properties[bp::str(name)] = value;
        for (const auto& [name, text] : data.texts)
            properties[bp::str(name)] = PyText(text);
        sampleInformation[key] = properties;

        bp::dict results;
        for (const std::shared_ptr<SReportResults>& record : m_results[k])
            results[PyText(record->name)] = ResultsDict(*record);
        reportData[key] = results;
    }
    parameters["Overlay"] = overlays;
    parameters["ReportData"] = reportData;
    parameters["SampleInfo"] = sampleInformation;
    for (std::size_t j = 0; j < m_imports.size(); ++j)
        imports[static_cast<int>(j + 1)] = ResultsDict(*m_imports[j]);
    parameters["Import"] = imports;
    return true;
}

}  // namespace NGasAds
