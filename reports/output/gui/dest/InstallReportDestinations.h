#pragma once
// Makes the stored destination record's forms and dialogs the ones the file layer uses
// (CreateReportDestSubEditor, RunReportDestDialog, RunExportDestDialog). Called once at
// start-up.

void InstallReportDestinations();
