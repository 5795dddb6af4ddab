#include "fakes/run_binary.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "fakes/scratch_dir.h"

extern char** environ;

namespace dorvex::testing {

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, const RunOptions& options) {
  ScratchDir capture;
  std::string out_path = capture / "stdout";
  std::string err_path = capture / "stderr";

  std::vector<std::string> argv_strings;
  argv_strings.push_back(program);
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : argv_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_strings;
  for (char** e = environ; *e != nullptr; ++e) env_strings.push_back(*e);
  env_strings.push_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
  if (!options.fake_time.empty()) {
    // What `faketime -f` does, without its wrapper: libfaketime loaded into the program (and
    // whatever it starts) from the library folder of each one's own architecture, which the
    // dynamic loader puts in for $LIB. So a program built for another architecture and run under
    // emulation gets its own libfaketime.
    env_strings.push_back("LD_PRELOAD=/usr/$LIB/faketime/libfaketime.so.1");
    env_strings.push_back("FAKETIME=@" + options.fake_time);
  }
  env_strings.insert(env_strings.end(), options.env.begin(), options.env.end());
  std::vector<char*> envp;
  for (std::string& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!options.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.cwd.c_str());

  RunResult result;
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return result;
  // The runner keeps the time limit itself: a `timeout` program in between would get libfaketime
  // too, and a 64-bit one shares its clock with the emulated 32-bit program through a semaphore
  // of another layout, on which the program then waits for ever.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.time_limit_seconds);
  bool killed = false;
  for (;;) {
    pid_t done = waitpid(pid, &status, options.time_limit_seconds > 0 && !killed ? WNOHANG : 0);
    if (done == pid) break;
    if (done == 0 && std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      killed = true;
    } else if (done == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  result.exit_code = killed ? 124 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadText(out_path);
  result.err = ReadText(err_path);
  return result;
}

RunResult RunDorvex(const std::vector<std::string>& args, const RunOptions& options) {
  return RunProgram(DORVEX_BINARY, args, options);
}

}  // namespace dorvex::testing
