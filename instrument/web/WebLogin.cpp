/*
 * Logs the user in to the web service and keeps the resulting id for later uploads. Login stores
 * the name and password and authenticates with them, CheckLogin repeats that call with the stored
 * pair, and UploadSample hands the stored id to the upload job. AuthenticateUser carries out the
 * call itself: it writes the secrets to files, runs curl on them, waits, and reads the reply.
 */
#include "instrument/web/WebLogin.h"

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/web/ExecuteAndWait.h"
#include "instrument/web/UploadResults.h"
#include "instrument/web/WebCallFiles.h"
#include "instrument/web/WebCommand.h"
#include "instrument/web/WebReplies.h"
#include "platform/Cipher.h"

namespace instrument::web {

std::string ConfiguredServiceAddress() {
    CStr address;
    GetProgramSettings().GetString(CStr(u"private"), CStr(u"QuenloURL"), address, 512);
    return ServiceBaseAddress(address.ToUtf8());
}

std::int32_t AuthenticateUser(std::string_view base, const CStr& userName, const CStr& password,
                              const CStr& serial, const CStr& token, int limitMs) {
    // Lives until the function returns, so its destructor deletes the secret files on the early
    // returns as well.
    CWebCallFiles files;
    const std::string header = TokenHeaderLine(token.ToUtf8());
    std::string secret = password.ToUtf8();
    const bool ready = files.WritePassword(secret) && files.WriteHeader(header);
    // Wiped before the result is tested, so that the copy is cleared on the failure path too.
    platform::WipeBytes(secret.data(), secret.size());
    if (!ready) return -1;
    const auto args = AuthenticateArguments(base, userName.ToUtf8(), serial.ToUtf8(), files.Paths(), limitMs);
    if (!CExecuteAndWait::RunAndWait(args, limitMs)) return -1;
    return ReadAuthenticateReply(files.TakeReply());
}

}  // namespace instrument::web

CWebLogin& CWebLogin::Get() {
    static CWebLogin login;
    return login;
}

std::int32_t CWebLogin::Authenticate(const CStr& serial, const CStr& token) const {
    // The address is read from the settings at each call, so a changed setting counts from the
    // next authentication on.
    return instrument::web::AuthenticateUser(instrument::web::ConfiguredServiceAddress(), m_userName, m_password, serial, token,
                                             instrument::web::kWebJobLimitMs);
}

bool CWebLogin::CheckLogin(const CStr& serial, const CStr& token) const {
    return Authenticate(serial, token) != -1;
}

bool CWebLogin::Login(const CStr& userName, const CStr& password, const CStr& serial, const CStr& token) {
    // Name and password are stored before the service answers: after a refused login the new pair
    // stays and the id is -1.
    m_userName = userName;
    m_password = password;
    m_userId = Authenticate(serial, token);
    return m_userId != -1;
}

bool CWebLogin::UploadSample(std::shared_ptr<CSampleBase> sample, const CStr& token) const {
    return CUploadResults::Start(std::move(sample), token, m_userId);
}
