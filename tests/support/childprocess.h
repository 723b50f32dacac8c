#pragma once

#include <functional>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a forked copy of the test process; its result is the
// child's exit code. The child leaves with _exit, so nothing of the test
// framework runs twice.
inline pid_t forkChild(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    return pid;
}

// The child's exit code, 128 + the signal that ended it, or -1.
inline int waitChild(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// A child that is to be killed halfway through a copy: the copy hook calls
// reached() once the temporary holds enough, which tells the parent and
// then waits for the kill.
class KillPoint
{
public:
    KillPoint() { m_ok = ::pipe(m_fds) == 0; }
    ~KillPoint()
    {
        closeEnd(0);
        closeEnd(1);
    }
    KillPoint(const KillPoint &) = delete;
    KillPoint &operator=(const KillPoint &) = delete;

    bool isValid() const { return m_ok; }

    // In the child.
    [[noreturn]] void reached()
    {
        const char c = 'k';
        if (::write(m_fds[1], &c, 1) != 1)
            ::_exit(3);
        for (;;)
            ::pause();
    }

    // In the parent: true once the child called reached(); false when it
    // ended without getting there.
    bool waitForChild()
    {
        closeEnd(1);
        char c = 0;
        ssize_t n;
        do {
            n = ::read(m_fds[0], &c, 1);
        } while (n < 0 && errno == EINTR);
        return n == 1;
    }

private:
    void closeEnd(int end)
    {
        if (m_fds[end] >= 0)
            ::close(m_fds[end]);
        m_fds[end] = -1;
    }

    int m_fds[2] = { -1, -1 };
    bool m_ok = false;
};
