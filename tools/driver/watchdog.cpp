/*
 * Runs the work in a child process that notes in shared memory what it is about to do, so that the
 * parent can still print the note after the child has died. Each note also restarts a timer of
 * processor time, whose signal ends a child that hangs.
 */
#include "driver/watchdog.hpp"

#include "driver/childProcess.hpp"

#include <sys/time.h>

#include <csignal>
#include <cstring>
#include <iostream>

namespace quibra {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int limitSeconds = 100;
#else
constexpr int limitSeconds = 20;
#endif

} // namespace

int Watchdog::supervise(const std::function<void(Watchdog&)>& work) {
    const SharedMemory<Watchdog> watchdog;
    const ChildsEnd end = runInChildProcess([&] { work(*watchdog); });
    if (end.succeeded)
        return 0;
    std::cout << "What led to it:\n" << watchdog->lastWords_.data() << '\n';
    if (end.signal == SIGPROF)
        std::cout << "It hangs: that was not done in " << limitSeconds << " s\n";
    else if (end.signal)
        std::cout << "It crashed: " << ::strsignal(*end.signal) << '\n';
    return 1;
}

void Watchdog::watch(std::string_view lastWords) {
    // Leaves room for the closing zero; a longer text is cut short.
    lastWords_[lastWords.copy(lastWords_.data(), lastWords_.size() - 1)] = '\0';
    // Without an interval the timer fires once, and a new call replaces the one still running.
    const itimerval limit{.it_value = {.tv_sec = limitSeconds}};
    ::setitimer(ITIMER_PROF, &limit, nullptr);
}

} // namespace quibra
