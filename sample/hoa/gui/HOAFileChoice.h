#pragma once
// The file questions of the heat-of-adsorption editors: sample files to add, a settings file
// ("*.HOA") to save or load, a volume list ("*.QNT") to load or save. The program's file
// selector asks them unless a test has replaced it.

#include <functional>
#include <vector>

#include "core/text/Str.h"

class QWidget;

enum class EHOAFileChoice { AddSamples, SaveSettings, LoadSettings, LoadVolumes, SaveVolumes };

// The chosen full paths in the selector's order; none when cancelled.
using HOAFileChooser = std::function<std::vector<CStr>(EHOAFileChoice choice)>;
struct SHOAFileChooserSeam;
void SetHOAFileChooser(HOAFileChooser chooser);
std::vector<CStr> ChooseHOAFiles(EHOAFileChoice choice, QWidget* parent);
