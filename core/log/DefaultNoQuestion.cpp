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

int AskWithNoAsDefault(const CStr& text, int kind, CWnd* owner)
{
    const CStr question = Trimmed(text);
    if (question.IsEmpty()) return CLogMessage::NoAnswer;
    CWnd* window = owner != nullptr ? owner : platform::GetMainWnd();
    if (window == nullptr) window = platform::GetDesktopWindow();
    return CLogger::Get()->Show(question, kind, window, CLogUIInterface::kNoDefault);
}

}  // namespace

int AskYesNoDefaultNo(const CStr& text, CWnd* owner) { return AskWithNoAsDefault(text, kYesNoQuestion, owner); }

int AskYesNoCancelDefaultNo(const CStr& text, CWnd* owner)
{
    return AskWithNoAsDefault(text, kYesNoCancelQuestion, owner);
}
