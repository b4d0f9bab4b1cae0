#pragma once
// Files the source tree ships that tests read as the build installs them.
#include <filesystem>

// The demo analyser's firmware image: VESTRA_DEMO_FIRMWARE when set (ctest sets it), else
// the image in the source tree the tests were built from, so that a test run by hand
// finds it as well.
std::filesystem::path ShippedDemoFirmware();
