// The collected data's part of the sample XML export, and the display texts of its
// compressibility source and spectrometer data.

#include <pugixml.hpp>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "core/text/Format.h"
#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "storage/options/SubsetOptions.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/NISTRefPropCompressibility.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

// The threshold the reduction corrects thermal transpiration up to.
constexpr double kThermTransThreshold = 0.99;

constexpr unsigned kBuiltInCompressibility = 6639;
constexpr unsigned kNoSpectra = 8181;
constexpr unsigned kSpectraRowsDiffer = 8182;     // %1% spectra, %2% points
constexpr unsigned kSpectraColumnsDiffer = 8183;  // %1% columns, %2% channels

}  // namespace

// Adds to a sampleInformation element that must already exist under the writer's current node.
// Without it nothing is written, not even the Po and free space blocks.
void CGasAdsCollectedData::WriteXml(CXmlElementWriter& writer) const
{
    pugi::xml_node information = writer.GetCurrent().child("sampleInformation");
    if (!information)
        return;

    writer.AddStringValue(information, "modelID", GetModelText());
    writer.AddStringValue(information, "serialNumber", GetSerialNumber());
    // The typed writers take a pointer to the value, so each result is first held in a local.
    const int port = GetPortNumber();
    XmlWriteTypedInt(information, "portNumber", &port);
    // Both the option flag and the free space's own switch must be on. The export states the
    // opposite: useCompressibility is false only when both are.
    const bool nonidealityFactor = GetFlags().GetFlag(kOptionNonidealityFactor) && m_freeSpace->NonidealitySwitch != 0;
    writer.AddParamBool(information, "useCompressibility", !nonidealityFactor);
    writer.AddParamBool(information, "useFullFPI", GetFlags().GetFlag(kOptionAdsorptiveRelations));
    m_poAndT->WriteXml(writer);
    m_freeSpace->WriteXml(writer);
    writer.AddParamBool(information, "useFSCorrection", m_compressibility->useFSCorrection != 0);

    // Without report options the correction counts as off, and the threshold is then written as 0
    // rather than left out.
    const bool thermTrans = m_reportOptions != nullptr && m_reportOptions->GetUseThermTransCorrection() != 0;
    const double threshold = thermTrans ? kThermTransThreshold : 0.0;
    // These come from the getters for the values in effect, not straight from the stored members,
    // so the export can differ from what WriteBody saves.
    const double factor = GetEffectiveFreeSpaceFactor();
    const double alpha = GetNonidealityFactor();
    const double correction = GetEffectiveNonidealityCorrection();
    XmlWriteTypedDouble(information, "thermTransThreshold", &threshold);
    XmlWriteTypedDouble(information, "freeSpaceFactor", &factor);
    XmlWriteTypedDouble(information, "nonidealityFactor", &alpha);
    XmlWriteTypedDouble(information, "nonidealityCorrection", &correction);
}

// Without a REFPROP table the built-in text is returned. With one, a fluid named Nitrogen gives
// "Nitrogen  (NIST REFPROP 8.0)".
CStr CGasAdsCollectedData::GetCompressibilitySourceText() const
{
    if (!m_refpropTable)
        return CStr(kBuiltInCompressibility);
    return CStr(MakeFormat(CStr(u"%s  (%s)")) % m_refpropTable->GetFluidName().ToWide() % L"NIST REFPROP 8.0");
}

// An empty result means that the matrix has one row per point and one column per channel. With 10
// points and 8 rows the text reports 8 spectra against 10 points.
CStr CGasAdsCollectedData::GetSpectraCheckText() const
{
    const unsigned rows = m_spectra.GetRows();
    const unsigned columns = m_spectra.GetColumns();
    // One missing part is enough to count as no spectra, so the comparisons below work with sizes
    // above zero.
    if (m_channels.GetCount() == 0 || rows == 0 || columns == 0)
        return CStr(kNoSpectra);
    // Rows are compared first, so when both sizes differ only the row mismatch is reported.
    if (rows != GetPointCount())
        return CStr(LoadFormat(kSpectraRowsDiffer) % rows % GetPointCount());
    if (columns != m_channels.GetCount())
        return CStr(LoadFormat(kSpectraColumnsDiffer) % columns % m_channels.GetCount());
    return CStr();
}
