#pragma once
// Reflection descriptions of the reference tables that report options hold (the
// adsorptive parameters and the fixed pore sizes); the change record lists them.

// Registers AdsData, AdsParameters, CFixedPoreData and CFixedPoreTable; a repeated
// call changes nothing.
void RegisterReferenceDescriptions();
