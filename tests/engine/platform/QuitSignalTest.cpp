#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/QuitSignal.h"

namespace Engine {
namespace {

/// Ends the child, unless it has been waited for, so that a failed test neither hangs nor leaves it running.
struct Child {
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    pid_t pid;
};

TEST(QuitSignal, TheFirstAsksAndASecondOneEndsTheProcess) {
    // The game tells each step through a pipe, so that no signal is sent before it is awaited, however slow the
    // machine.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    Child child{game};
    if (game == 0) {
        close(pipeEnds[0]);
        CatchQuitSignals();
        if (write(pipeEnds[1], "c", 1) != 1) _exit(1);  // Caught from now on.
        while (!IsQuitSignalled()) usleep(1000);
        if (write(pipeEnds[1], "a", 1) != 1) _exit(1);  // Asked, and still running.
        while (true) pause();                           // As a shutdown that never ends.
    }
    close(pipeEnds[1]);
    const auto heard = [&] {
        pollfd ready{.fd = pipeEnds[0], .events = POLLIN};
        char step = 0;
        return poll(&ready, 1, 5000) == 1 && read(pipeEnds[0], &step, 1) == 1 ? step : '-';
    };
    ASSERT_EQ(heard(), 'c');
    kill(game, SIGTERM);
    EXPECT_EQ(heard(), 'a') << "the first one only asks";
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, WNOHANG), 0);
    kill(game, SIGTERM);
    ASSERT_EQ(waitpid(game, &status, 0), game);
    child.pid = 0;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    close(pipeEnds[0]);
}

}  // namespace
}  // namespace Engine
