#include "storage/cache/DeclinedBuilds.h"

#include <set>
#include <string>

namespace {

struct SDeclinedBuilds {
    int depth = 0;
    std::set<std::u16string> folders;
};

SDeclinedBuilds& DeclinedBuilds()
{
    static SDeclinedBuilds declined;
    return declined;
}

}  // namespace

CDeclinedBuildScope::CDeclinedBuildScope()
{
    ++DeclinedBuilds().depth;
}

CDeclinedBuildScope::~CDeclinedBuildScope()
{
    SDeclinedBuilds& declined = DeclinedBuilds();
    if (--declined.depth == 0)
        declined.folders.clear();
}

bool CDeclinedBuildScope::IsDeclined(const CStr& folder)
{
    return DeclinedBuilds().folders.count(folder.Text()) != 0;
}

void CDeclinedBuildScope::NoteDeclined(const CStr& folder)
{
    SDeclinedBuilds& declined = DeclinedBuilds();
    if (declined.depth > 0)
        declined.folders.insert(folder.Text());
}
