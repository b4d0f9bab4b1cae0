#include "sample/method/gui/MethodWizard.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include "ui/views/VXBaseView.h"

bool CMethodWizard::Create()
{
    if (!CreateFrame(QRect()))
        return false;
    // The user goes on in the wizard: its first page takes the keyboard once the window is
    // up, wherever the workspace left the focus (a maximized window in front, say).
    QTimer::singleShot(0, this, [this] { FocusCurrentPage(); });
    return true;
}

void CMethodWizard::FocusCurrentPage()
{
    if (auto* page = dynamic_cast<CVXFrameInterface*>(GetCurrentPage())) {
        SetActiveView(page);
        page->FocusFirstField();
        page->ActivateView();
    }
}

std::vector<CVXBaseView*> CMethodWizard::GetPages() const
{
    std::vector<CVXBaseView*> pages;
    for (CVXFrameInterface* view : GetViews()) {
        auto* page = dynamic_cast<CVXBaseView*>(view);
        if (page && page->HasFields())
            pages.push_back(page);
    }
    return pages;
}

CVXBaseView* CMethodWizard::GetCurrentPage() const
{
    const std::vector<CVXBaseView*> pages = GetPages();
    if (pages.empty())
        return nullptr;
    return pages[std::min<std::size_t>(static_cast<std::size_t>(m_current), pages.size() - 1)];
}

bool CMethodWizard::IsFirstPage() const { return m_current <= 0; }

bool CMethodWizard::IsLastPage() const { return m_current + 1 >= static_cast<int>(GetPages().size()); }

void CMethodWizard::ShowFirstPageOnly()
{
    const std::vector<CVXBaseView*> pages = GetPages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (QWidget* window = pages[i]->GetWnd())
            window->setVisible(i == 0);
    m_current = 0;
}

void CMethodWizard::MoveBy(int step)
{
    const std::vector<CVXBaseView*> pages = GetPages();
    const int target = m_current + step;
    if (target < 0 || target >= static_cast<int>(pages.size()))
        return;
    if (QWidget* window = pages[m_current]->GetWnd())
        window->hide();
    m_current = target;
    if (QWidget* window = pages[m_current]->GetWnd())
        window->show();
    // The page shown takes the keyboard from the page hidden, so that Enter and Esc go on to
    // work without a click into it.
    FocusCurrentPage();
}

bool CMethodWizard::RefusedByEntries()
{
    // Next needs the page valid; Finish every page (the current one first), and the first
    // invalid page is shown.
    const std::vector<CVXBaseView*> pages = GetPages();
    if (pages.empty())
        return false;
    std::vector<int> order{m_current};
    for (int page = 0; IsLastPage() && page < static_cast<int>(pages.size()); ++page)
        if (page != m_current)
            order.push_back(page);
    for (int page : order) {
        if (!pages[page]->FindRefusingField())
            continue;
        MoveBy(page - m_current);
        return pages[page]->RefuseForFieldError(true);
    }
    return false;
}

void CMethodWizard::NextOrFinish()
{
    if (RefusedByEntries())
        return;
    if (!IsLastPage()) {
        MoveBy(1);
        return;
    }
    if (!CanFinish())
        return;
    if (Finish())
        PostClose();
}

void CMethodWizard::Back()
{
    if (!IsFirstPage())
        MoveBy(-1);
}

void CMethodWizard::PostClose()
{
    QMdiSubWindow* sub = GetSubWindow();
    if (!sub)
        return;
    QPointer<QMdiSubWindow> target(sub);
    QMetaObject::invokeMethod(
        sub, [target] { if (target) target->close(); }, Qt::QueuedConnection);
}
