#pragma once

#include <spawn.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

/// Starts zorpvale-server with these arguments and environment, and reads the address that it prints
/// once it listens. Gives its process id.
inline pid_t spawnServer(const char* const arguments[], char* const environment[], std::string& url) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environment);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';)
        url += letter;
    close(output[0]);
    if (error != 0)
        throw std::runtime_error("cannot start the server");
    return pid;
}
