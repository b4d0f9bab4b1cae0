/*
 * Holds one observer for the whole process behind a mutex; installing replaces it and each report
 * calls the current one.
 */
#include "platform/SettingsReadSeam.h"

#include <mutex>

namespace platform {
namespace {

struct Seam {
    std::mutex mutex;
    SettingsReadObserver observer;
};

Seam& SeamState() {
    static Seam seam;
    return seam;
}

}  // namespace

void SetSettingsReadSeam(SettingsReadObserver observer) {
    std::lock_guard lock(SeamState().mutex);
    SeamState().observer = std::move(observer);
}

void ReportSettingsRead(const std::filesystem::path& file, std::size_t bytes) {
    SettingsReadObserver observer;
    {
        // The observer is copied under the lock and called after its release, so it may use the
        // seam itself without deadlock.
        std::lock_guard lock(SeamState().mutex);
        observer = SeamState().observer;
    }
    if (observer) observer(file, bytes);
}

}  // namespace platform
