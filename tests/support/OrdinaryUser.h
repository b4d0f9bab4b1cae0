#pragma once
// Lets file permissions bind a test that runs as root, in the test process itself: while an
// OrdinaryUserScope lives, the process's real and effective user and group are "nobody"
// (65534), so a read-only file or folder refuses writes as it does for any user; at its end
// they are root again. When the tests do not run as root, nothing changes. Whatever the code
// under test must reach in the scope has to be open to that user: HandOver gives it to them.
#include <filesystem>

class OrdinaryUserScope {
public:
    OrdinaryUserScope();
    ~OrdinaryUserScope();
    OrdinaryUserScope(const OrdinaryUserScope&) = delete;
    OrdinaryUserScope& operator=(const OrdinaryUserScope&) = delete;

    // False when the process runs as root and could not leave it.
    bool Entered() const { return m_entered; }

    // Makes path (a file or folder the test made) belong to the user the scope acts as, so
    // that its permission bits say what that user may do with it. Nothing for other users.
    static void HandOver(const std::filesystem::path& path);

private:
    bool m_wasRoot;
    bool m_entered = true;
};
