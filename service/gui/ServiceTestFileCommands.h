#pragma once
// The commands that work on a unit's service-test files without opening them in windows:
// a listing of chosen files as one file-list report, the set-up summary of each chosen
// file, and the reports of chosen files (or the saved report files of the
// user-diagnostic folder). The unit's menu commands call them with the instrument kind
// of its configuration: 0 the analyser ("*.SVT"), 1 the degassing station ("*.SVT-Q38").

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

// What one command offers in its file selector.
struct SServiceTestSelection {
    std::int32_t category = 3;   // the folder category the selector starts in
    CStr pattern;                // the proposed file's name
    std::int32_t selectorKind = 3;
    unsigned titleId = 0;
    bool secondFilter = false;   // the pattern also as the selector's second filter
    bool mustExist = false;
    std::uint32_t stateMask = 0;  // the sample states the selector's filter offers
    std::int32_t typeFilter = -1;  // a file-type filter, or -1
};

enum class EServiceTestCommand { kList, kPrint, kShow, kOpenReports, kOpen };

SServiceTestSelection GetServiceTestSelection(EServiceTestCommand command, std::int32_t kind);
// The files the user chose in the selection's file selector; none when cancelled.
std::vector<CStr> ChooseServiceTestFiles(const SServiceTestSelection& selection);

void ListServiceTestFiles(std::int32_t kind);
void PrintServiceTestReports(std::int32_t kind);
void ShowServiceTestReports(std::int32_t kind, bool reportFiles);
