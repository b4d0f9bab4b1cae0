#include "platform/SettingsReadSeam.h"

#include <mutex>

namespace platform {
namespace {

struct Seam {
    std::mutex mutex;
    SettingsReadObserver observer;
};

Seam& State() {
    static Seam seam;
    return seam;
}

}  // namespace

void SetSettingsReadSeam(SettingsReadObserver observer) {
    std::lock_guard lock(State().mutex);
    State().observer = std::move(observer);
}

void ReportSettingsRead(const std::filesystem::path& file, std::size_t bytes) {
    SettingsReadObserver observer;
    {
        std::lock_guard lock(State().mutex);
        observer = State().observer;
    }
    if (observer) observer(file, bytes);
}

}  // namespace platform
