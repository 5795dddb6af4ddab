/*
 * Holds file contents in the public `files` map under their exact names. Each open handle in
 * `open_` keeps only a name and a byte position, so bytes written through one handle are seen by
 * every other handle and by a test that reads `files` afterwards. Handles are handed out in rising
 * order from `next_`. A temporary file is an ordinary entry under the name plus kTempSuffix until
 * CommitTemp moves its bytes to the target name or DiscardTemp erases it.
 */
#include "fakes/memory_file_system.h"

#include <algorithm>
#include <cstring>

#include "platform/dos_error.h"

namespace dorvex::fuzzing {

namespace {

const std::string kTempSuffix = ".memtemp";

}  // namespace

int MemoryFileSystem::GetAttributes(const std::string& name) {
  return files.count(name) != 0 ? kDosOk : kDosFileNotFound;
}

int MemoryFileSystem::Open(const std::string& name, OpenMode, FileHandle* file) {
  if (files.count(name) == 0) return kDosFileNotFound;
  *file = next_++;
  open_[*file] = {name, 0};
  return kDosOk;
}

int MemoryFileSystem::Create(const std::string& name, FileHandle* file) {
  // Empties an existing file, or makes an empty one, before opening it, so a handle already open
  // on that name sees no bytes from then on.
  files[name].clear();
  return Open(name, OpenMode::kReadWrite, file);
}

int MemoryFileSystem::Read(FileHandle file, void* buffer, size_t size, size_t* got) {
  auto it = open_.find(file);
  if (it == open_.end()) return kDosInvalidHandle;
  const std::vector<uint8_t>& bytes = files[it->second.name];
  // A position left past the end by Seek is clamped, so the subtraction below cannot wrap: a
  // 10-byte file at position 15 reads nothing.
  size_t position = std::min(it->second.position, bytes.size());
  *got = std::min({size, bytes.size() - position, read_piece});
  if (*got > 0) std::memcpy(buffer, bytes.data() + position, *got);
  it->second.position = position + *got;
  return kDosOk;
}

int MemoryFileSystem::Write(FileHandle file, const void* data, size_t size) {
  auto it = open_.find(file);
  if (it == open_.end()) return kDosInvalidHandle;
  std::vector<uint8_t>& bytes = files[it->second.name];
  size_t end = it->second.position + size;
  // Writing beyond the end grows the file with zeros: 2 bytes written at position 6 of a 4-byte
  // file give 8 bytes, with bytes 4 and 5 zero.
  if (bytes.size() < end) bytes.resize(end);
  if (size > 0) std::memcpy(bytes.data() + it->second.position, data, size);
  it->second.position = end;
  return kDosOk;
}

int MemoryFileSystem::Seek(FileHandle file, uint64_t offset) {
  auto it = open_.find(file);
  if (it == open_.end()) return kDosInvalidHandle;
  it->second.position = static_cast<size_t>(offset);
  return kDosOk;
}

int MemoryFileSystem::Size(FileHandle file, uint64_t* size) {
  auto it = open_.find(file);
  if (it == open_.end()) return kDosInvalidHandle;
  *size = files[it->second.name].size();
  return kDosOk;
}

int MemoryFileSystem::Close(FileHandle file) { return open_.erase(file) != 0 ? kDosOk : kDosInvalidHandle; }

int MemoryFileSystem::GetTime(FileHandle file, FileTime* time) {
  *time = {};
  return open_.count(file) != 0 ? kDosOk : kDosInvalidHandle;
}

int MemoryFileSystem::Erase(const std::string& name) { return files.erase(name) != 0 ? kDosOk : kDosFileNotFound; }

int MemoryFileSystem::CreateTemp(const std::string& name, FileHandle* file) {
  return Create(name + kTempSuffix, file);
}

int MemoryFileSystem::CommitTemp(FileHandle file, const std::string& name) {
  auto it = open_.find(file);
  if (it == open_.end()) return kDosInvalidHandle;
  std::string temp = it->second.name;
  open_.erase(it);
  files[name] = std::move(files[temp]);
  files.erase(temp);
  return kDosOk;
}

void MemoryFileSystem::DiscardTemp(FileHandle file) {
  auto it = open_.find(file);
  if (it == open_.end()) return;
  files.erase(it->second.name);
  open_.erase(it);
}

}  // namespace dorvex::fuzzing
