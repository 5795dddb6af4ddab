#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ctl_test_support.h"
#include "page_check.h"
#include "pictures/ansi_picture.h"
#include "pictures/terminal_text.h"
#include "png_check.h"

// The pages with pictures of screens: Linux only, as the Windows build draws no pictures (a
// test of its own checks that it says so).
namespace dorvex::testing {
namespace {

/// The picture dorvexctl should draw of `text`.
DecodedPng DrawnAs(const std::string& text) {
  std::string error;
  std::optional<ctl::AnsiPicture> picture = ctl::DrawAnsi(text, &error);
  EXPECT_TRUE(picture.has_value()) << error;
  return picture ? DecodePng(picture->png.data(), picture->png.size()) : DecodedPng{};
}

std::string NumberedLines(int count, const std::string& colour = "") {
  std::string out;
  for (int i = 1; i <= count; ++i) out += colour + "line " + std::to_string(i) + "\r\n";
  return out;
}

TEST(PreviewPage, ExampleBoardChristmasFromTheArchive) {
  ScratchDir dir;
  CopyExampleBoard(dir);
  RunResult text = RunCtl({"preview", "2026-12-25"}, dir.path());
  RunResult result = RunCtl({"preview", "2026-12-25", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, text.out + "Page written: " + dir / "page/index.html\n");
  EXPECT_EQ(result.err, "");
  std::vector<PageImage> images = CheckedImages(dir / "page");
  EXPECT_EQ(AltTexts(images), (std::vector<std::string>{
                                  "ANSI XMAS.SCR as a caller sees it",
                                  "ASCII XMAS.BBS as a caller sees it",
                                  "Tile: graphic XMAS.RIP, RIP graphics, 43 bytes",
                                  "ANSI NEWS1.SCR as a caller sees it",
                                  "ASCII NEWS1.BBS as a caller sees it",
                                  "Tile: graphic NEWS1.RIP, RIP graphics, 46 bytes",
                                  "ANSI WINTER.SCR as a caller sees it",
                                  "ASCII WINTER.BBS as a caller sees it",
                                  "Tile: graphic WINTER.RIP, RIP graphics, 40 bytes",
                              }));
  // The screens are read out of the archive into memory: nothing is unpacked beside it.
  RunResult listing = RunProgram("ls", {dir / "SCREENS"}, {});
  EXPECT_EQ(listing.out, "HOLISCRN.ZIP\n");
  std::string html = ReadText(dir / "page/index.html");
  EXPECT_NE(html.find("<p>Holidays today: Winter (WINTER; Range: every day from 11/15 to 02/01), Christmas (XMAS)</p>"), std::string::npos);
  EXPECT_NE(html.find("<h2>Entry 1 &quot;BOARD\\WELCOME&quot; (Christmas)</h2>"), std::string::npos);
}

TEST(PreviewPage, ScreensAreDrawnAsInstalledWithoutTheBoardsCodes) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.ini.ClrScrType = 2;    // Wildcat!: "@CLS@", and "@0F@" on ASCII screens
  board.ini.PauseScrType = 2;  // "@PAUSE@": 22 lines
  board.Write(dir);
  const std::string ansi = NumberedLines(30, "\x1b[1;32m") + "\x1a" + "SAUCE00 tail";
  const std::string ascii = NumberedLines(5);
  WriteText(dir / "SCREENS/XMAS.SCR", ansi);
  WriteText(dir / "SCREENS/XMAS.BBS", ascii);
  RunResult result = RunCtl({"preview", "1995-12-25", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(result.exit_code, 0) << result.err;
  std::vector<PageImage> images = CheckedImages(dir / "page");
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].png.height, 22u * 16);
  EXPECT_EQ(images[0].png.rgba, DrawnAs(NumberedLines(22, "\x1b[1;32m")).rgba);
  EXPECT_EQ(images[1].png.rgba, DrawnAs(ascii).rgba);
  EXPECT_NE(ReadText(dir / "page/index.html").find("its first 22 lines, as installed before the pause code"),
            std::string::npos);
}

TEST(PreviewPage, TilesForRipMissingAndOddScreensAndEscapedNames) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.holidays[0].HolidayName.Assign("<i>Xmas & \"Co\"</i>");
  board.Write(dir, {"XMAS"});
  ASSERT_EQ(unlink((dir / "SCREENS/XMAS.BBS").c_str()), 0);
  WriteText(dir / "SCREENS/XMAS.SCR", "");
  RunResult result = RunCtl({"preview", "1995-12-25", "--html", dir / "page"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);  // a kind is missing, as the text says
  std::vector<PageImage> images = CheckedImages(dir / "page");
  EXPECT_EQ(AltTexts(images), (std::vector<std::string>{"ANSI XMAS.SCR as a caller sees it",
                                                        "Tile: ASCII XMAS.BBS not found",
                                                        "Tile: graphic XMAS.RIP, RIP graphics, 10 bytes"}));
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].png.height, 16u);           // an empty screen: one blank row
  EXPECT_EQ(images[1].png.Pixel(0, 0), 0xAA0000u);  // the problem tile is red
  EXPECT_EQ(images[2].png.Pixel(0, 0), 0x0000AAu);  // the RIP tile blue
  std::string html = ReadText(dir / "page/index.html");
  EXPECT_NE(html.find("&lt;i&gt;Xmas &amp; &quot;Co&quot;&lt;/i&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<i>"), std::string::npos);
}

TEST(PreviewPage, LargeScreensAreDrawnFromTheirFirstMebibyte) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.ini.ArchiveFile.Assign("HOLI.ZIP");
  board.Write(dir, {});
  std::string big = NumberedLines(150000);  // about 1.8 MB
  ASSERT_GT(big.size(), 1u << 20);
  WriteText(dir / "SCREENS/XMAS.SCR", big);  // from the screens folder
  WriteText(dir / "XMAS.BBS", big);           // from the archive
  WriteText(dir / "XMAS.RIP", big);
  RunResult zipped = RunProgram("zip", {"-q", "-j", dir / "SCREENS/HOLI.ZIP", dir / "XMAS.BBS", dir / "XMAS.RIP"}, {});
  ASSERT_EQ(zipped.exit_code, 0) << zipped.err;
  RunResult result = RunCtl({"preview", "1995-12-25", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(result.exit_code, 0) << result.err;
  std::vector<PageImage> images = CheckedImages(dir / "page");
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].png.height, ctl::kPictureRowsMax * 16u);
  EXPECT_EQ(images[1].png.rgba, images[0].png.rgba);
  EXPECT_EQ(images[2].alt, "Tile: graphic XMAS.RIP, RIP graphics, more than 1 MiB");
  std::string html = ReadText(dir / "page/index.html");
  EXPECT_NE(html.find("ASCII XMAS.BBS from member XMAS.BBS of SCREENS\\HOLI.ZIP; drawn from its first 1 MiB; rows "
                      "after 1000 not drawn"),
            std::string::npos);
}

TEST(PreviewPage, AnArchiveMemberThatCannotBeReadIsATile) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.ini.ArchiveFile.Assign("HOLI.ZIP");
  board.ini.GraphicScreen.Assign("");
  board.Write(dir, {});
  WriteText(dir / "XMAS.SCR", "locked\r\n");
  WriteText(dir / "XMAS.BBS", "open\r\n");
  for (const char* file : {"XMAS.SCR", "XMAS.BBS"}) {
    std::vector<std::string> args = {"-q", "-j", dir / "SCREENS/HOLI.ZIP", dir / file};
    if (std::string(file) == "XMAS.SCR") args.insert(args.begin(), {"-P", "secret"});
    ASSERT_EQ(RunProgram("zip", args, {}).exit_code, 0);
  }
  RunResult result = RunCtl({"preview", "1995-12-25", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(AltTexts(CheckedImages(dir / "page")),
            (std::vector<std::string>{"Tile: ANSI XMAS.SCR cannot be read", "ASCII XMAS.BBS as a caller sees it"}));
}

TEST(PreviewPage, AFolderThatCannotBeMadeIsReportedAfterTheText) {
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  RunResult text = RunCtl({"preview", "1995-12-25"}, dir.path());
  RunResult result = RunCtl({"preview", "1995-12-25", "--html", dir / "missing/page"}, dir.path());
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out, text.out);
  EXPECT_NE(result.err.find("cannot make the folder " + dir / "missing/page"), std::string::npos) << result.err;
  EXPECT_EQ(RunCtl({"preview", "1995-12-25", "--html", ""}, dir.path()).exit_code, 2);
}

// The page's folder may hold links planted by someone else (the sysop writes the page into a
// folder the web server's user can write too): every page file is a new file put in place, and
// nothing is written through a link, whatever its name.
TEST(PreviewPage, LinksPlantedInThePageFolderAreNotFollowed) {
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  ScratchDir outside;
  MakeDirs(dir / "page");
  std::vector<std::string> planted = {"index.html", "index.html.tmp", "screen-001.png", "screen-001.png.tmp",
                                      "screen-002.png.tmp"};
  for (const std::string& name : planted) {
    WriteText(outside / name, "not the page's");
    ASSERT_EQ(symlink((outside / name).c_str(), (dir / "page/" + name).c_str()), 0);
  }
  RunResult result = RunCtl({"preview", "1995-12-25", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(result.exit_code, 0) << result.err;
  for (const std::string& name : planted) EXPECT_EQ(ReadText(outside / name), "not the page's") << name;
  struct stat st;
  for (const char* name : {"index.html", "screen-001.png"}) {
    ASSERT_EQ(lstat((dir / "page/" + name).c_str(), &st), 0) << name;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << name << " is the page's own file";
  }
  EXPECT_EQ(CheckedImages(dir / "page").size(), 3u);
  // No temporary file is left beside the page.
  for (const auto& e : std::filesystem::directory_iterator(dir / "page")) {
    EXPECT_EQ(e.path().filename().string().rfind(".dorvexctl-", 0), std::string::npos) << e.path();
  }
}

// A FIFO among the sysop's screens: nothing waits at it, and the page shows a tile for it.
TEST(PreviewPage, AFifoAmongTheScreensIsATileAndNothingWaits) {
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  ASSERT_EQ(unlink((dir / "SCREENS/XMAS.SCR").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "SCREENS/XMAS.SCR").c_str(), 0644), 0);
  // A command that waited at the FIFO would be ended by `timeout` with 124.
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"60", DORVEXCTL_BINARY});
    return RunProgram("timeout", args, {.cwd = dir.path()});
  };
  RunResult page = run({"preview", "1995-12-25", "--html", dir / "page"});
  EXPECT_NE(page.exit_code, 124) << "preview --html waited at the FIFO";
  EXPECT_EQ(AltTexts(CheckedImages(dir / "page")).front(), "Tile: ANSI XMAS.SCR cannot be read");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"preview", "1995-12-25"},
                                               std::vector<std::string>{"check"}}) {
    RunResult r = run(args);
    EXPECT_NE(r.exit_code, 124) << args.front() << " waited at the FIFO";
  }
}

TEST(CalendarPage, EachHolidayOnceWithItsRuleAndPictures) {
  ScratchDir dir;
  CopyExampleBoard(dir);
  RunResult text = RunCtl({"calendar", "2026"}, dir.path());
  RunResult result = RunCtl({"calendar", "2026", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, text.out + "Page written: " + dir / "page/index.html\n");
  RunResult json = RunCtl({"calendar", "2026", "--json", "--html", dir / "page/"}, dir.path());
  EXPECT_EQ(json.err, "Page written: " + dir / "page/index.html\n") << "standard output holds the JSON alone";
  std::vector<PageImage> images = CheckedImages(dir / "page");
  // Six dated holidays, the Winter season and the Sunday weekly record.
  EXPECT_EQ(images.size(), 8u * 3);
  std::string html = ReadText(dir / "page/index.html");
  size_t sections = 0;
  for (size_t at = html.find("<section id=\"record-"); at != std::string::npos;
       at = html.find("<section id=\"record-", at + 1)) {
    ++sections;
  }
  EXPECT_EQ(sections, 8u);
  // 2026 has three Fridays the 13th: one holiday, three dates.
  EXPECT_NE(html.find("<h2>Friday the 13th (DV3074)</h2>\n<p class=\"fact\">on 02/13 Fri, 03/13 Fri, 11/13 Fri</p>\n"
                      "<p class=\"fact\">rule: first Friday the 13th (taken on every Friday the 13th)</p>"),
            std::string::npos);
  EXPECT_NE(html.find("<p class=\"fact\">rule: 4th Thursday of November</p>"), std::string::npos);
}

// Each kind of holiday with its day as the text calendar lists it, written out; never a
// date made of a season's or a weekly record's rule data.
TEST(CalendarPage, EveryKindOfHolidayShowsItsDay) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.holidays = {
      BoardFixture::Holiday("Winter", "WINTER", kHolidayRange, 11, 15, 2, 1),
      BoardFixture::Holiday("Sunday", "SUNDAY", kHolidayWeekly, 0, 0, 0, 0),
      BoardFixture::Holiday("July Saturdays", "JULYSAT", kHolidayWeekly, 7, 6, 0, 0),
      BoardFixture::Holiday("Christmas", "XMAS", kHolidayConstant, 12, 25, 0, 0),
      BoardFixture::Holiday("Memorial Day", "MEMDAY", kHolidayVariable, 5, 1, 5, 0),
      BoardFixture::Holiday("Friday the 13th", "DV3074", kHolidayInternal, 0, 0, 0, 0),
      BoardFixture::Holiday("Someday", "SOMEDAY", kHolidayDefault, 0, 0, 0, 0),
  };
  board.Write(dir);
  RunResult text = RunCtl({"calendar", "2027"}, dir.path());
  ASSERT_EQ(RunCtl({"calendar", "2027", "--html", dir / "page"}, dir.path()).exit_code, 0);
  std::string html = ReadText(dir / "page/index.html");
  const struct {
    const char* heading;
    const char* day;  // as the page gives it
    const char* listed;  // as the text calendar lists it
  } kCases[] = {
      {"Winter (WINTER)", "11/15\u201302/01", "11/15-02/01"},
      {"Sunday (SUNDAY)", "every Sunday", "every Sun"},
      {"July Saturdays (JULYSAT)", "every Saturday of July", "every Sat in Jul"},
      {"Christmas (XMAS)", "on 12/25 Sat", "12/25 Sat"},
      {"Memorial Day (MEMDAY)", "on 05/31 Mon", "05/31 Mon"},
      {"Friday the 13th (DV3074)", "on 08/13 Fri", "08/13 Fri"},
      {"Someday (SOMEDAY)", "no date", "no date"},
  };
  for (const auto& c : kCases) {
    EXPECT_NE(html.find(std::string("<h2>") + c.heading + "</h2>\n<p class=\"fact\">" + c.day + "</p>"),
              std::string::npos)
        << c.heading;
    EXPECT_NE(text.out.find(c.listed), std::string::npos) << c.listed << "\n" << text.out;
  }
  EXPECT_EQ(html.find("00/00"), std::string::npos);
}

// The year at a glance: twelve months of day cells, a day in the colour of the holiday a
// holiday target takes that day (the later record when several fall on it), linked to it.
TEST(CalendarPage, TheYearAtAGlanceColoursEachDayByTheHolidayATargetShows) {
  ScratchDir dir;
  CopyExampleBoard(dir);
  ASSERT_EQ(RunCtl({"calendar", "2027", "--html", dir / "page"}, dir.path()).exit_code, 0);
  std::string html = ReadText(dir / "page/index.html");
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = html.find(what); at != std::string::npos; at = html.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<table class=\"month\">"), 12u);
  EXPECT_EQ(count("</td>"), 365u + count("<td></td>"));
  // The cell of a day: its link names the holiday's block.
  auto cell = [&](const std::string& title, int day) {
    std::string link = "\" title=\"" + title + "\"><a href=\"#";
    for (size_t at = html.find(link); at != std::string::npos; at = html.find(link, at + 1)) {
      size_t close = html.find("</a>", at);
      size_t open = html.rfind('>', close);
      if (html.substr(open + 1, close - open - 1) == std::to_string(day)) return html.substr(at + link.size(), 9);
    }
    return std::string();
  };
  EXPECT_EQ(cell("Christmas (XMAS)", 25), "record-7\"");  // over the Winter season
  EXPECT_EQ(cell("Thanksgiving (THANKS)", 25), "record-6\"");
  EXPECT_EQ(cell("Winter (WINTER)", 2), "record-1\"");  // 2 January, a Saturday
  EXPECT_NE(html.find("<section id=\"record-7\">"), std::string::npos);
  EXPECT_NE(html.find("<ul class=\"legend\">"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("http"), std::string::npos);
}

}  // namespace
}  // namespace dorvex::testing
