#pragma once

// Registers what the report-type framework describes (the report-type base).
void RegisterReportsFrameworkLibrary();
