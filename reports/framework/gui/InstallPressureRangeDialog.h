#pragma once
// Installs the maker of the report pressure-range dialogs (CReportType::EditPressureRange).
void InstallPressureRangeDialog();
