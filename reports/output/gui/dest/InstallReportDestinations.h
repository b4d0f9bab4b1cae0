#pragma once
// Makes the stored destination record and its forms and dialogs the ones the file
// layer uses (MakeReportDest, CreateReportDestSubEditor, RunReportDestDialog,
// RunExportDestDialog). Called once at start-up.

void InstallReportDestinations();
