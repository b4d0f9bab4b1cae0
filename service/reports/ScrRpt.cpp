/*
 * Helpers shared by the reports: they turn a run's options into the values that show-if tests
 * read, write the title item, and copy a report through its own record.
 */
#include "service/reports/ScrRpt.h"

#include <sstream>

#include "reports/model/items/ReportFont.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "service/items/ScrGraphItems.h"
#include "service/rows/ScrCollectedData.h"

namespace {

constexpr SReportRect kTitleRect{30, 0, 775, 20};
constexpr std::int32_t kTitleHeight = 18;

}  // namespace

ScrItemValues ScrConditionValuesOf(const CScrCollectedData* data)
{
    // Without data the map stays empty, and the show-if tests are then evaluated against no
    // values.
    ScrItemValues values;
    if (data)
        for (const auto& [option, value] : data->GetOptionMap())
            values[static_cast<std::int32_t>(option)] = value;
    return values;
}

CReportDataItemBase* ScrAddReportTitle(CReportTypeData& page, const CStr& title, CReportDataItemBase* previous)
{
    CReportTextData* text = page.AddTextItem();
    SReportFont font = text->GetFont();
    font.height = kTitleHeight;
    font.effects |= kFontBold;
    font.useDefaultStyle = 0;
    text->SetFont(font);
    text->SetText(title);
    text->SetRect(kTitleRect, true);
    text->AlignCenter();
    ScrPlaceBelow(*text, previous);
    return text;
}

// The copy passes through memory in stored form, so the target receives what Write puts into the
// record and nothing else; a member outside the record must be set by the caller.
void ScrCopyRecord(const CDataContainer& source, CDataContainer& target)
{
    std::stringstream memory(std::ios::in | std::ios::out | std::ios::binary);
    source.Write(memory);
    target.Read(memory);
}
