/*
 * Defines the virtual destructors through which the implementers of both interfaces can be deleted
 * by base pointer.
 */
#include "storage/reportservices/ReportOptionsBase.h"

CReportOptionsBase::~CReportOptionsBase() = default;
IUserDefinedReport::~IUserDefinedReport() = default;
