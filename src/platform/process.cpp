/*
 * Starts other programs and finds the file of the running one. Both ways of starting go through
 * Spawn(); RunProgram() also redirects the child's output and waits for its exit status.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::optional<pid_t> Spawn(const CString& program, const CStringArray& arguments,
                           const posix_spawn_file_actions_t* actions)
{
    // The list begins with the program's own name and ends with a null pointer. It borrows the
    // strings' memory, so they must stay unchanged until the call returns.
    std::vector<char*> vector{const_cast<char*>(program.c_str())};
    for (const CString& argument : arguments)
        vector.push_back(const_cast<char*>(argument.c_str()));
    vector.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), actions, nullptr, vector.data(), environ) != 0)
        return std::nullopt;
    return child;
}

} // namespace

std::optional<CString> ProgramFile()
{
    // Remembered, because the system's answer follows the file when an update moves it aside.
    static const std::optional<CString> file = []() -> std::optional<CString> {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::nullopt : std::optional<CString>(path.string());
    }();
    return file;
}

bool StartProgram(const CString& program, const CStringArray& arguments)
{
    return Spawn(program, arguments, nullptr).has_value();
}

bool RunProgram(const CString& program, const CStringArray& arguments)
{
    posix_spawn_file_actions_t silenced;
    posix_spawn_file_actions_init(&silenced);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&silenced, stream, "/dev/null", O_WRONLY, 0);
    const std::optional<pid_t> child = Spawn(program, arguments, &silenced);
    // The actions may go only after Spawn() has used them, and must go even if it failed.
    posix_spawn_file_actions_destroy(&silenced);
    int status = 0;
    // The status is 0 only for a normal exit with code 0: code 1 arrives as 256, and death by a
    // signal is not 0 either.
    return child && waitpid(*child, &status, 0) == *child && status == 0;
}
