#include "support/OwnProcess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

void InOwnProcess(const std::function<void()>& launch) {
    std::fflush(nullptr);
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            launch();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Without destructors, which would remove the folders that the original still needs.
        _exit(testing::Test::HasFailure());
    }
    int status = -1;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    ASSERT_EQ(status, 0) << "the launch in another process failed";
}
