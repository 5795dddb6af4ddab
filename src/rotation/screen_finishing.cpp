#include "rotation/screen_finishing.h"

#include "platform/halt.h"
#include "rotation/board_codes.h"
#include "rotation/screen_lines.h"
#include "support/file_exists.h"
#include "support/pstring.h"
#include "support/text.h"

namespace dorvex {

namespace {

constexpr const char* kWhere = "AddAdditionalInfo";
constexpr size_t kPausedLines = 22;
constexpr size_t kReadPiece = 65520;

void Say(DosServices& dos, std::string_view line) { CheckIo(dos.console.WriteLine(line), kWhere); }

std::vector<std::string> ReadLines(FileSystem& files, const std::string& name) {
  FileHandle file = kNoFile;
  CheckIo(files.Open(name, OpenMode::kRead, &file), kWhere);
  ScreenLineReader reader;
  std::string piece(kReadPiece, '\0');
  size_t got = 0;
  do {
    CheckIo(files.Read(file, piece.data(), piece.size(), &got), kWhere);
  } while (got > 0 && reader.Feed(std::string_view(piece).substr(0, got)));
  CheckIo(files.Close(file), kWhere);
  return reader.Finish();
}

/// The extension in the form extensions are compared in.
std::string Folded(std::string_view ext) { return UpStr(Trim(ext)); }

}  // namespace

void AddAdditionalInfo(DosServices& dos, const INIStuff& ini, const SwapEntry& entry,
                       const std::string& holiday_code, const std::string& ext) {
  std::string clear = ClearScreenCode(ini.ClrScrType);
  std::string colour = ColourCode(ini.ClrScrType);
  std::string pause = PauseCode(ini.PauseScrType);
  if (clear.empty() && pause.empty()) return;

  Say(dos, "One moment please...");
  Say(dos, "Adding Additional Info to " + holiday_code + "." + ext);
  std::string name = CutTo(entry.TargetFilePath.Text() + entry.TargetFile.Text() + "." + ext, 80);
  if (!FileExists(dos.files, name)) {
    Say(dos, "You are missing your screen from");
    Say(dos, "HOLISCRN.ZIP or your screens subdirectory!");
    return;
  }

  std::vector<std::string> lines = ReadLines(dos.files, name);
  if (!lines.empty()) {
    if (Folded(ext) == Folded(ini.ASCIIScreen.Text())) {
      lines[0] = CutTo(clear + colour + lines[0], kScreenLineLength);
    } else if (Folded(ext) == Folded(ini.ANSIScreen.Text())) {
      lines[0] = CutTo(clear + kAnsiAttributeReset + lines[0], kScreenLineLength);
    }
  }
  size_t count = lines.size();
  if (!pause.empty() && count > kPausedLines) count = kPausedLines;

  std::string text;
  for (size_t i = 0; i < count; ++i) text += lines[i] + "\r\n";
  if (!pause.empty()) text += pause + "\r\n";

  // The finished screen goes beside the old one and takes its place only when whole.
  FileHandle out = kNoFile;
  CheckIo(dos.files.CreateTemp(name, &out), kWhere);
  if (int err = dos.files.Write(out, text.data(), text.size())) {
    dos.files.DiscardTemp(out);
    FatalIoError(err, kWhere);
  }
  CheckIo(dos.files.CommitTemp(out, name), kWhere);
}

}  // namespace dorvex
