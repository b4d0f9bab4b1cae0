#pragma once
// Installs the opener of the gas-adsorption sample information's editor: a child window
// of the sample's document window (one per document; a second request shows it).

class CContainer;
class CGasAdsSmpInfo;

void InstallSmpInfoEditorOpener();
// The editor in a child window of the document window; false when it cannot be made.
bool OpenSmpInfoEditor(CGasAdsSmpInfo& info, CContainer& window);
