#pragma once
// The XML export file of a report model: UTF-8 with a byte-order mark, the declaration on
// the first line, one element per line without indentation, CR LF line ends.

#include <iosfwd>
#include <string>

class CReportModel;

// Writes the file for the whole model to `out` as it goes: a table's rows a few thousand
// at a time, so that memory does not grow with them. Characters XML 1.0 cannot carry
// (control characters other than tab, line feed and carriage return) are written as
// blanks, so that every XML reader can read the file. False when the stream failed.
bool WriteReportXmlFile(const CReportModel& model, std::ostream& out);

// The bytes of that file.
std::string MakeReportXmlFile(const CReportModel& model);
