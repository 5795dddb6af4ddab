/*
 * Defines the command line with CLI11, parses it, and runs the one command named. The options of
 * each subcommand are bound to locals that are handed to the Cmd functions after parsing. Two
 * gates run between parsing and dispatch: a DORVEX_DRIVES problem held in the context, then
 * entering the -C directory. No command runs when either of them fails.
 */
#include "ctl_app.h"

#include <CLI/CLI.hpp>

#include "commands/commands.h"
#include "version.h"

namespace dorvex::ctl {

int RunCtl(int argc, const char* const* argv, CtlContext& ctx, const DirectoryChanger& enter) {
  CLI::App app{"dorvexctl: see, edit, check and preview the Dorvex data files (DORVEX.INI, DORVEX.SWP, DORVEX.DAT)\n"
               "of the current directory.",
               "dorvexctl"};
  // Zero or one subcommand; with none, --help and --version still work, and anything else ends at
  // the closing message.
  app.require_subcommand(0, 1);
  // Lets top-level options such as -C also be given after the subcommand's name.
  app.fallthrough();
  std::string directory;
  app.add_option("-C,--directory", directory, "Work on the data files in DIR instead of the current directory")
      ->type_name("DIR");
  app.set_version_flag("--version", std::string("dorvexctl ") + kDorvexVersion);

  std::string what;
  CLI::App* show = app.add_subcommand("show", "Show every field of the data files in readable tables");
  show->add_option("what", what, "Only one file: settings, swap or holidays")
      ->check(CLI::IsMember({"settings", "swap", "holidays"}));

  std::string export_path;
  CLI::App* exp = app.add_subcommand("export", "Write the three files as one TOML document (to FILE or standard output)");
  exp->add_option("file", export_path, "The document to write; standard output when not given")->type_name("FILE");

  std::string import_path;
  CLI::App* imp = app.add_subcommand("import", "Check a TOML document whole, then replace the files it describes");
  imp->add_option("file", import_path, "The document to read")->required()->type_name("FILE");

  CLI::App* check = app.add_subcommand("check", "List every problem a run would meet or hide; exit code 1 if any");
  // Both year options start from the clock reading, so leaving them out means this year.
  int check_year = ctx.now.year;
  check->add_option("--year", check_year, "Resolve the holiday dates in this year; this year when not given")
      ->check(CLI::Range(1583, 9999));

  int year = ctx.now.year;
  bool json = false;
  CLI::App* calendar = app.add_subcommand("calendar", "List every holiday's date in a year as a run resolves it");
  calendar->add_option("year", year, "The year; this year when not given")->check(CLI::Range(1583, 9999));
  calendar->add_flag("--json", json, "Write the list as JSON, for scripts");
  // An empty folder name would write no page without a word.
  auto named = [](const std::string& dir) { return dir.empty() ? std::string("the folder has no name") : std::string(); };
  std::string calendar_html;
  calendar->add_option("--html", calendar_html, "Also write a page with pictures of the holidays' screens: DIR/index.html")
      ->type_name("DIR")
      ->check(named);

  std::string date;
  CLI::App* preview = app.add_subcommand("preview", "Show what a run on a date would install; changes no file");
  preview->add_option("date", date, "The date, YYYY-MM-DD; today when not given")->type_name("YYYY-MM-DD");
  std::string preview_html;
  preview->add_option("--html", preview_html, "Also write a page with pictures of the screens: DIR/index.html")
      ->type_name("DIR")
      ->check(named);

  CLI::App* edit = app.add_subcommand("edit", "Edit the three files full-screen (a terminal of at least 80 x 24)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, the version or the parse error to the context's streams; its code
    // 0 (help or version) maps to kExitFine and any other code to kExitUsage.
    int code = app.exit(e, ctx.out, ctx.err);
    return code == 0 ? kExitFine : kExitUsage;
  }

  // Checked after parsing, so help and version output still appear when DORVEX_DRIVES is unusable.
  if (!ctx.drives_problem.empty()) {
    ctx.err << "dorvexctl: " << ctx.drives_problem << "\n";
    return kExitUsage;
  }
  // enter is called only when -C was given; a failure stops before any command runs.
  if (!directory.empty() && !enter(directory)) {
    ctx.err << "dorvexctl: cannot enter directory " << directory << ". Check the name given with -C.\n";
    return kExitUsage;
  }
  // At most one of these is set, since require_subcommand allows a single subcommand.
  if (*show) return CmdShow(ctx, what);
  if (*exp) return CmdExport(ctx, export_path);
  if (*imp) return CmdImport(ctx, import_path);
  if (*check) return CmdCheck(ctx, check_year);
  if (*calendar) return CmdCalendar(ctx, year, json, calendar_html);
  if (*preview) return CmdPreview(ctx, date, preview_html);
  if (*edit) return CmdEdit(ctx);
  ctx.err << "dorvexctl: name a command: show, edit, export, import, check, calendar or preview (see dorvexctl --help).\n";
  return kExitUsage;
}

}  // namespace dorvex::ctl
