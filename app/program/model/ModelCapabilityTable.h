#pragma once
// The capability table of this program's analyser models: which optional data blocks and
// features a file offers, by the model that wrote it. Files of the older models "4810" and
// "4815" share one column, this model's "4850" files the other.

#include "storage/options/SubsetOptionTable.h"

class CStr;

// The table: option ids 1024 to 1054, 3072 to 3076 and 1055 to 1059 in that order, one
// flag column for "4810"/"4815" and one for "4850".
const SSubsetOptionTable& GetModelCapabilityTable();

// Registers the table's columns under their model texts (a text already registered keeps
// the options it has and gains the ones it lacks) and makes the given model's options the
// current ones. Called once at start-up, after the family tables.
void BuildModelCapabilityTable(const CStr& model);
