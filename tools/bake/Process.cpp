/*
 * Starts a program, waits for it to end and then reads its output and errors from one temporary
 * log. Being a file, the log needs no draining while the child runs.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "Cache.h"

namespace lumo::bake {

std::string run(const Words& command) {
    std::vector<char*> arguments;
    // posix_spawnp() wants pointers that are not const; they point into `command`, which outlives
    // the call.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const TempDirectory temp;
    const std::string log = temp / "log";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening of standard output, since the actions run in order.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(failure));

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    const std::string output = readFile(log);
    // Any status but 0 counts as failure, be it an exit code or a signal.
    if (status != 0) throw std::runtime_error(command[0] + " failed: " + join(split(output, "\r\n"), "; "));
    return output;
}

}  // namespace lumo::bake
