#pragma once
// Seed inputs of the report-file fuzz target: small report files written by the
// report model, one per kind of item and one holding every kind.

#include <string>
#include <utility>
#include <vector>

// {name, bytes}
std::vector<std::pair<std::string, std::string>> MakeReportFileSeeds();
