#include "engine/platform/QuitSignal.h"

#include <csignal>

namespace Engine {
namespace {

constexpr int QUIT_SIGNALS[]{SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t isSignalled = 0;

void OnQuitSignal(int signal) {
    if (isSignalled) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    isSignalled = 1;
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // No restarting: a call that waits returns, and sees the request.
    for (const int signal : QUIT_SIGNALS) sigaction(signal, &action, nullptr);
}

bool IsQuitSignalled() {
    return isSignalled != 0;
}

}  // namespace Engine
