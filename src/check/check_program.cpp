// pagewick-check: the page check in a process of its own. Tidy can run out of stack or memory on a page
// it is given; here that ends this process, never the editor with the user's text in it. The request
// comes on standard input, the answer goes to standard output (check/check_exchange.h).

#include "check/check_exchange.h"

#include <tidy/tidy.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Writes all the bytes to the file descriptor, as far as it takes them.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads the file descriptor to its end.
bool readAll(int fd, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            return false;
    }
}

// The answer when memory runs out, made while there is memory.
std::string outOfMemoryAnswer;

// Tidy ends the process when its memory runs out: with the answer that says so.
void TIDY_CALL outOfMemory(ctmbstr) {
    writeAll(STDOUT_FILENO, outOfMemoryAnswer);
    ::_exit(3);
}

} // namespace

int main(int argc, char**) {
    if (argc != 1) {
        std::fputs("pagewick-check: reads a request of the Pagewick editor on standard input; it takes no "
                   "arguments.\n",
                   stderr);
        return 2;
    }
    // A crash on a page leaves no core file in anybody's folder: the page may be somebody else's.
    ::prctl(PR_SET_DUMPABLE, 0);
    outOfMemoryAnswer = pagewick::answerBytes({{}, "there is not enough memory to check it"});
    tidySetPanicCall(outOfMemory);
    std::string answer;
    try {
        std::string request;
        if (readAll(STDIN_FILENO, request))
            answer = pagewick::answerRequest(request);
        else
            answer = pagewick::answerBytes({{}, "the page could not be read"});
    } catch (const std::bad_alloc&) {
        answer.swap(outOfMemoryAnswer);
    }
    return writeAll(STDOUT_FILENO, answer) ? 0 : 1;
}
