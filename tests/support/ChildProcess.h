#pragma once
// Runs a piece of a test in a forked child, for what must not touch the test process:
// another user's rights, a file-size limit, a crash.

#include <cstdint>
#include <functional>
#include <string>

// Runs body in a forked child and returns what it returned ("" for success, or a
// description of what went wrong). asNobody: the child first becomes the user
// "nobody" when the tests run as root. fileSizeLimit (bytes, when not 0): writes past
// it fail with EFBIG instead of raising SIGXFSZ.
std::string RunInChildProcess(const std::function<std::string()>& body, bool asNobody = false,
                              std::uint64_t fileSizeLimit = 0);
