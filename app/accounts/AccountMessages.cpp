/*
 * Passes the account check's messages on to the message log, through one stateless object that all
 * callers share.
 */
#include "app/accounts/AccountMessages.h"

#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/text/Str.h"

namespace {

class CLogAccountMessages : public IAccountMessages {
public:
    void Log(const CStr& text) override { CLogMessage().Log(text); }
    void Warning(const CStr& text) override { CLogMessage().Warning(text); }
    bool AskYesNo(const CStr& text) override
    {
        // One object both asks and reports the answer, so IsYes must follow AskYesNo on it.
        CLogMessage message;
        message.AskYesNo(text);
        return message.IsYes();
    }
    bool HasLogWindow() override { return CLogger::Get()->HasDisplay(); }
    void EnsureLogWindow() override
    {
        if (!HasLogWindow())
            CLogMessage::AttachUI();
    }
};

}  // namespace

IAccountMessages& LogAccountMessages()
{
    static CLogAccountMessages messages;
    return messages;
}
