/*
 * Fills an element the caller has already created. Texts go through AddText, which appends a new
 * child each time, so a second call on the same element would duplicate them.
 */
#include "sample/info/SampleInformationXml.h"

#include <pugixml.hpp>
#include <string>

#include "core/xml/XmlTypedNumber.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleTubeFreeSpace.h"

namespace {
void AddText(pugi::xml_node parent, const std::string& name, const CStr& text)
{
    // The temporary UTF-8 string lives until the statement ends, and pugixml keeps its own copy.
    parent.append_child(name.c_str()).text().set(text.ToUtf8().c_str());
}
}  // namespace

void WriteSampleInformationXml(pugi::xml_node element, const CGasAdsSmpInfo& info)
{
    // A null element makes the call do nothing.
    if (!element)
        return;
    for (int n = 1; n <= CSampleInformationBase::kLineCount; ++n) {
        if (info.GetLineMode(n) != 0)
            continue;
        const std::string number = std::to_string(n);
        AddText(element, "prompt" + number, info.GetPrompt(n));
        AddText(element, "description" + number, info.GetDescription(n));
    }
    AddText(element, "comment", info.m_comment);
    const double mass = info.m_mass.m_sampleMass.GetValue();
    const double density = info.m_mass.m_density.GetValue();
    XmlWriteTypedDouble(element, "mass", &mass);
    XmlWriteTypedDouble(element, "density", &density);
    if (const ISampleTubeFreeSpace* tube = info.GetSampleTube()) {
        const double ambient = tube->GetBlankAmbientFreeSpace();
        const double analysis = tube->GetBlankAnalysisFreeSpace();
        XmlWriteTypedDouble(element, "blankAmbientFreeSpace", &ambient);
        XmlWriteTypedDouble(element, "blankAnalysisFreeSpace", &analysis);
    }
}
