/*
 * Replaces a set of data files in two phases while holding the directory lock that a run uses.
 * Every new content is first written to a temporary file. Only when all the writes succeed is each
 * temporary file committed under its name, in list order.
 */
#include "board/replace_files.h"

namespace dorvex::ctl {

namespace {

/// The host directory that holds a file.
std::string DirectoryOf(FileSystem& files, const std::string& name) {
  std::string host = files.HostPath(name);
  std::string::size_type slash = host.find_last_of('/');
  // A host path without a slash gives an empty directory; "/X" gives "/".
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : host.substr(0, slash);
}

}  // namespace

int ReplaceFiles(FileSystem& files, std::vector<NewFile>& new_files, std::string& failed, size_t& replaced,
                 std::chrono::milliseconds lock_wait, const RefreshFiles& refresh) {
  replaced = 0;
  if (new_files.empty()) return 0;
  // Never while a run works in the directory: its swap list would be overwritten half way.
  DataDirectoryLock lock;
  // The lock is taken on the directory of the first file only, so all the files are expected to
  // share one directory.
  if (int err = lock.Take(DirectoryOf(files, new_files.front().name), lock_wait)) return err;
  if (refresh) {
    if (int err = refresh(new_files)) return err;
  }
  std::vector<FileHandle> temps;
  int err = 0;
  for (const NewFile& file : new_files) {
    FileHandle temp = kNoFile;
    err = files.CreateTemp(file.name, &temp);
    if (err == 0) {
      temps.push_back(temp);
      err = files.Write(temp, file.bytes.data(), file.bytes.size());
    }
    if (err != 0) {
      failed = file.name;
      break;
    }
  }
  if (err != 0) {
    // Every temporary file made so far is discarded, including one whose write failed, so no data
    // file changes.
    for (FileHandle temp : temps) files.DiscardTemp(temp);
    return err;
  }
  for (size_t i = 0; i < new_files.size(); ++i) {
    if (int commit_err = files.CommitTemp(temps[i], new_files[i].name)) {
      failed = new_files[i].name;
      // Files already committed stay replaced and counted. For example, if the second of three
      // renames fails, `replaced` is 1 and the third temporary file is discarded.
      for (size_t j = i + 1; j < temps.size(); ++j) files.DiscardTemp(temps[j]);
      return commit_err;
    }
    ++replaced;
  }
  return 0;
}

}  // namespace dorvex::ctl
