/*
 * Runs unzip to take one member out of the archive into a folder and turns the outcome into an
 * Unpacking. Both DOS names become host paths, kept from being read as options. They are passed
 * with -o (overwrite), -j (drop stored folders) and -C (match the member ignoring case). The
 * child's output goes to the console with control characters made visible. Start statuses and
 * unzip exit codes both become reason text for the caller.
 */
#include "rotation/unzip.h"

#include <vector>

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "support/num2str.h"
#include "support/screen_size.h"

namespace dorvex {

namespace {

/// A host path that cannot be taken for an option.
std::string AsArgument(std::string path) {
  // "-a.zip" becomes "./-a.zip", which unzip reads as a file; only a leading "-" matters.
  if (!path.empty() && path.front() == '-') path.insert(0, "./");
  return path;
}

// Status values from DoExec in words; any other status gets the general phrase.
const char* StartReason(int status) {
  switch (status) {
    case 2: return "not found";
    case 5: return "cannot be executed";
    case 8: return "not enough memory";
    case 15: return "invalid drive";
    default: return "cannot be started";
  }
}

/// Info-ZIP unzip's exit statuses, in words.
const char* UnzipStatusMeaning(int code) {
  switch (code) {
    case 2: return "the archive is damaged";
    case 3: return "the archive is badly damaged";
    // Info-ZIP uses 4 to 8 for the kinds of memory shortage.
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: return "not enough memory";
    case 9: return "not found, or not a zip archive";
    case 10: return "bad options";
    case 50: return "the disk is full";
    case 51: return "the archive ends early";
    case 80: return "interrupted";
    case 81: return "unsupported compression or encryption";
    case 82: return "encrypted, no password";
    default: return "an error";
  }
}

/// The child's output as console lines: every control character shown as ^X, never sent.
std::vector<std::string> VisibleLines(const std::string& output) {
  std::vector<std::string> lines;
  std::string line;
  // A CR just before an LF is dropped, so CR LF gives one line; a lone CR shows as ^M.
  for (size_t i = 0; i < output.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(output[i]);
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c == '\r' && i + 1 < output.size() && output[i + 1] == '\n') {
      // a line end written as CR LF
    } else if (c < 32 || c == 127) {
      line += '^';
      // Byte 1 becomes "^A" (1 + 64 is 'A'); byte 127 becomes "^?".
      line += static_cast<char>(c == 127 ? '?' : c + 64);
    } else {
      line += static_cast<char>(c);
    }
  }
  // Trailing text with no line end is kept; an empty last line is not added.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

Unpacking ExtractScreen(DosServices& dos, const std::string& archive, const std::string& member, const std::string& dir,
                        const CursorCallback& cursor) {
  std::string archive_path = dos.files.HostPath(archive);
  std::string dir_path = dos.files.HostPath(dir);
  // A name on a drive that is not mapped has no host path, and unzip is never given an
  // empty one.
  int status = kDosInvalidDrive;
  ChildExit exit;
  if (!archive_path.empty() && !dir_path.empty()) {
    // Options first, then archive and member, then -d and the target folder.
    std::vector<std::string> args = {"-o", "-j", "-C", AsArgument(archive_path), member, "-d", AsArgument(dir_path)};
    status = DoExec(dos, kUnzipProgram, args, cursor, &exit);
    if (status == 0) dos.files.Forget(dir);  // the child wrote there
    // The output is shown whatever unzip's exit was, before it is judged below.
    for (const std::string& line : VisibleLines(exit.output)) CheckIo(dos.console.WriteLine(line), "CopyScreens");
  }
  if (status != 0) {
    CheckIo(dos.console.WriteLine(std::string("Unable run ") + kUnzipProgram + ", error #" +
                                  Num2Str(aInteger, status) + " (" + StartReason(status) + ")"),
            "CopyScreens");
    return {Unpacking::Result::kNotStarted, std::string(kUnzipProgram) + ": " + StartReason(status)};
  }
  // Checked before the exit code, since a child ended for time or size has no code of its own.
  if (exit.timed_out) return {Unpacking::Result::kFailed, std::string(kUnzipProgram) + " ran too long and was ended"};
  if (exit.too_large) {
    return {Unpacking::Result::kFailed, std::string(kUnzipProgram) + " was ended: the screen is larger than " +
                                            kLargestScreenText};
  }
  if (!exit.exited) {
    // Not a normal exit: exit.code then holds the signal number.
    return {Unpacking::Result::kFailed, std::string(kUnzipProgram) + " was ended by signal " + std::to_string(exit.code)};
  }
  // 1 is a warning only, so the unpacked file is taken.
  if (exit.code == 0 || exit.code == 1) return {Unpacking::Result::kUnpacked, ""};
  // No reason text: the caller treats a missing member as simply no screen there.
  if (exit.code == 11) return {Unpacking::Result::kNoSuchMember, ""};
  return {Unpacking::Result::kFailed, std::string(kUnzipProgram) + " ended with exit status " +
                                          std::to_string(exit.code) + " (" + UnzipStatusMeaning(exit.code) + ")"};
}

}  // namespace dorvex
