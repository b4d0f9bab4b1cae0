#include "ui/frames/PageSwitchKeys.h"

#include <QKeySequence>
#include <QWidget>
#include <utility>

std::vector<QPointer<QShortcut>> InstallPageSwitchKeys(QWidget* window, bool pageKeys, std::function<void(int step)> switchPage)
{
    std::vector<QPointer<QShortcut>> installed;
    if (!window || !switchPage)
        return installed;
    std::vector<std::pair<QKeySequence, int>> keys = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}};
    if (pageKeys) {
        keys.emplace_back(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
        keys.emplace_back(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    }
    for (const auto& [sequence, step] : keys) {
        auto* shortcut = new QShortcut(sequence, window, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [switchPage, step = step] { switchPage(step); });
        installed.emplace_back(shortcut);
    }
    return installed;
}
