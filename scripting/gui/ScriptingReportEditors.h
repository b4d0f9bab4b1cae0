#pragma once
// Registers the user-defined report's options page with the report options editors.
void RegisterScriptingReportEditors();
