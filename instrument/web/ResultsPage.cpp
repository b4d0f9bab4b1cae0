#include "instrument/web/ResultsPage.h"

#include "core/hooks/HookSlot.h"
#include "core/log/LogMessage.h"

namespace instrument::web {
namespace {

constexpr unsigned kNotOpenedWarning = 3156;
// The shell's results up to this one are failures.
constexpr int kShellMaxError = 32;

ResultsPageOpener& Opener() { return HookSlot<ResultsPageOpener, SResultsPageOpenerTag>(); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebPageAddress(std::string_view address) {
  for (const char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  std::size_t hostStart = 0;
  if (StartsWithNoCase(address, "https://"))
    hostStart = 8;
  else if (StartsWithNoCase(address, "http://"))
    hostStart = 7;
  else
    return false;
  const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
  return (hostEnd == std::string_view::npos ? address.size() : hostEnd) > hostStart;
}

void SetResultsPageOpener(ResultsPageOpener opener) { Opener() = std::move(opener); }

void OpenResultsPage(const std::string& address) {
  const ResultsPageOpener& open = Opener();
  if (!IsWebPageAddress(address) || !open || open(address) <= kShellMaxError)
    CLogMessage().Warning(kNotOpenedWarning);
}

}  // namespace instrument::web
