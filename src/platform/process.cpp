/*
 * Spawns a child process and reaps it, on the caller's thread or on a detached one.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace platform {

namespace {

bool EndsWell(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs.
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool RunProgram(const std::vector<std::string>& arguments, Wait wait) {
  if (arguments.empty()) return false;
  // argv needs mutable char pointers, and they stay valid only as long as these copies are left
  // unchanged.
  std::vector<std::string> writable = arguments;
  std::vector<char*> argv;
  for (std::string& argument : writable) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  if (wait == Wait::UntilDone) return EndsWell(child);
  std::thread(EndsWell, child).detach();  // so that it leaves no zombie
  return true;
}

}  // namespace platform
