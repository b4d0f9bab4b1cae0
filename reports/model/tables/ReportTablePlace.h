#pragma once
// SReportTablePlace: where a document section writes its report tables. A section's
// report routine gets the model, the page and the link slot in one argument and
// hands them to each table builder it makes: every new table goes on the page,
// chained below the item in the slot, and then takes its place there, so the
// section's tables stack in the order they are made and the caller finds the last
// one in the slot. A null slot leaves the tables unchained.

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

struct SReportTablePlace {
    CReportModel& model;
    CReportTypeData& page;
    CReportDataItemBase** linkSlot = nullptr;
};
