#pragma once
// The registrations of the isotherm-fit and summary report library, called once at
// start-up (after the report model's).
void RegisterReportsFitsLibrary();
