// The sample as an XML document and as the dictionary a user script receives.
#include <pugixml.hpp>

#include <cstdint>
#include <ostream>
#include <string>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/points/PressureData.h"
#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "platform/TextCodec.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportCatalogue.h"
#include "sample/document/SampleScriptDictionary.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleInformationXml.h"

namespace {

// One <point> per row of [first, end).
void WriteBranch(pugi::xml_node collected, const char* id, const GAD& isotherm, std::uint16_t first,
                 std::uint16_t end)
{
    pugi::xml_node data = collected.append_child("data");
    data.append_attribute("id") = id;
    for (std::uint16_t row = first; row < end; ++row) {
        const CPressureData& values = isotherm.Points.GetRow(row);
        pugi::xml_node point = data.append_child("point");
        XmlWriteDouble(point, "volumeAdsorbed", *values.GetColumn(NPressureData::volumeAdsorbed));
        XmlWriteDouble(point, "quantityDosed", *values.GetColumn(NPressureData::quantityDosed));
        XmlWriteDouble(point, "relativePressure", *values.GetColumn(NPressureData::relativePressure));
        XmlWriteDouble(point, "measuredPressure", *values.GetColumn(NPressureData::measuredPressure));
        point.append_child("elapsedTime").text().set(std::to_string(values.GetElapsedTime()).c_str());
    }
}

std::string Narrow(const CStr& text) { return platform::EncodeWindows1252(text.Text()); }

}  // namespace

bool CGasAdsSample::FillIsotherm(GAD& isotherm)
{
    CGasAdsCollectedData* data = GetGasAdsCollectedData();
    return data != nullptr && data->FillGAD(isotherm) == 0 && isotherm.Points.GetCount() > 0;
}

void CGasAdsSample::ExportXml(std::ostream& out)
{
    GAD isotherm(this, SampleTableReportList());
    ExportXml(out, FillIsotherm(isotherm) ? &isotherm : nullptr);
}

void CGasAdsSample::ExportXml(std::ostream& out, const GAD* isotherm)
{
    CXmlElementWriter writer;
    writer.NewDocument("GasAdsSample", "1.0");
    const pugi::xml_node root = writer.GetCurrent();
    pugi::xml_node information = writer.AddTypedElement(root, "sampleInformation", "GasAdsSampleInformation");
    pugi::xml_node collected = writer.AddTypedElement(root, "collectedData", "GasAdsCollectedData");
    writer.AddTypedElement(root, "reportOptions", "GasAdsReportOptions");

    const CGasAdsCollectedData* data = GetGasAdsCollectedData();
    const auto sampleId = static_cast<std::uint64_t>(data != nullptr ? data->GetWebSampleId() : 0);
    information.append_child("sampleId").text().set(sampleId != 0 ? std::to_string(sampleId).c_str() : "");
    writer.AddStringValue(information, "startTime", data != nullptr ? data->GetStartTimeText() : CStr());
    writer.AddStringValue(information, "endTime", data != nullptr ? data->GetEndTimeText() : CStr());

    if (m_sampleInfo)
        WriteSampleInformationXml(information, *m_sampleInfo);
    if (m_adsorptive != nullptr)
        m_adsorptive->WriteXml(writer);
    if (data != nullptr)
        data->WriteXml(writer);
    if (m_reportOptions)
        m_reportOptions->WriteXml(writer);

    if (isotherm != nullptr) {
        XmlWriteTypedDouble(information, "densityConversionFactor", &isotherm->DensityFactor);
        WriteBranch(collected, "AdsorptionData", *isotherm, isotherm->GetBranchStart(true), isotherm->GetBranchEnd(true));
        const std::uint16_t start = isotherm->GetBranchStart(false);
        const std::uint16_t end = isotherm->GetBranchEnd(false);
        if (end >= start + 2)
            WriteBranch(collected, "DesorptionData", *isotherm, start, end);
    }
    writer.GetDocument().save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
}

void CGasAdsSample::ExportToScript(ISampleScriptDictionary& dictionary)
{
    const CGasAdsCollectedData* data = GetGasAdsCollectedData();
    dictionary.SetText("sample description", Narrow(m_sampleInfo ? m_sampleInfo->GetDescription(1) : CStr()));
    dictionary.SetFloat("sample mass", m_sampleInfo ? m_sampleInfo->m_mass.m_sampleMass.GetValue() : 0.0);
    dictionary.SetText("analysis gas", Narrow(m_adsorptive != nullptr ? m_adsorptive->GetAdsorptiveName() : CStr()));
    dictionary.SetFloat("average temperature", data != nullptr ? data->GetAnalysisTemperature() : 0.0);
    dictionary.SetText("model id", Narrow(data != nullptr ? data->GetModelText() : CStr()));
    dictionary.SetText("serial number", Narrow(data != nullptr ? data->GetSerialNumber() : CStr()));
    dictionary.SetInteger("port number", data != nullptr ? data->GetPortNumber() : 0);

    GAD isotherm(this, SampleTableReportList());
    if (!FillIsotherm(isotherm))
        return;
    std::vector<double> relative;
    std::vector<double> absolute;
    std::vector<double> adsorbed;
    for (std::uint16_t row = isotherm.GetBranchStart(true); row < isotherm.GetBranchEnd(true); ++row) {
        const CPressureData& values = isotherm.Points.GetRow(row);
        relative.push_back(*values.GetColumn(NPressureData::relativePressure));
        absolute.push_back(*values.GetColumn(NPressureData::measuredPressure));
        adsorbed.push_back(*values.GetColumn(NPressureData::volumeAdsorbed));
    }
    dictionary.SetFloatList("relative pressure", relative);
    dictionary.SetFloatList("absolute pressure", absolute);
    dictionary.SetFloatList("quantity adsorbed", adsorbed);
}
