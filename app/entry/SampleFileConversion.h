#pragma once
// The gas-adsorption sample's part in the main frame's file conversion: its import of
// older and foreign files and its description, installed into FileConversionOps.

void InstallFileConversionOps();
