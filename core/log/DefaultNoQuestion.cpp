#include "core/log/DefaultNoQuestion.h"

#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"
#include "core/text/TrimmedText.h"
#include "platform/WindowHandles.h"

namespace {

// The display kinds of the two questions.
constexpr int kYesNoQuestion = 4;
constexpr int kYesNoCancelQuestion = 5;

int AskWithDefault(const CStr& text, int kind, CWnd* owner, int style)
{
    const CStr question = Trimmed(text);
    if (question.IsEmpty()) return CLogMessage::NoAnswer;
    CWnd* window = owner != nullptr ? owner : platform::GetMainWnd();
    if (window == nullptr) window = platform::GetDesktopWindow();
    return CLogger::Get()->Show(question, kind, window, style);
}

}  // namespace

int AskYesNoDefaultNo(const CStr& text, CWnd* owner)
{
    return AskWithDefault(text, kYesNoQuestion, owner, CLogUIInterface::kNoDefault);
}

int AskYesNoCancelDefaultNo(const CStr& text, CWnd* owner)
{
    return AskWithDefault(text, kYesNoCancelQuestion, owner, CLogUIInterface::kNoDefault);
}

int AskYesNoCancelDefaultCancel(const CStr& text, CWnd* owner)
{
    return AskWithDefault(text, kYesNoCancelQuestion, owner, CLogUIInterface::kCancelDefault);
}
