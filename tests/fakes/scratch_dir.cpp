/*
 * Gives each test a fresh, uniquely named directory under the system temporary directory and
 * removes it recursively at the end. It also has whole-file read and write helpers that record a
 * non-fatal test failure and go on, and a scope guard that changes the working directory and
 * restores it later.
 */
#include "fakes/scratch_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace dorvex::testing {

ScratchDir::ScratchDir() {
  // A new name each time: other test runs on the machine make theirs beside it.
  static std::mt19937_64 random(std::random_device{}() ^
                                static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // There are 36 characters; `sizeof - 1` leaves out the terminating NUL, so indices run from 0 to
  // 35.
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::error_code error;
  // create_directory returns false for a name that already exists, so a collision tries a new
  // name, up to 100 times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = "dorvex-test-";
    for (int i = 0; i < 10; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    std::filesystem::path candidate = std::filesystem::temp_directory_path() / name;
    if (std::filesystem::create_directory(candidate, error)) {
      // generic_string uses forward slashes, which matches the "/" that operator/ adds.
      path_ = candidate.generic_string();
      return;
    }
  }
  // path_ stays empty when every attempt fails.
  ADD_FAILURE() << "cannot make a scratch directory";
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Read-only files inside get their write bit back first so that removal works as any user.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Adds owner read, write and execute to each entry, so files made read-only, such as those
    // from MakeReadOnly, can be removed.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  // After a failed open this returns an empty vector, so callers go on with no data.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path) {
  std::vector<uint8_t> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  // symlink_status is used, so a symlink whose target is missing still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Without an error_code argument, a failure throws.
void MakeDirs(const std::string& path) { std::filesystem::create_directories(path); }

// The previous directory is recorded before the change, so the destructor can return to it.
ChangeDir::ChangeDir(const std::string& path) : previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path);
}

ChangeDir::~ChangeDir() { std::filesystem::current_path(previous_); }

}  // namespace dorvex::testing
