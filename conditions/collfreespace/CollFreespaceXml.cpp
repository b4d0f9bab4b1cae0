// The free-space block's part of the sample XML export.
#include "conditions/collfreespace/GasCollFreespace.h"

#include <pugixml.hpp>

#include "core/xml/XmlElementWriter.h"
#include "core/xml/XmlTypedNumber.h"

// The elements go under an existing sampleInformation child of the writer's current node, which
// must be created first; without it nothing is written.
void CGasCollFreespace::WriteXml(CXmlElementWriter& writer) const
{
    pugi::xml_node information = writer.GetCurrent().child("sampleInformation");
    if (!information)
        return;
    const auto type = FreeSpaceType;
    // The three measured types share one list item. Quasi-equilibrium, calculated from blank and
    // no free space match none of the items, so all three are then written as not selected.
    const bool measured = type == EnumFreeSpaceType::Measured || type == EnumFreeSpaceType::MeasuredPreset ||
                          type == EnumFreeSpaceType::MeasuredAlternate;
    pugi::xml_node list = writer.AddSelectList(information, "freespaceType");
    writer.AddSelectItem(list, "measured", "Measured", measured);
    writer.AddSelectItem(list, "entered", "Entered", type == EnumFreeSpaceType::Entered);
    writer.AddSelectItem(list, "calculated", "Calculated", type == EnumFreeSpaceType::Calculated);

    // Until the analyser reports a value, the entered one stands for it (type 1 hands
    // the preset values over as both).
    const double ambient = (WarmMeasuredState != 0 ? MeasuredWarmFreeSpace : EnteredWarmFreeSpace).GetValue();
    // Each value is chosen by its own state: with the warm state 1 and the cold state 0, the
    // measured ambient value is written beside the entered analysis value.
    const double analysis = (ColdMeasuredState != 0 ? MeasuredColdFreeSpace : EnteredColdFreeSpace).GetValue();
    const double enteredAmbient = EnteredWarmFreeSpace.GetValue();
    const double enteredAnalysis = EnteredColdFreeSpace.GetValue();
    // The port volume is exported separately and is not added to the free spaces above.
    const double port = PortVolume.GetValue();
    XmlWriteTypedDouble(information, "measuredAmbientFreeSpace", &ambient);
    XmlWriteTypedDouble(information, "measuredAnalysisFreeSpace", &analysis);
    XmlWriteTypedDouble(information, "enteredAmbientFreeSpace", &enteredAmbient);
    XmlWriteTypedDouble(information, "enteredAnalysisFreeSpace", &enteredAnalysis);
    XmlWriteTypedDouble(information, "portVolume", &port);
}
