/*
 * Lets the account tests run without a dialog, a real password check or a log window. Each fake
 * notes every question put to it before it answers, so a test can check the number and order of
 * calls as well as the result. The answers come from public members that the test fills
 * beforehand.
 */
#pragma once
// Fakes of the account check's system side: messages recorded, passwords checked
// against a table, the credential dialog scripted.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/accounts/AccountMessages.h"
#include "app/accounts/Authenticator.h"
#include "app/accounts/CredentialPrompt.h"
#include "core/text/Str.h"

struct RecordedMessages : IAccountMessages {
    std::vector<std::string> logged, warnings, questions;
    bool answerYes = false;
    // Stays as the test set it: EnsureLogWindow counts its calls but does not change this.
    bool hasLogWindow = false;
    int logWindowMade = 0;

    void Log(const CStr& text) override { logged.push_back(text.ToUtf8()); }
    void Warning(const CStr& text) override { warnings.push_back(text.ToUtf8()); }
    bool AskYesNo(const CStr& text) override
    {
        questions.push_back(text.ToUtf8());
        return answerYes;
    }
    bool HasLogWindow() override { return hasLogWindow; }
    void EnsureLogWindow() override { ++logWindowMade; }
};

struct TableAuthenticator : IAuthenticator {
    std::map<std::string, std::string> passwords;  // user -> password
    std::map<std::string, EAuthResult> special;    // user -> forced answer
    std::vector<std::string> asked;                // user:password, in order

    EAuthResult Verify(const char* user, const char* password) override
    {
        asked.push_back(std::string(user) + ":" + password);
        // A forced answer goes before the password table, so an account can be locked even with
        // the right password. Without one, a name not in the table gives UnknownUser and a wrong
        // password Refused.
        if (auto it = special.find(user); it != special.end())
            return it->second;
        auto it = passwords.find(user);
        if (it == passwords.end())
            return EAuthResult::UnknownUser;
        return it->second == password ? EAuthResult::Accepted : EAuthResult::Refused;
    }
};

struct ScriptedPrompt : ICredentialPrompt {
    struct Answer {
        bool ok;
        std::string name, password;
    };
    std::deque<Answer> answers;  // runs out: cancelled
    std::vector<std::string> shownNames;
    std::vector<int> previousErrors;

    bool Ask(const CStr&, const CStr&, const CStr& shownName, int previousError, CAccountNameBuffer& name,
             CSecretBuffer<kPasswordSize>& password) override
    {
        shownNames.push_back(shownName.ToUtf8());
        previousErrors.push_back(previousError);
        // Already recorded above, so a cancelled prompt counts as shown; name and password stay
        // untouched.
        if (answers.empty())
            return false;
        // A copy, since pop_front destroys the element.
        const Answer answer = answers.front();
        answers.pop_front();
        name.Assign(answer.name.c_str());
        password.Assign(answer.password.c_str());
        return answer.ok;
    }
};
