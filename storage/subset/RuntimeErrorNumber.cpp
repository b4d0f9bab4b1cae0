#include <cerrno>

#include "storage/subset/SubsetErrors.h"

namespace NSubsetFile {

int RuntimeErrorNumber(int systemError)
{
    if (systemError >= 1 && systemError <= 34)
        return systemError;
    switch (systemError) {
    case EDQUOT:
        return ENOSPC;
    case ENAMETOOLONG:
    case ELOOP:
        return ENOENT;
    case EOVERFLOW:
        return EFBIG;
    default:
        return EIO;  // also for 0: a failure without a number is still a failure
    }
}

}  // namespace NSubsetFile
