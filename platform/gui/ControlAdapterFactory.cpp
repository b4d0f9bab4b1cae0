// ControlAdapter::Create: the adapter kind for a widget's type.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/gui/ButtonAdapter.h"
#include "platform/gui/ComboBoxAdapter.h"
#include "platform/gui/EditAdapter.h"
#include "platform/gui/ListBoxAdapter.h"
#include "platform/gui/ListViewAdapter.h"
#include "platform/gui/TabAdapter.h"
#include "platform/gui/UpDownAdapter.h"
#include "platform/gui/UpDownControl.h"

namespace platform {

// Picks the adapter class by trying qobject_cast against each supported widget type in turn, so
// subclasses of those types match as well. Single-line and multi-line edits share one adapter
// class. A null widget fails every cast and, like a widget of any other type, gets the plain
// adapter, which still handles focus, keys and static clicks. The result is therefore never null,
// and the caller owns it.
std::unique_ptr<ControlAdapter> ControlAdapter::Create(QWidget* widget, IControlListener* listener) {
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
        return std::make_unique<EditAdapter>(widget, listener);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return std::make_unique<ButtonAdapter>(button, listener);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return std::make_unique<ComboBoxAdapter>(combo, listener);
    if (auto* list = qobject_cast<QListWidget*>(widget)) return std::make_unique<ListBoxAdapter>(list, listener);
    if (auto* view = qobject_cast<QTreeWidget*>(widget)) return std::make_unique<ListViewAdapter>(view, listener);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) return std::make_unique<TabAdapter>(tabs, listener);
    if (auto* upDown = qobject_cast<UpDownControl*>(widget)) return std::make_unique<UpDownAdapter>(upDown, listener);
    return std::make_unique<ControlAdapter>(widget, listener);
}

}  // namespace platform
