#pragma once
// The value-tree description of one spectrometer gas (SMassSpecTableEntry): its
// name (string 3450), its peak heights (3521) and its masses (3522), in this order.
// The adsorptive record's gas list describes each of its entries through it.

void RegisterMassSpecEntryDescription();
