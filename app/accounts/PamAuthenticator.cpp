/*
 * Verifies a password in one PAM transaction: pam_start, authentication, the account check if that
 * succeeded, then pam_end. During authentication PAM calls back into Converse, which receives the
 * caller's password pointer as its data and answers the hidden prompts. FromPam maps the final
 * status to an EAuthResult.
 */
#include "app/accounts/PamAuthenticator.h"

#include <security/pam_appl.h>

#include <pwd.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Answers PAM's hidden prompts with the password and its visible ones with nothing;
// messages to the user are ignored. PAM frees the answers it is given.
int Converse(int count, const struct pam_message** messages, struct pam_response** responses, void* data)
{
    const char* password = static_cast<const char*>(data);
    if (count <= 0 || !responses)
        return PAM_CONV_ERR;
    // calloc leaves every answer null, which is the reply to visible prompts and lets the cleanup
    // below skip them. PAM releases the answers with free, so they must not come from new.
    auto* answers = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
    if (!answers)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF) {
            answers[i].resp = strdup(password ? password : "");
            if (!answers[i].resp) {
                // PAM gets no answers on failure, so the password copies made so far must be wiped
                // and freed here.
                for (int j = 0; j < i; ++j) {
                    if (answers[j].resp) {
                        explicit_bzero(answers[j].resp, std::strlen(answers[j].resp));
                        std::free(answers[j].resp);
                    }
                }
                std::free(answers);
                return PAM_BUF_ERR;
            }
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

// No sleeping after a failed attempt: the program's prompt limits the attempts itself.
void NoFailDelay(int, unsigned int, void*) {}

EAuthResult FromPam(int status)
{
    switch (status) {
    case PAM_SUCCESS: return EAuthResult::Accepted;
    case PAM_USER_UNKNOWN: return EAuthResult::UnknownUser;
    case PAM_AUTH_ERR:
    case PAM_CRED_INSUFFICIENT:
    case PAM_PERM_DENIED: return EAuthResult::Refused;
    case PAM_MAXTRIES:
    case PAM_ACCT_EXPIRED:
    // An expired password that must be renewed counts as locked too, not as a wrong password.
    case PAM_NEW_AUTHTOK_REQD: return EAuthResult::Locked;
    default: return EAuthResult::Error;
    }
}

// The stand-in of the guest account: the system's unprivileged "nobody" never signs in.
bool IsGuestAccount(const char* user)
{
    const passwd* entry = getpwnam(user);
    const passwd* nobody = getpwnam("nobody");
    return entry && nobody && entry->pw_uid == nobody->pw_uid;
}

}  // namespace

CPamAuthenticator::CPamAuthenticator(std::string service) : m_service(std::move(service)) {}

EAuthResult CPamAuthenticator::Verify(const char* user, const char* password)
{
    if (!user || !*user)
        return EAuthResult::UnknownUser;
    // The cast only fits PAM's void pointer; Converse does not write through it. The password must
    // stay valid until pam_end.
    const pam_conv conversation{&Converse, const_cast<char*>(password)};
    pam_handle_t* handle = nullptr;
    int status = pam_start(m_service.c_str(), user, &conversation, &handle);
    if (status != PAM_SUCCESS)
        return EAuthResult::Error;
    // With this item set, PAM calls NoFailDelay instead of sleeping after a failure.
    pam_set_item(handle, PAM_FAIL_DELAY, reinterpret_cast<const void*>(&NoFailDelay));
    status = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    // A correct password is not enough: the account rules can still turn the result into Locked or
    // Refused.
    if (status == PAM_SUCCESS)
        status = pam_acct_mgmt(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    pam_end(handle, status);
    EAuthResult result = FromPam(status);
    if (result == EAuthResult::Accepted && IsGuestAccount(user))
        result = EAuthResult::Refused;
    return result;
}
