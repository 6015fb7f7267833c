#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/platform/QuitSignal.h"

namespace Engine {
namespace {

TEST(QuitSignal, TheFirstAsksAndASecondOneEndsTheProcess) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        CatchQuitSignals();
        while (!IsQuitSignalled()) pause();
        while (true) pause();  // As a shutdown that never ends.
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(game, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0) << "the first one only asks";
    kill(game, SIGTERM);
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

}  // namespace
}  // namespace Engine
