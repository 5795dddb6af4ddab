/*
 * Creates a new board in the working directory. It either builds DORVEX.INI, DORVEX.SWP and
 * DORVEX.DAT from defaults and a fixed holiday list, or copies every file under the example
 * board's directory. Before writing, it refuses if any of the three data files, or any other file
 * it would create, is already present. Files are then written one by one, each after its folders,
 * and each written file is reported. A failure stops at once and leaves the earlier files in
 * place.
 */
#include <array>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"
#include "calendar/holiday_rules.h"
#include "commands/commands.h"
#include "settings/ini_file.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"
#include "support/file_exists.h"

namespace dorvex::ctl {

namespace {

// The three data file names, checked by bare name in the working directory.
constexpr std::array<const char*, 3> kDataFiles = {"DORVEX.INI", "DORVEX.SWP", "DORVEX.DAT"};

/// The largest file the example board holds is far under this.
constexpr size_t kLargestExampleFile = 16 * 1024 * 1024;

// One preset holiday: its HolidayKind and up to three rule values stored as HData1 to HData3,
// whose meaning depends on the kind.
struct CommonHoliday {
  const char* name;
  const char* code;
  HolidayKind kind;
  uint16_t hdata1, hdata2, hdata3;
};

// The common holidays a new board starts with, all switched off. The ordinary Internal records
// take the Internal dates by their order, so all fourteen stand here in that order.
constexpr CommonHoliday kCommonHolidays[] = {
    {"New Year's Day", "NEWYEAR", kHolidayConstant, 1, 1, 0},
    {"Valentine's Day", "VALENTIN", kHolidayConstant, 2, 14, 0},
    {"St. Patrick's Day", "STPAT", kHolidayConstant, 3, 17, 0},
    {"Mother's Day", "MOTHERS", kHolidayVariable, 5, 0, 2},
    {"Father's Day", "FATHERS", kHolidayVariable, 6, 0, 3},
    {"Independence Day", "JULY4", kHolidayConstant, 7, 4, 0},
    {"Labor Day", "LABOR", kHolidayVariable, 9, 1, 1},
    {"Halloween", "HALLOWN", kHolidayConstant, 10, 31, 0},
    {"Thanksgiving", "THANKS", kHolidayVariable, 11, 4, 4},
    {"Christmas Eve", "XMASEVE", kHolidayConstant, 12, 24, 0},
    {"Christmas", "XMAS", kHolidayConstant, 12, 25, 0},
    {"New Year's Eve", "NYEVE", kHolidayConstant, 12, 31, 0},
    {"Mardi Gras", "MARDIGRA", kHolidayInternal, 0, 0, 0},
    {"Ash Wednesday", "ASHWED", kHolidayInternal, 0, 0, 0},
    {"Palm Sunday", "PALMSUN", kHolidayInternal, 0, 0, 0},
    {"Passover", "PASSOVER", kHolidayInternal, 0, 0, 0},
    {"Maundy Thursday", "MAUNDY", kHolidayInternal, 0, 0, 0},
    {"Good Friday", "GOODFRI", kHolidayInternal, 0, 0, 0},
    {"Easter Sunday", "EASTER", kHolidayInternal, 0, 0, 0},
    {"Rogation Sunday", "ROGATION", kHolidayInternal, 0, 0, 0},
    {"Ascension", "ASCENSN", kHolidayInternal, 0, 0, 0},
    {"Pentecost", "PENTECST", kHolidayInternal, 0, 0, 0},
    {"Trinity Sunday", "TRINITY", kHolidayInternal, 0, 0, 0},
    {"Rosh Hashanah", "ROSHHASH", kHolidayInternal, 0, 0, 0},
    {"Yom Kippur", "YOMKIPUR", kHolidayInternal, 0, 0, 0},
    {"Hanukkah", "HANUKKAH", kHolidayInternal, 0, 0, 0},
    {"Friday the 13th", FridayThe13thCode, kHolidayInternal, 0, 0, 0},
};

// The bytes as a std::string of the same length, so zero bytes inside are kept.
std::string Bytes(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

/// The three files of a new board: default settings, an empty swap list, the common holidays
/// switched off.
std::vector<std::pair<std::string, std::string>> NewBoardFiles() {
  INIImage ini = EncodeINI(DefaultINIData());
  SwapImage swap = EncodeSwap(SwapStuff{});
  std::string dat;
  // Each preset becomes one encoded record, and DORVEX.DAT is those records back to back in
  // kCommonHolidays' order.
  for (const CommonHoliday& c : kCommonHolidays) {
    // Fields the preset does not set, such as OnOffSwitch, keep HolidayStuff's default values.
    HolidayStuff h;
    h.HolidayName.Assign(c.name);
    h.HolidayCode.Assign(c.code);
    h.HolidayType = c.kind;
    h.HData1 = c.hdata1;
    h.HData2 = c.hdata2;
    h.HData3 = c.hdata3;
    HolidayImage image = EncodeHoliday(h);
    dat += Bytes(image.data(), image.size());
  }
  return {{"DORVEX.INI", Bytes(ini.data(), ini.size())},
          {"DORVEX.SWP", Bytes(swap.data(), swap.size())},
          {"DORVEX.DAT", dat}};
}

/// Collects the example board's files below `dir` as relative names with '/' (`prefix` is the
/// part already walked); false when one cannot be read.
bool ReadTree(CtlContext& ctx, const std::string& dir, const std::string& prefix,
              std::vector<std::pair<std::string, std::string>>& files, std::string& failed) {
  // dir + "/" + prefix names the folder being walked; at the top prefix is empty, so the folder is
  // dir + "/".
  std::optional<std::vector<std::string>> names = ctx.list_folder(dir + "/" + prefix);
  if (!names) {
    failed = dir + "/" + prefix;
    return false;
  }
  for (const std::string& name : *names) {
    std::string relative = prefix + name;
    std::string text;
    // A readable regular file is stored under its relative name; anything that is not a regular
    // file is taken as a folder and walked, and any other outcome stops the whole walk.
    switch (ctx.read_document(dir + "/" + relative, kLargestExampleFile, text)) {
      case DocumentRead::kRead:
        files.emplace_back(relative, text);
        break;
      case DocumentRead::kNotRegularFile:
        // The child prefix ends in '/', so a file b inside folder a under dir is stored as "a/b".
        if (!ReadTree(ctx, dir, relative + "/", files, failed)) return false;
        break;
      default:
        failed = dir + "/" + relative;
        return false;
    }
  }
  return true;
}

/// The DOS name of a relative host name: its separators as backslashes.
std::string DosName(std::string name) {
  // For example "screens/XMAS.ANS" becomes "screens\XMAS.ANS", the form passed to FileExists
  // below.
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}

}  // namespace

int CmdInit(CtlContext& ctx, bool example, const std::string& directory) {
  std::vector<std::pair<std::string, std::string>> files;
  if (example) {
    std::string dir = ctx.example_board();
    std::string failed;
    // An empty example_board() result means there is no example board; failed is set only when a
    // listing or a read failed.
    if (dir.empty() || !ReadTree(ctx, dir, "", files, failed)) {
      ctx.err << "dorvexctl: cannot read the example board" << (failed.empty() ? "" : " at " + failed)
              << "; nothing was created. Install the dorvex package, or run dorvexctl init without --example.\n";
      return kExitUsage;
    }
  } else {
    files = NewBoardFiles();
  }
  // Refuse before writing anything: a board's own files are never overwritten.
  std::vector<std::string> present;
  // The data files are checked in both modes, even when the example board does not contain them.
  for (const char* name : kDataFiles) {
    if (FileExists(ctx.files, name)) present.push_back(name);
  }
  for (const auto& [name, bytes] : files) {
    // The data files were checked above, so they are not listed twice.
    bool data_file = name == kDataFiles[0] || name == kDataFiles[1] || name == kDataFiles[2];
    if (!data_file && FileExists(ctx.files, DosName(name))) present.push_back(name);
  }
  // Only the first name found is shown, with "and others" when there are more.
  if (!present.empty()) {
    ctx.err << "dorvexctl: " << present.front() << (present.size() > 1 ? " and others" : "")
            << " already here; init changes nothing in a board that has begun. See it with: dorvexctl show\n";
    return kExitUsage;
  }
  // The working directory is the board's.
  const std::string here;
  for (const auto& [name, bytes] : files) {
    std::string::size_type slash = name.rfind('/');
    if (slash != std::string::npos) {
      // Folders one below the other, outermost first.
      for (std::string::size_type at = name.find('/'); at != std::string::npos; at = name.find('/', at + 1)) {
        std::string why = ctx.output.make_directory(here + name.substr(0, at));
        if (!why.empty()) {
          ctx.err << "dorvexctl: cannot create the folder " << name.substr(0, at) << ": " << why
                  << ". The files listed as created were made, the others not.\n";
          return kExitUsage;
        }
      }
    }
    // write_file and make_directory report failure as a non-empty reason text; files already
    // written stay, as the message tells the sysop.
    std::string why = ctx.output.write_file(here + name, bytes);
    if (!why.empty()) {
      ctx.err << "dorvexctl: cannot create " << name << ": " << why
              << ". The files listed as created were made, the others not. Make the folder writable and remove "
                 "them before trying again.\n";
      return kExitUsage;
    }
    ctx.out << name << ": created (" << bytes.size() << " bytes)\n";
  }
  // The timer command names the board's directory, "." when none was given, resolved through
  // realpath and systemd-escape.
  ctx.out << "Next:\n"
          << "  1. dorvexctl edit      set the screens folder, the swap list and the holidays the board shows\n"
          << "  2. dorvexctl check     see what a run will meet\n"
          << "  3. sudo systemctl enable --now \"dorvex@$(systemd-escape --path \"$(realpath "
          << (directory.empty() ? "." : directory) << ")\").timer\"\n"
          << "                       run it every night (see \"Run it every night\" in the README)\n";
  return kExitFine;
}

}  // namespace dorvex::ctl
