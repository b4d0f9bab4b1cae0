#pragma once
// Describes the user-defined report to the reflection registry: its configurations, its
// state, its script list and the report type itself. A repeated call changes nothing.
void RegisterUDRDescriptions();
