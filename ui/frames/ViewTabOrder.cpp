#include "ui/frames/ViewTabOrder.h"

#include <QWidget>
#include <vector>

#include "platform/gui/DialogTemplateInstance.h"

namespace {

// The view's descendants that take the focus by Tab, in focus-chain order.
std::vector<QWidget*> FocusChainOf(QWidget* view) {
    std::vector<QWidget*> chain;
    for (QWidget* widget = view->nextInFocusChain(); widget && widget != view; widget = widget->nextInFocusChain()) {
        if (!view->isAncestorOf(widget)) continue;
        if (widget->focusPolicy() & Qt::TabFocus) chain.push_back(widget);
    }
    return chain;
}

}  // namespace

void PlaceTabStop(QWidget* view, QWidget* tabStop, int controlId, bool first) {
    if (!view || !tabStop) return;
    // The z-order as on Windows: the leading stop on top, the trailing one at the bottom.
    if (first)
        tabStop->raise();
    else
        tabStop->lower();
    if (auto* instance = platform::DialogTemplateInstance::FromHost(view)) {
        using Position = platform::DialogTemplateInstance::Position;
        instance->AddControl(tabStop, controlId, first ? Position::Top : Position::Bottom);
        return;
    }
    std::vector<QWidget*> chain = FocusChainOf(view);
    std::erase(chain, tabStop);
    if (first)
        chain.insert(chain.begin(), tabStop);
    else
        chain.push_back(tabStop);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}
