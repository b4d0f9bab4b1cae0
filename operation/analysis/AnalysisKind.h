#pragma once
// The kinds of analysis window a unit opens: a standard window runs one port; the high,
// krypton and micropore windows run every port at once.

enum class EAnalysisKind : int { Standard = 0, High = 1, Krypton = 2, Micropore = 3 };
