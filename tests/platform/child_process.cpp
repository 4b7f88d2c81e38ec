/*
 * Runs a body in a forked process, carries its text back over a pipe and judges the child's exit
 * status before that text.
 */
#include "platform/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

ChildOutcome RunInChild(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return {false, false, "can't make a pipe"};
    const pid_t pid = ::fork();
    if (pid < 0) return {false, false, "can't fork"};
    if (pid == 0) {
        ::close(channel[0]);
        std::string message;
        try {
            message = body();
        } catch (const std::exception& error) {
            message = std::string("threw: ") + error.what();
        }
        // A short or failed write becomes exit status 1. Leaving through _exit skips the exit
        // handlers and the buffered output copied from the parent.
        const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }

    ::close(channel[1]);
    std::string message;
    char buffer[512];
    // Reads to the end before waiting, since a child blocked on a full pipe would never exit. The
    // end is seen because the parent has closed its own write end.
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, count);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return {false, false, "the child was killed: " + message, WTERMSIG(status)};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {false, false, "the child failed: " + message};
    if (message.starts_with("skip:")) return {false, true, message};
    return {message.empty(), false, message};
}

bool DropPrivileges() {
    if (::geteuid() != 0) return true;
    constexpr gid_t Nobody = 65534;
    // The user goes last: once root is gone, the other two calls would be refused.
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}
