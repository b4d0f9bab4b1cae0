#include "sample/document/UnreadPartsTold.h"

#include <map>
#include <set>
#include <utility>

#include "core/files/FileSpec.h"

namespace {

using ToldKey = std::pair<std::string, std::string>;  // path, what

// The open documents that read each file so.
std::map<ToldKey, std::set<const void*>>& OpenTellers()
{
    static std::map<ToldKey, std::set<const void*>> tellers;
    return tellers;
}

// Everything told in this session.
std::set<ToldKey>& EverTold()
{
    static std::set<ToldKey> told;
    return told;
}

}  // namespace

bool NoteUnreadPartsTold(const void* document, const CFileSpec& file, const std::string& what, bool runOpening)
{
    const ToldKey key(file.GetFullPath().ToUtf8(), what);
    std::set<const void*>& holders = OpenTellers()[key];
    // A document that read the file again has told it already.
    if (!holders.insert(document).second)
        return false;
    const bool heldElsewhere = holders.size() > 1;
    const bool first = EverTold().insert(key).second;
    return !heldElsewhere && (first || !runOpening);
}

void ForgetUnreadPartsTold(const void* document)
{
    auto& tellers = OpenTellers();
    for (auto entry = tellers.begin(); entry != tellers.end();) {
        entry->second.erase(document);
        entry = entry->second.empty() ? tellers.erase(entry) : std::next(entry);
    }
}
