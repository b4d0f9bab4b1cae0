#pragma once
// Installs the tube editors' reader of blank free spaces (sample/tube/gui/BlankFreeSpaceImport.h):
// the chosen sample file opens read-only as a gas-adsorption sample, whose collected data give
// the warm and cold free space with the port volume and the nonideality. Called once at start-up.

void InstallBlankFreeSpaceReader();
