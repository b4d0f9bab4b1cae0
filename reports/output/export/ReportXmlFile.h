#pragma once
// The XML export file of a report model: UTF-8 with a byte-order mark, the declaration on
// the first line, one element per line without indentation, CR LF line ends.

#include <string>

class CReportModel;

// The bytes of the file for the whole model. Characters XML 1.0 cannot carry (control
// characters other than tab, line feed and carriage return) are written as blanks, so
// that every XML reader can read the file.
std::string MakeReportXmlFile(const CReportModel& model);
