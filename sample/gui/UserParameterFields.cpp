#include "sample/gui/UserParameterFields.h"

#include <QLineEdit>
#include <cstdint>
#include <memory>

#include "core/gui/QtText.h"
#include "sample/info/UserParameter.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr int kAreaControl = 2184;
constexpr int kSideBySideMarker = 2190;
constexpr int kFirstValueControl = 2185;
constexpr int kMaxValueLength = 255;
constexpr int kGap = 4;

// The place of field i of n in the area: columns when side by side, else rows.
QRect FieldRect(const QRect& area, int i, int n, bool sideBySide)
{
    if (sideBySide) {
        const int width = (area.width() - (n - 1) * kGap) / n;
        return {area.left() + i * (width + kGap), area.top(), width, area.height()};
    }
    const int height = (area.height() - (n - 1) * kGap) / n;
    return {area.left(), area.top() + i * (height + kGap), area.width(), height};
}

}  // namespace

int AddUserParameterFields(CVXBaseView& view, CUserParameterList& parameters)
{
    QWidget* area = view.GetDlgItem(kAreaControl);
    if (!area || !view.GetWnd())
        return 0;
    const bool sideBySide = view.GetDlgItem(kSideBySideMarker) != nullptr;
    const QRect place(area->mapTo(view.GetWnd(), QPoint(0, 0)), area->size());
    const int count = parameters.GetCount();
    int added = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        CUserParameter& parameter = parameters[i];
        auto* field = view.AddField(std::make_unique<CVXTextEditField>(
            &view, FieldRect(place, i, count, sideBySide), 0u, kFirstValueControl + i, &parameter.m_value,
            kMaxValueLength));
        if (!field)
            continue;
        field->Load();
        if (auto* edit = qobject_cast<QLineEdit*>(view.GetDlgItem(kFirstValueControl + i)))
            edit->setPlaceholderText(ToQString(parameter.m_name));
        ++added;
    }
    return added;
}
