/*
 * Defines the list's virtual destructor, which deletes no entries itself, whatever the owning flag
 * says.
 */
#include "storage/reportservices/ReportListBase.h"

CReportListBase::~CReportListBase() = default;
