#pragma once
// String ids of the report windows' own texts where the id they were first given holds
// another text.

// "Reports": the caption of the report windows' lists and the title of a frame made for
// the printer or a file (in place of 3067).
constexpr unsigned int kReportsCaption = 3078;
