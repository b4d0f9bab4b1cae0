#include "reports/output/gui/select/ReportSelectDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "ui/events/Event.h"
#include "ui/fields/lists/VXCheckListBoxField.h"

namespace {

// The room kept beside the widest name.
constexpr int kTextMargin = 30;
// The room kept above and below a dialog grown to the screen's height.
constexpr int kScreenMargin = 8;

void MoveRight(QWidget* widget, int dx)
{
    if (widget)
        widget->move(widget->x() + dx, widget->y());
}

}  // namespace

int ReportSelectGrowth(int textWidth, int listWidth)
{
    const int growth = textWidth - listWidth + kTextMargin;
    return growth > 0 ? std::min(growth, CReportSelectDlg::kMaxGrowth) : 0;
}

std::pair<int, int> ReportSelectButtonShifts(int growth)
{
    const int spread = growth <= 5 ? 0 : growth <= 7 ? 2 : growth <= 9 ? 4 : 6;
    return {(growth - spread) / 2, (growth + spread) / 2};
}

CReportSelectDlg::CReportSelectDlg(QWidget* parent, CReportOptionsBase& options)
    : CVXFormDialog(parent, kTemplate), m_options(options)
{
    auto list = std::make_unique<CVXCheckListBoxField>(kReportListId);
    m_list = list.get();
    AddField(std::move(list));
    m_list->AddCheckToggledHandler(this, &CReportSelectDlg::OnCheckToggled, kReportListId, kReportListId);

    const CReportListBase& reports = m_options.GetReportList();
    for (int i = 0; i < reports.GetCount(); ++i) {
        const CReportTypeBase* type = reports.GetAt(i);
        if (!type || !IsOptionSet(static_cast<int>(type->GetOptionIndex())))
            continue;
        m_rowTexts.push_back(type->GetReportName());
        m_list->AddItemData(m_rowTexts.back(), static_cast<std::uint32_t>(i), m_options.IsReportSelected(i));
    }
}

CReportSelectDlg::~CReportSelectDlg() = default;

bool CReportSelectDlg::OnInitDialog()
{
    const bool result = CVXFormDialog::OnInitDialog();
    FitToRows();
    KeepOpeningLayout();
    return result;
}

void CReportSelectDlg::KeepOpeningLayout()
{
    m_openingPlaces.clear();
    if (QDialog* dialog = GetDialog())
        m_openingSize = dialog->size();
    for (const int id : {kReportListId, IDOK, IDCANCEL})
        if (QWidget* control = GetDlgItem(id))
            m_openingPlaces.emplace_back(id, control->geometry());
}

void CReportSelectDlg::OnSize(const QSize& client)
{
    if (m_openingSize.isEmpty())
        return;
    // The dialog never shows smaller than it opened; what it grew by goes to the list, and
    // the buttons keep their places below it, centred as they were.
    const QSize grown = client.expandedTo(m_openingSize) - m_openingSize;
    for (const auto& [id, place] : m_openingPlaces) {
        QWidget* control = GetDlgItem(id);
        if (!control)
            continue;
        if (id == kReportListId)
            control->setGeometry(place.adjusted(0, 0, grown.width(), grown.height()));
        else
            control->setGeometry(place.translated(grown.width() / 2, grown.height()));
    }
}

void CReportSelectDlg::FitToRows()
{
    QDialog* dialog = GetDialog();
    QWidget* list = GetDlgItem(kReportListId);
    if (!dialog || !list)
        return;
    const QFontMetrics metrics(dialog->font());
    int textWidth = 0;
    for (const CStr& text : m_rowTexts)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(ToQString(text)));
    const auto* view = qobject_cast<const QAbstractItemView*>(list);
    // A row is its check box and its text, and the list's scroll bar takes room beside it.
    if (view)
        textWidth = std::max(textWidth, view->sizeHintForColumn(0) + view->verticalScrollBar()->sizeHint().width());
    const int growth = ReportSelectGrowth(textWidth, list->width());
    if (growth > 0) {
        list->resize(list->width() + growth, list->height());
        dialog->resize(dialog->width() + growth, dialog->height());
        const auto [first, second] = ReportSelectButtonShifts(growth);
        MoveRight(GetDlgItem(IDOK), first);
        MoveRight(GetDlgItem(IDCANCEL), second);
    }
    if (!view)
        return;
    // Every row shows without scrolling, as far as the screen has room: the list and the
    // dialog grow taller and the buttons move down with the list's bottom edge.
    int rowsHeight = 0;
    for (int row = 0; row < m_list->GetCount(); ++row)
        rowsHeight += std::max(view->sizeHintForRow(row), 0);
    int taller = rowsHeight + 2 * view->frameWidth() - list->height();
    if (const QScreen* screen = dialog->screen()) {
        const int decoration = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * kScreenMargin;
        taller = std::min(taller, screen->availableGeometry().height() - decoration - dialog->height());
    }
    if (taller <= 0)
        return;
    list->resize(list->width(), list->height() + taller);
    dialog->resize(dialog->width(), dialog->height() + taller);
    for (const int id : {IDOK, IDCANCEL})
        if (QWidget* button = GetDlgItem(id))
            button->move(button->x(), button->y() + taller);
}

int CReportSelectDlg::OnCheckToggled(zEvent* event)
{
    // The toggled row names its report type by its data: rows of types whose option is
    // off are missing, so a row's position is not the type's place in the list.
    const int row = event && event->param >= 0 ? event->param : m_list->GetSelectedIndex();
    if (row < 0 || row >= m_list->GetCount())
        return 0;
    const int index = static_cast<int>(m_list->GetItemData(row));
    const CReportTypeBase* type = m_options.GetReportList().GetAt(index);
    if (!type)
        return 0;
    const bool checked = m_list->IsItemChecked(row);
    if (checked == m_options.IsReportSelected(index))
        return 0;
    if (checked)
        m_options.AddSelectedReport(type->GetReportNumber());
    else
        m_options.RemoveSelectedReport(type->GetReportNumber());
    return 0;
}

void InstallReportSelectDialog()
{
    SetReportSelectDialogRunner([](CReportOptionsBase& options) {
        CReportSelectDlg dialog(QApplication::activeWindow(), options);
        return dialog.RunModal();
    });
}
