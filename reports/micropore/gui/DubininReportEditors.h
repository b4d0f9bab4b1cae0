#pragma once
// The Dubinin report's editors, registered by report number with the report types'
// editor makers (reports/framework/gui): the options editor and the two interactive
// pages (0 Radushkevich, 1 Astakhov). Once at start-up.
void RegisterDubininReportEditors();
