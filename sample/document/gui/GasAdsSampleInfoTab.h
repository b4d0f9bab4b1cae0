#pragma once
// The first tab of a sample document's section layout: the editor of its information (with
// the tube): a sample's own (5364), or the naming and information editor of a method (5540,
// method mode) or of the default sample (5363, default mode).

class CContainer;
class CGasAdsSample;

// False, with message 1771, when the template cannot be made; false too when the sample has
// no information section.
bool OpenGasAdsSampleInfoTab(CGasAdsSample& sample, CContainer& window);
