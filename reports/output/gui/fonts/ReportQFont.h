#pragma once
// The font a report font record draws with on a device of that many pixels per inch, for
// windows that measure text before they draw it (SReportFont::Select draws with the same).

#include <QFont>

struct SReportFont;

QFont ReportQFont(const SReportFont& record, int pixelsPerInch);
