#include "board/replace_files.h"

namespace dorvex::ctl {

int ReplaceFiles(FileSystem& files, const std::vector<NewFile>& new_files, std::string& failed, size_t& replaced) {
  replaced = 0;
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
    for (FileHandle temp : temps) files.DiscardTemp(temp);
    return err;
  }
  for (size_t i = 0; i < new_files.size(); ++i) {
    if (int commit_err = files.CommitTemp(temps[i], new_files[i].name)) {
      failed = new_files[i].name;
      for (size_t j = i + 1; j < temps.size(); ++j) files.DiscardTemp(temps[j]);
      return commit_err;
    }
    ++replaced;
  }
  return 0;
}

}  // namespace dorvex::ctl
