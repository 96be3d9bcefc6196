#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace tovarin {

/// Shuts the standard error stream while it lives. Looking for a display or a sound card makes the system's
/// libraries complain about every one that is not there, which would bury the game's one line on the matter.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

    ~QuietErrors() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace tovarin
