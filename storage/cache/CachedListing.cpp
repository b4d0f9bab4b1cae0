#include "storage/cache/CachedListing.h"

namespace {

int& Depth()
{
    static int depth = 0;
    return depth;
}

}  // namespace

CCachedListingScope::CCachedListingScope()
{
    ++Depth();
}

CCachedListingScope::~CCachedListingScope()
{
    --Depth();
}

bool CCachedListingScope::IsActive()
{
    return Depth() > 0;
}
