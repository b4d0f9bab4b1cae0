#pragma once
// Gives document windows their pictures: installs the icon loader of the main-frame
// services (SContainerMainFrameServices::loadIcon) with the program's compiled icons,
// keeping the other services as they are. Called once at start-up.

void InstallDocumentIcons();
