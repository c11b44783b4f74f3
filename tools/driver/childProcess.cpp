/*
 * Forks the process, runs the work in the child and turns the child's exit code or deadly signal
 * into a ChildsEnd for the waiting parent.
 */
#include "driver/childProcess.hpp"

#include "platform/host/toolkit.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <system_error>

namespace quibra {
namespace {

int exitCodeOf(const std::function<void()>& work) {
    const Toolkit toolkit(Toolkit::Display::None);
    try {
        work();
        return 0;
    } catch (const std::exception& fault) {
        std::cout << fault.what() << '\n';
        return 1;
    }
}

} // namespace

ChildsEnd runInChildProcess(const std::function<void()>& work) {
    // Or both would print what is waiting to be printed.
    std::cout.flush();
    const pid_t child = ::fork();
    // The child never gets past this: std::exit flushes its output and ends it with 0, or with 1
    // after an exception.
    if (child == 0)
        std::exit(exitCodeOf(work));
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "Can't run a child process");
    // A signal leaves succeeded at false.
    if (WIFSIGNALED(status))
        return {.signal = WTERMSIG(status)};
    return {.succeeded = WEXITSTATUS(status) == 0};
}

} // namespace quibra
