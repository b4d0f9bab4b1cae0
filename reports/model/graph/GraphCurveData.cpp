#include "reports/model/graph/GraphCurveData.h"

#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "core/io/BinaryIO.h"
#include "reports/model/graph/GraphOverlayData.h"

namespace {

// Record versions before 6 hold four column slots.
constexpr std::uint8_t kFirstFiveSlotVersion = 6;
constexpr std::uint8_t kFirstOptionsVersion = 4;
constexpr std::uint8_t kFirstLinkedVersion = 2;
constexpr std::uint8_t kFirstFitLineVersion = 3;
constexpr std::uint8_t kFirstContinuationVersion = 5;

}  // namespace

CRSGraphCurveData::CRSGraphCurveData()
{
    Init();
}

CRSGraphCurveData::~CRSGraphCurveData()
{
    DeleteChain();
}

void CRSGraphCurveData::DeleteChain()
{
    // One link at a time: a recursive delete of a long chain would run out of stack.
    std::unique_ptr<CRSGraphCurveData> next = std::move(m_linked);
    while (next) {
        std::unique_ptr<CRSGraphCurveData> after = std::move(next->m_linked);
        next.reset();
        next = std::move(after);
    }
}

void CRSGraphCurveData::Init()
{
    m_title.Empty();
    m_drawMode = 1;
    m_symbol = 0;
    m_pointFlag = 1;
    m_visible = 1;
    m_continuation = 0;
    m_color = 0;
    m_secondColor = m_color;
    m_thirdWord = -1;
    m_lineStyle = 0;
    m_flagA = 1;
    m_flagB = 1;
    m_optionWord = 1;
    m_labelPosition = kLabelCentred;
    m_titleFont = SReportFont();
    m_titleFont.useDefaultStyle = 1;
    m_titleFont.styleIndex = kTitleFontStyle;
    m_titleFont.red = static_cast<std::uint8_t>(m_color & 0xFF);
    m_titleFont.green = static_cast<std::uint8_t>((m_color >> 8) & 0xFF);
    m_titleFont.blue = static_cast<std::uint8_t>((m_color >> 16) & 0xFF);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        m_bound[slot] = 0;
        m_columnIds[slot] = 0;
        m_columnNames[slot].Empty();
        m_axisIds[slot] = 0;
        m_columns[slot] = nullptr;
    }
    m_fitText = CStr(u"none");
    m_secondText.Empty();
}

template <class T>
void CRSGraphCurveData::SetChained(T CRSGraphCurveData::*field, T value)
{
    // The change runs down the chain as far as the linked curves share the old value.
    CRSGraphCurveData* curve = this;
    const T old = this->*field;
    while (curve != nullptr) {
        curve->*field = value;
        CRSGraphCurveData* next = curve->m_linked.get();
        curve = (next != nullptr && next->*field == old) ? next : nullptr;
    }
}

void CRSGraphCurveData::SetColor(std::uint32_t color) { SetChained(&CRSGraphCurveData::m_color, color); }
void CRSGraphCurveData::SetSecondColor(std::uint32_t color) { SetChained(&CRSGraphCurveData::m_secondColor, color); }
void CRSGraphCurveData::SetThirdColor(std::int32_t word) { SetChained(&CRSGraphCurveData::m_thirdWord, word); }
void CRSGraphCurveData::SetLineStyle(std::uint32_t style) { SetChained(&CRSGraphCurveData::m_lineStyle, style); }
void CRSGraphCurveData::SetDrawMode(std::uint8_t mode) { SetChained(&CRSGraphCurveData::m_drawMode, mode); }
void CRSGraphCurveData::SetSymbol(std::uint8_t symbol) { SetChained(&CRSGraphCurveData::m_symbol, symbol); }
void CRSGraphCurveData::SetPointFlag(std::uint8_t flag) { SetChained(&CRSGraphCurveData::m_pointFlag, flag); }
void CRSGraphCurveData::SetFlagA(std::uint8_t flag) { SetChained(&CRSGraphCurveData::m_flagA, flag); }
void CRSGraphCurveData::SetFlagB(std::uint8_t flag) { SetChained(&CRSGraphCurveData::m_flagB, flag); }
void CRSGraphCurveData::SetOptionWord(std::uint16_t word) { SetChained(&CRSGraphCurveData::m_optionWord, word); }

void CRSGraphCurveData::SetVisible(bool on)
{
    for (CRSGraphCurveData* curve = this; curve != nullptr; curve = curve->m_linked.get()) {
        curve->m_visible = on ? 1 : 0;
        if (curve->m_fitLine)
            curve->m_fitLine->visible = curve->m_visible;
    }
}

void CRSGraphCurveData::SetColumn(std::size_t slot, CDataSetColumn* column, std::uint32_t axisId)
{
    if (slot >= kSlots)
        return;
    m_columns[slot] = column;
    if (column == nullptr) {
        m_bound[slot] = 0;
        return;
    }
    m_columnIds[slot] = column->GetId();
    m_columnNames[slot] = column->GetName();
    m_axisIds[slot] = axisId;
    m_bound[slot] = 1;
}

void CRSGraphCurveData::ResolveColumns(CDataSetColumnList& columns)
{
    for (CRSGraphCurveData* curve = this; curve != nullptr; curve = curve->m_linked.get()) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (curve->m_bound[slot] == 0)
                continue;
            curve->m_columns[slot] = nullptr;
            for (CDataSetColumnNode& node : columns) {
                CDataSetColumn* column = node.GetObject();
                if (column->GetId() != curve->m_columnIds[slot])
                    continue;
                if (curve->m_columnNames[slot].IsEmpty() || column->GetName() == curve->m_columnNames[slot]) {
                    curve->m_columns[slot] = column;
                    break;
                }
            }
        }
    }
}

CRSGraphCurveData* CRSGraphCurveData::LinkCurve(std::unique_ptr<CRSGraphCurveData> other)
{
    if (!other)
        return nullptr;
    CRSGraphCurveData* raw = other.get();
    // This curve's former chain goes after the end of other's own chain, so no curve is
    // dropped when other brings a chain of its own.
    CRSGraphCurveData* last = raw;
    while (last->m_linked)
        last = last->m_linked.get();
    last->m_linked = std::move(m_linked);
    m_linked = std::move(other);
    raw->m_visible = m_visible;
    if (raw->m_fitLine)
        raw->m_fitLine->visible = m_visible;
    return raw;
}

CRSGraphOverlayData* CRSGraphCurveData::SetFitLine(double slope, double intercept)
{
    m_fitLine = std::make_unique<CRSGraphOverlayData>(
        CRSGraphOverlayData::StraightLine(slope, intercept, m_axisIds[kSlotX], m_axisIds[kSlotY]));
    return m_fitLine.get();
}

bool CRSGraphCurveData::IsEmpty(bool wholeChain) const
{
    for (const CRSGraphCurveData* curve = this; curve != nullptr; curve = curve->m_linked.get()) {
        const CDataSetColumn* x = curve->m_columns[kSlotX];
        if (x == nullptr || x->GetCount() != 0)
            return false;
        if (!wholeChain)
            break;
    }
    return true;
}

void CRSGraphCurveData::WriteHead(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kRecordVersion);
    m_title.Write(out);
    for (const CStr& name : m_columnNames)
        name.Write(out);
    WriteLE<std::uint8_t>(out, m_drawMode);
    WriteLE<std::uint8_t>(out, m_symbol);
    WriteLE<std::uint8_t>(out, m_pointFlag);
    WriteLE<std::uint8_t>(out, m_visible);
    WriteLE<std::uint32_t>(out, m_color);
    WriteLE<std::uint32_t>(out, m_lineStyle);
    WriteLE<std::uint32_t>(out, m_secondColor);
    WriteLE<std::int32_t>(out, m_thirdWord);
    WriteLE<std::uint8_t>(out, m_flagA);
    WriteLE<std::uint8_t>(out, m_flagB);
    WriteLE<std::uint16_t>(out, m_optionWord);
    WriteLE<std::uint8_t>(out, m_labelPosition);
    WriteFontRecord(out, m_titleFont);
    for (std::uint8_t bound : m_bound)
        WriteLE<std::uint8_t>(out, bound);
    for (std::uint32_t id : m_columnIds)
        WriteLE<std::uint32_t>(out, id);
    for (std::uint32_t id : m_axisIds)
        WriteLE<std::uint32_t>(out, id);
    WriteLE<std::uint8_t>(out, m_linked ? 1 : 0);
}

void CRSGraphCurveData::WriteTail(std::ostream& out) const
{
    WriteLE<std::uint16_t>(out, m_fitLine ? 1 : 0);
    if (m_fitLine)
        m_fitLine->Write(out);
    WriteLE<std::uint8_t>(out, m_continuation);
}

void CRSGraphCurveData::Write(std::ostream& out) const
{
    // Each linked record nests inside its predecessor's, between head and tail.
    std::vector<const CRSGraphCurveData*> chain;
    for (const CRSGraphCurveData* curve = this; curve != nullptr; curve = curve->m_linked.get()) {
        curve->WriteHead(out);
        chain.push_back(curve);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->WriteTail(out);
}

bool CRSGraphCurveData::ReadHead(std::istream& in, std::uint8_t version)
{
    const std::size_t slots = version >= kFirstFiveSlotVersion ? kSlots : kSlots - 1;
    // Columns are bound anew from the ids read (ResolveColumns).
    m_columns.fill(nullptr);
    m_title.Read(in);
    for (std::size_t slot = 0; slot < slots; ++slot)
        m_columnNames[slot].Read(in);
    ReadLE(in, m_drawMode);
    ReadLE(in, m_symbol);
    ReadLE(in, m_pointFlag);
    ReadLE(in, m_visible);
    ReadLE(in, m_color);
    ReadLE(in, m_lineStyle);
    ReadLE(in, m_secondColor);
    ReadLE(in, m_thirdWord);
    m_flagA = 1;
    m_flagB = 1;
    m_optionWord = 1;
    if (version >= kFirstOptionsVersion) {
        ReadLE(in, m_flagA);
        ReadLE(in, m_flagB);
        ReadLE(in, m_optionWord);
    }
    ReadLE(in, m_labelPosition);
    ReadFontRecord(in, m_titleFont);
    for (std::size_t slot = 0; slot < slots; ++slot)
        ReadLE(in, m_bound[slot]);
    for (std::size_t slot = 0; slot < slots; ++slot)
        ReadLE(in, m_columnIds[slot]);
    for (std::size_t slot = 0; slot < slots; ++slot)
        ReadLE(in, m_axisIds[slot]);
    for (std::size_t slot = slots; slot < kSlots; ++slot) {
        m_bound[slot] = 0;
        m_columnIds[slot] = 0;
        m_columnNames[slot].Empty();
        m_axisIds[slot] = 0;
    }
    std::uint8_t linked = 0;
    if (version >= kFirstLinkedVersion)
        ReadLE(in, linked);
    return linked != 0 && !in.fail();
}

void CRSGraphCurveData::ReadTail(std::istream& in, std::uint8_t version)
{
    if (version >= kFirstFitLineVersion) {
        std::uint16_t fitPresent = 0;
        ReadLE(in, fitPresent);
        if (fitPresent != 0 && !in.fail()) {
            auto fitLine = std::make_unique<CRSGraphOverlayData>();
            fitLine->Read(in);
            m_fitLine = std::move(fitLine);
        }
    }
    m_continuation = 0;
    if (version >= kFirstContinuationVersion)
        ReadLE(in, m_continuation);
}

bool CRSGraphCurveData::Read(std::istream& in)
{
    DeleteChain();
    // Heads down the chain, each linked curve becoming the next one's reader; then the
    // tails in reverse order, as they nest in the record.
    std::vector<std::pair<CRSGraphCurveData*, std::uint8_t>> opened;
    CRSGraphCurveData* curve = this;
    while (curve != nullptr) {
        std::uint8_t version = 0;
        if (!ReadLE(in, version))
            break;
        if (version < 1 || version > kRecordVersion) {
            in.setstate(std::ios::failbit);
            break;
        }
        opened.emplace_back(curve, version);
        if (!curve->ReadHead(in, version))
            break;
        curve->m_linked = std::make_unique<CRSGraphCurveData>();
        curve = curve->m_linked.get();
    }
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        it->first->ReadTail(in, it->second);
    return !in.fail();
}
