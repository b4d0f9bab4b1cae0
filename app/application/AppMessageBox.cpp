/*
 * Shows a message to the user through a replaceable box, with Qt's warning box as the fallback,
 * and records it in the log file when one is open.
 */
#include "app/application/AppMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "core/hooks/SeamSlot.h"
#include "core/log/LogMessage.h"
#include "core/text/Str.h"
#include "platform/WindowHandles.h"
#include "platform/gui/MessageOwner.h"
#include "platform/gui/ProgramCaption.h"
#include "platform/gui/Wnd.h"

namespace {
void ShowQtBox(const CStr& text) {
    QMessageBox::warning(platform::MessageOwner(), platform::ProgramCaption(), QString::fromStdString(text.ToUtf8()));
}
}  // namespace

void SetAppMessageBox(AppMessageBox box) {
    // An empty function brings Qt's box back.
    SeamSlot<AppMessageBox, SAppMessageBoxSeam>() = std::move(box);
}

void ShowAppMessage(const CStr& text) {
    // Logged before the box appears, because Qt's box blocks until it is dismissed.
    if (CLogMessage::IsLogFileOpen()) CLogMessage().Log(text);
    const auto& box = SeamSlot<AppMessageBox, SAppMessageBoxSeam>();
    if (box)
        box(text);
    else
        ShowQtBox(text);
}

void ShowAppMessage(unsigned int stringId) {
    ShowAppMessage(CStr(stringId));
}
