#pragma once
// The fixture of every acceptance scenario: a desktop of its own (ProgramSession) for each
// test, in the test's output folder (<build>/tests/acceptance-output/<Suite>.<Test>/). When
// the test fails, the screen at that moment stays there as failure.png beside the program's
// output (program.log), the tools' errors and the program folder, and the failure names it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "tests/acceptance/support/ProgramSession.h"

namespace acceptance {

class AcceptanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const char* root = std::getenv("VESTRA_ACCEPTANCE_OUTPUT");
        const std::filesystem::path folder = std::filesystem::path(root && *root ? root : "acceptance-output") /
                                             (std::string(test->test_suite_name()) + "." + test->name());
        m_session = std::make_unique<ProgramSession>(std::filesystem::absolute(folder));
    }

    void TearDown() override
    {
        if (m_session && HasFailure()) {
            const std::filesystem::path shot = m_session->Screenshot("failure");
            ADD_FAILURE() << "The screen when the test failed: " << shot.string()
                          << "; the program's output: " << m_session->ProgramLog().string();
        }
        m_session.reset();  // stops the program, the window manager and the X server
    }

    ProgramSession& Session() { return *m_session; }

private:
    std::unique_ptr<ProgramSession> m_session;
};

}  // namespace acceptance
