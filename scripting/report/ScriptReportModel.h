#pragma once
// The report model of a script report document's outputs: one report per output, named
// by the output's display name, each with a standard header (title, picture and its size
// from the script's second control set, the program name and the date and time of the
// run) followed by the output's items.

#include <memory>

class CReportModel;
class IUDRScriptReportDocument;

// Runs the document's script (busy while it runs) and builds the model; a failed run
// still writes its first output. A model without reports when there was nothing.
std::shared_ptr<CReportModel> MakeScriptReportModel(IUDRScriptReportDocument& document);
