#pragma once
// Shared pieces of the graph tests: the stored records of curves, axes, overlay lines,
// legends and graph items built field by field, a sheet that records cells, and a view
// that records hints.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/SheetWriter.h"
#include "tests/reports/model/items/ReportBytes.h"

namespace graphtest {

inline const std::string kFace = "Microsoft Sans Serif";

inline std::u16string U16(const CStr& text) { return text.Text(); }

// A font record that uses default style index (colour bytes as given).
inline ReportBytes& StyleFont(ReportBytes& out, std::uint16_t style, std::int32_t rotation = 0, std::uint8_t r = 0,
                              std::uint8_t g = 0, std::uint8_t b = 0)
{
    return out.Font(kFace, 13, 0, rotation, r, g, b, 0x20, 1, style);
}

// The fields of one stored curve; defaults as a new curve has them.
struct CurveFields {
    std::u16string title;
    std::u16string names[5];
    std::uint8_t drawMode = 1, symbol = 0, pointFlag = 1, visible = 1;
    std::uint32_t color = 0, lineStyle = 0, secondColor = 0;
    std::int32_t thirdWord = -1;
    std::uint8_t flagA = 1, flagB = 1;
    std::uint16_t optionWord = 1;
    std::uint8_t labelPosition = 4;
    std::uint8_t bound[5] = {0, 0, 0, 0, 0};
    std::uint32_t ids[5] = {0, 0, 0, 0, 0};
    std::uint32_t axes[5] = {0, 0, 0, 0, 0};
    std::uint8_t continuation = 0;
};

// The head of a curve record of version up to the linked byte (its value given; none
// before version 2).
inline ReportBytes& CurveHead(ReportBytes& out, const CurveFields& f, std::uint8_t version, std::uint8_t linked)
{
    const int slots = version >= 6 ? 5 : 4;
    out.U8(version).Str(f.title);
    for (int s = 0; s < slots; ++s)
        out.Str(f.names[s]);
    out.U8(f.drawMode).U8(f.symbol).U8(f.pointFlag).U8(f.visible);
    out.U32(f.color).U32(f.lineStyle).U32(f.secondColor).I32(f.thirdWord);
    if (version >= 4)
        out.U8(f.flagA).U8(f.flagB).U16(f.optionWord);
    out.U8(f.labelPosition);
    StyleFont(out, 8);
    for (int s = 0; s < slots; ++s)
        out.U8(f.bound[s]);
    for (int s = 0; s < slots; ++s)
        out.U32(f.ids[s]);
    for (int s = 0; s < slots; ++s)
        out.U32(f.axes[s]);
    if (version >= 2)
        out.U8(linked);
    return out;
}

// The tail of a curve record: fit-line word (and record) and continuation byte.
inline ReportBytes& CurveTail(ReportBytes& out, const CurveFields& f, std::uint8_t version, const std::string& fitRecord = "")
{
    if (version >= 3) {
        out.U16(fitRecord.empty() ? 0 : 1);
        out.Raw(fitRecord);
    }
    if (version >= 5)
        out.U8(f.continuation);
    return out;
}

// A whole curve record without a linked curve.
inline ReportBytes CurveRecord(const CurveFields& f, std::uint8_t version = 6, const std::string& fitRecord = "")
{
    ReportBytes out;
    CurveHead(out, f, version, 0);
    CurveTail(out, f, version, fitRecord);
    return out;
}

// The stored model of the line intercept + slope x: version 1, powers 0 and 1, then
// the coefficients of those powers.
inline ReportBytes LineModelRecord(double intercept, double slope)
{
    ReportBytes out;
    out.U8(1).U32(2).U16(0).U16(1).U32(2).F64(intercept).F64(slope);
    return out;
}

// The stored model without terms.
inline ReportBytes EmptyModelRecord()
{
    ReportBytes out;
    out.U8(1).U32(0).U32(0);
    return out;
}

// An overlay line record of version 3 over the given stored model.
inline ReportBytes OverlayRecord(std::uint16_t kind, const ReportBytes& model, double x, std::uint8_t visible,
                                 std::uint32_t color, std::uint32_t lineStyle, std::uint32_t xAxis, std::uint32_t yAxis)
{
    ReportBytes out;
    out.U8(3).U16(kind).Raw(model.str());
    out.F64(x).U8(visible).U32(color).U32(lineStyle).U32(xAxis).U32(yAxis);
    return out;
}

// A visible fitted straight line y = slope x + intercept (kind 0).
inline ReportBytes FitLineRecord(double slope, double intercept, std::uint32_t color, std::uint32_t xAxis,
                                 std::uint32_t yAxis)
{
    return OverlayRecord(0, LineModelRecord(intercept, slope), 0.0, 1, color, 0, xAxis, yAxis);
}

// A visible vertical line at x (kind 1).
inline ReportBytes ValueLineRecord(double x, std::uint32_t xAxis, std::uint32_t yAxis)
{
    return OverlayRecord(1, EmptyModelRecord(), x, 1, 0, 0, xAxis, yAxis);
}

// A new axis record of that kind, id and title.
inline ReportBytes AxisRecord(std::uint8_t kind, std::uint32_t id, const std::u16string& title)
{
    const std::int32_t rotation = kind == 2 ? 900 : (kind == 3 ? 2700 : 0);
    ReportBytes out;
    out.U8(3).U8(kind).U32(id).Str(title);
    StyleFont(out, 6, rotation);
    out.U8(1).U8(1).U8(1).F64(0.1).F64(1.0);
    StyleFont(out, 7);
    out.U8(0).U8(0).U8(0).U32(0).F64(0.0);  // reversed, both grid styles, colour, minimum span
    return out;
}

// The common item record of an item as it stands.
inline ReportBytes CommonRecord(const CReportDataItemBase& item)
{
    ReportBytes out;
    const SReportRect& r = item.GetRect();
    out.U16(0x0001).U16(0x1D01).Str(U16(item.GetName())).I32(r.left).I32(r.top).I32(r.right).I32(r.bottom);
    out.U8(item.GetFlags()).U32(item.GetId()).U32(item.GetLinkMode());
    for (std::size_t slot = 0; slot < 4; ++slot)
        out.I32(item.GetLinkId(slot)).U32(item.GetLinkKind(slot)).Str(U16(item.GetLinkName(slot)));
    return out;
}

// A graph title item's full record: centred, grows with its text, one format.
inline ReportBytes TitleItemRecord(const CReportDataItemBase& item, const std::u16string& text, std::uint16_t style)
{
    ReportBytes out = CommonRecord(item);
    out.U16(0x1D03).U16(16).U8(0x0C | 0x01 | 0x10 | 0x40).U32(1).Str(text);
    return StyleFont(out, style);
}

inline ReportBytes LegendRecord(std::uint8_t placement)
{
    ReportBytes out;
    out.U8(1).U8(placement);
    return StyleFont(out, 9);
}

class CellRecorder : public CSheetWriter {
public:
    void PutText(int row, int column, const CStr& text) override
    {
        cells.push_back(std::to_string(row) + "," + std::to_string(column) + " T:" + text.ToUtf8());
    }
    void PutNumber(int row, int column, double value) override
    {
        std::ostringstream number;
        number << value;
        cells.push_back(std::to_string(row) + "," + std::to_string(column) + " N:" + number.str());
    }
    std::vector<std::string> cells;
};

class HintRecorder : public CLinkView<CReportDataItemBase> {
public:
    void OnUpdate(std::uint32_t hint) override { hints.push_back(hint); }
    std::vector<std::uint32_t> hints;
};

}  // namespace graphtest
