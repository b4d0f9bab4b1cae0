#pragma once
// The sample information's part of the sample XML export, written into the
// document's "sampleInformation" element: the prompt and description of every line
// in use (line 1 always), the comment, the mass and density, and the blank free
// spaces of the linked sample tube (left out when no tube is linked).

namespace pugi {
class xml_node;
}  // namespace pugi

class CGasAdsSmpInfo;

void WriteSampleInformationXml(pugi::xml_node element, const CGasAdsSmpInfo& info);
