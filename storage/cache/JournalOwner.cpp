#include "storage/cache/JournalOwner.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int ChangeOwnerWhenDifferent(int descriptor, uid_t owner, gid_t group)
{
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_uid == owner && status.st_gid == group)
        return 0;
    return fchown(descriptor, owner, group);
}

}  // namespace

void GiveJournalOwnersOnlyWhenChanged()
{
    // The default file layer offers its system calls for replacing from its third version on;
    // one that does not keeps SQLite's own.
    static const bool installed = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        return files && files->iVersion >= 3 && files->xSetSystemCall &&
               files->xSetSystemCall(files, "fchown", reinterpret_cast<sqlite3_syscall_ptr>(&ChangeOwnerWhenDifferent)) ==
                   SQLITE_OK;
    }();
    static_cast<void>(installed);
}
