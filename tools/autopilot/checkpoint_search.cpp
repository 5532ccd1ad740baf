#include "checkpoint_search.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace brennic_autopilot {

int CheckpointSearch::MakeCheckpoint(long long frame) {
    int fd[2];
    if (::pipe(fd) != 0) {
        std::perror("autopilot: pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("autopilot: fork");
        std::exit(1);
    }
    if (pid > 0) {  // the playing line goes on
        ::close(fd[0]);
        checkpoints_.push_back({frame, fd[1]});
        if (checkpoints_.size() > kKeptCheckpoints) {
            Send(checkpoints_.front().fd, Command{'q', 0, 0});
            ::close(checkpoints_.front().fd);
            checkpoints_.erase(checkpoints_.begin());
        }
        return 0;
    }
    return Park(frame, fd[0], fd[1]);
}

// 'g' forks the next try from here (after a few, the one before this
// checkpoint is tried instead); 'q' or the end of the run ends it.
int CheckpointSearch::Park(long long frame, int commandRead, int commandWrite) {
    int tries = 0;
    for (;;) {
        pollfd fds[2] = {{commandRead, POLLIN, 0}, {aliveFd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            ::_exit(1);
        }
        if (fds[1].revents != 0) ::_exit(0);
        Command command{};
        if (::read(commandRead, &command, sizeof command) != sizeof command || command.what != 'g')
            ::_exit(0);
        ++tries;
        if (tries > kTriesPerCheckpoint) {
            // Further back: the newest older checkpoint still parked.
            while (!checkpoints_.empty()) {
                const Checkpoint back = checkpoints_.back();
                checkpoints_.pop_back();
                if (Send(back.fd, command)) ::_exit(0);
            }
        }
        const pid_t pid = ::fork();
        if (pid < 0) ::_exit(1);
        if (pid == 0) {
            ::close(commandRead);
            // This checkpoint stays the newest one behind the new line.
            checkpoints_.push_back({frame, commandWrite});
            pressure_ = command.pressure;
            frontier_ = command.frontier;
            return tries;
        }
    }
}

void CheckpointSearch::Retry(long long frame, int64_t at) {
    // A hit past the furthest one so far is a new trouble: its tries count
    // from 1.
    const bool further = at > frontier_ + kFurtherBy;
    const Command go{'g', further ? 1 : pressure_ + 1, std::max<int64_t>(frontier_, at)};
    while (!checkpoints_.empty()) {
        const Checkpoint c = checkpoints_.back();
        checkpoints_.pop_back();
        if (c.frame <= frame - kRetryMargin || checkpoints_.empty()) {
            if (Send(c.fd, go)) ::_exit(0);
        } else {
            Send(c.fd, Command{'q', 0, 0});
        }
    }
    std::fprintf(stderr, "autopilot: hit at frame %lld with no checkpoint left\n", frame);
    ReportDone(false);
    ::_exit(1);
}

void CheckpointSearch::ReportDone(bool ok) {
    const char c = ok ? 'y' : 'n';
    if (::write(doneFd_, &c, 1) != 1) std::perror("autopilot: report");
}

void CheckpointSearch::ReportTry() {
    const char report = 'r';
    if (::write(doneFd_, &report, 1) != 1) std::perror("autopilot: report");
}

bool CheckpointSearch::Send(int fd, const Command& c) {
    return ::write(fd, &c, sizeof c) == static_cast<ssize_t>(sizeof c);
}

}  // namespace brennic_autopilot
