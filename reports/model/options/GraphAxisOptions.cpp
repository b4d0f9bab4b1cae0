#include "reports/model/options/GraphAxisOptions.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/hooks/HookSlot.h"
#include "core/io/BinaryIO.h"
#include "reports/model/options/GraphAxisSubEditorMaker.h"

namespace {

// The first layout that stores the axis kind.
constexpr std::uint8_t kKindVersion = 2;

GraphAxisSubEditorMaker& Maker()
{
    return HookSlot<GraphAxisSubEditorMaker, SGraphAxisSubEditorMakerTag>();
}

}  // namespace

void SetGraphAxisSubEditorMaker(GraphAxisSubEditorMaker maker)
{
    Maker() = std::move(maker);
}

const GraphAxisSubEditorMaker& GetGraphAxisSubEditorMaker()
{
    return Maker();
}

CGraphAxisOptions::CGraphAxisOptions(const TFormattedNumeric<double>& value)
    : minimum(value.GetFormatter(), value.GetValue()), maximum(value.GetFormatter(), value.GetValue())
{
}

CGraphAxisOptions::CGraphAxisOptions(const CGraphAxisOptions& other)
    : CDataContainer(other),
      autoScale(other.autoScale),
      minimum(other.minimum),
      maximum(other.maximum),
      axisKind(other.axisKind)
{
}

CGraphAxisOptions& CGraphAxisOptions::operator=(const CGraphAxisOptions& other)
{
    if (this != &other) {
        CDataContainer::operator=(other);
        autoScale = other.autoScale;
        minimum = other.minimum;
        maximum = other.maximum;
        axisKind = other.axisKind;
    }
    return *this;
}

CGraphAxisOptions::~CGraphAxisOptions() = default;

void CGraphAxisOptions::Reset()
{
    autoScale = 1;
    // SetValue holds a limit that shows as the formatter's bound to that bound exactly.
    minimum.SetValue(minimum.GetFormatter().GetMinimum());
    maximum.SetValue(maximum.GetFormatter().GetMaximum());
    axisKind = kLinearAxis;
}

std::size_t CGraphAxisOptions::GetStoredSize() const
{
    return kStoredSize;
}

std::uint16_t CGraphAxisOptions::ReadBody(std::istream& in)
{
    return ReadWholeOrNothing(*this, in, [](CGraphAxisOptions& read, std::istream& s) {
        double low = 0.0;
        double high = 0.0;
        // A bound that is no finite number is damage: no axis can be scaled to it.
        if (!ReadLE(s, read.autoScale) || !ReadLE(s, low) || !ReadLE(s, high) || !std::isfinite(low) ||
            !std::isfinite(high))
            return false;
        read.minimum.SetRawValue(low);
        read.maximum.SetRawValue(high);
        read.axisKind = kLinearAxis;
        return read.GetVersionMember() < kKindVersion || ReadLE(s, read.axisKind);
    });
}

std::uint16_t CGraphAxisOptions::WriteBody(std::ostream& out) const
{
    WriteLE(out, autoScale);
    WriteLE(out, minimum.GetValue());
    WriteLE(out, maximum.GetValue());
    WriteLE(out, axisKind);
    return StreamOk(out);
}

std::uint8_t CGraphAxisOptions::GetVersion() const
{
    return kCurrentVersion;
}

CGraphAxisSubEditor* CGraphAxisOptions::CreateSubEditor(CVXBaseView* parent, int firstControlId, bool withAxisKind)
{
    const GraphAxisSubEditorMaker& maker = GetGraphAxisSubEditorMaker();
    m_subEditor = maker ? maker(parent, *this, firstControlId, withAxisKind) : nullptr;
    return m_subEditor;
}
