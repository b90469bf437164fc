// measure: runs a command and prints what it cost as one line on standard output:
//   WALL_MS CPU_MS PEAK_KB STATUS
// wall time from start to exit, CPU time (user + system) and peak resident memory of the command, and its
// exit status (128 + signal number when a signal ended it).
//
//   measure OUTPUT COMMAND [ARGUMENT...]
//
// The command's standard output goes to the file OUTPUT; its standard error is passed on.

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

double since(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure OUTPUT COMMAND [ARGUMENT...]\n");
        return 2;
    }
    std::fflush(stdout);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("measure: fork");
        return 2;
    }
    if (child == 0) {
        const int output = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output < 0 || dup2(output, STDOUT_FILENO) < 0) {
            std::perror("measure: cannot write the output file");
            _exit(127);
        }
        execvp(argv[2], argv + 2);
        std::perror("measure: cannot run the command");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("measure: wait4");
            return 2;
        }
    }
    const double wall = since(start);
    const double cpu = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.2f %.2f %ld %d\n", wall, cpu, usage.ru_maxrss, exitStatus);
    return 0;
}
