#include "reports/output/gui/poredata/ImportFromClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <sstream>

#include "core/log/LogMessage.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/output/gui/poredata/PrefixDialog.h"
#include "reports/output/poredata/PoreDataText.h"

namespace {

constexpr unsigned int kClipboardSource = 3066;
constexpr unsigned int kNoTextMessage = 3130;

}  // namespace

bool ImportPoreDataFromClipboard(CImportedPoreDataSetList& list, QWidget* parent)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    // The text is read as the 8-bit code page the parser expects.
    const QString text = clipboard->text();
    const int firstNew = list.GetCount();
    int imported = 0;
    CStr message;
    if (text.isEmpty()) {
        message = CStr(kNoTextMessage);
    } else {
        std::istringstream in(text.toLatin1().toStdString());
        imported = ParsePoreDataText(in, list, message, CStr(kClipboardSource));
    }
    if (!message.IsEmpty())
        CLogMessage().Warning(message);
    if (imported > 0 && AsksForPrefix(list, firstNew)) {
        CPrefixDialog dialog(parent);
        if (dialog.RunModal())
            ApplyPrefix(list, firstNew, dialog.GetPrefix());
    }
    return imported > 0;
}
