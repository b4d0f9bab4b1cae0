#pragma once
// The results page that the web service names for an uploaded sample, opened through the
// desktop. The address comes from the service's reply, so only an absolute http or https
// address is handed on: anything else (a local file, a program, another scheme) could make
// the desktop open or start something on this machine.

#include <functional>
#include <string>
#include <string_view>

namespace instrument::web {

// Whether the text is an absolute http or https address with a host and no blank or
// control character.
bool IsWebPageAddress(std::string_view address);

// The desktop's default action for a web address (a window service, installed at
// start-up): the shell's result, above 32 when the address was handed on.
using ResultsPageOpener = std::function<int(const std::string& address)>;
struct SResultsPageOpenerTag;
void SetResultsPageOpener(ResultsPageOpener opener);

// Opens the page; an address that is not a web page, or one the desktop does not take,
// shows warning 3156.
void OpenResultsPage(const std::string& address);

}  // namespace instrument::web
