#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "ctl_test_support.h"
#include "page_check.h"

namespace dorvex::testing {
namespace {

constexpr const char* kChromium = "/usr/bin/chromium";

// Added to a copy of the page only: lists, once everything has loaded, whether each image
// was decoded and has a width.
constexpr const char* kImageReport =
    "<script>window.addEventListener('load', function () {"
    " var r = []; for (const i of document.images) r.push(i.complete && i.naturalWidth > 0 ? 'ok' : 'bad:' + "
    "i.getAttribute('src'));"
    " var p = document.createElement('pre'); p.id = 'report'; p.textContent = r.join(' ');"
    " document.body.appendChild(p); });</script>";

/// Runs headless Chromium on a page from the disk, with a fresh profile and no network use.
RunResult Chromium(const ScratchDir& dir, const std::vector<std::string>& args) {
  std::vector<std::string> all = {"120", kChromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                  "--no-first-run", "--disable-background-networking", "--disable-component-update",
                                  "--disable-sync", "--user-data-dir=" + dir / "profile"};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram("timeout", all, {});
}

std::string WorkingDirectory() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".";
}

// The example board's Christmas page, opened from the disk in Chromium: every image loads.
// The screenshot it takes is the one the README shows (scripts/readme-picture.sh copies it).
TEST(PageInBrowser, ChromiumShowsEveryImageOfTheChristmasPreview) {
  if (access(kChromium, X_OK) != 0) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  ScratchDir dir;
  CopyExampleBoard(dir);
  RunResult preview = RunCtl({"preview", "2026-12-25", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(preview.exit_code, 0) << preview.err;
  size_t images = CheckedImages(dir / "page").size();
  ASSERT_EQ(images, 9u);

  std::string html = ReadText(dir / "page/index.html");
  html.insert(html.find("</body>"), kImageReport);
  WriteText(dir / "page/check.html", html);
  RunResult dom = Chromium(dir, {"--virtual-time-budget=10000", "--dump-dom", "file://" + dir / "page/check.html"});
  ASSERT_EQ(dom.exit_code, 0) << dom.err;
  size_t start = dom.out.find("<pre id=\"report\">");
  ASSERT_NE(start, std::string::npos) << dom.out;
  start += std::string("<pre id=\"report\">").size();
  std::string report = dom.out.substr(start, dom.out.find("</pre>", start) - start);
  std::string expected;
  for (size_t i = 0; i < images; ++i) expected += i == 0 ? "ok" : " ok";
  EXPECT_EQ(report, expected);

  std::string shot = WorkingDirectory() + "/preview-christmas.png";
  unlink(shot.c_str());
  RunResult screenshot = Chromium(dir, {"--hide-scrollbars", "--window-size=1180,560", "--screenshot=" + shot,
                                        "file://" + dir / "page/index.html"});
  ASSERT_EQ(screenshot.exit_code, 0) << screenshot.err;
  std::vector<uint8_t> bytes = ReadBytes(shot);
  DecodedPng png = DecodePng(bytes.data(), bytes.size());
  ASSERT_EQ(png.width, 1180u);
  bool rip_tile_shown = false;  // the tiles' blue, which the page itself does not use
  for (unsigned y = 0; y < png.height && !rip_tile_shown; ++y) {
    for (unsigned x = 0; x < png.width && !rip_tile_shown; ++x) rip_tile_shown = png.Pixel(x, y) == 0x0000AAu;
  }
  EXPECT_TRUE(rip_tile_shown);
}

// Added to a copy of the calendar page only: once everything has loaded, the month grids
// shown and, for each picture, its drawn size, its own size and the height of its frame.
constexpr const char* kLayoutReport =
    "<script>window.addEventListener('load', function () {"
    " var r = []; var months = 0;"
    " for (const t of document.querySelectorAll('table.month'))"
    "   if (t.offsetHeight > 0 && t.querySelectorAll('td').length >= 28) ++months;"
    " r.push('months ' + months);"
    " for (const i of document.images) { var b = i.getBoundingClientRect();"
    "   r.push(Math.round(b.width) + 'x' + Math.round(b.height) + ' of ' + i.naturalWidth + 'x' + i.naturalHeight +"
    "     ' in ' + i.closest('div.frame').clientHeight + ' ' + i.getAttribute('alt')); }"
    " var p = document.createElement('pre'); p.id = 'report'; p.textContent = r.join('\\n');"
    " document.body.appendChild(p); });</script>";

// The calendar page in Chromium: twelve month grids, every picture at its own size, a tall
// one in a frame of 400 pixels that scrolls.
TEST(PageInBrowser, CalendarPageShowsTwelveMonthsAndPicturesAtTheirOwnSize) {
  if (access(kChromium, X_OK) != 0) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  std::string tall;
  for (int i = 1; i <= 60; ++i) tall += "Christmas line " + std::to_string(i) + "\r\n";
  WriteText(dir / "SCREENS/XMAS.SCR", tall);
  RunResult calendar = RunCtl({"calendar", "2027", "--html", dir / "page"}, dir.path());
  ASSERT_EQ(calendar.exit_code, 0) << calendar.err;

  std::string html = ReadText(dir / "page/index.html");
  html.insert(html.find("</body>"), kLayoutReport);
  WriteText(dir / "page/check.html", html);
  RunResult dom = Chromium(dir, {"--virtual-time-budget=10000", "--window-size=1400,900", "--dump-dom",
                                 "file://" + dir / "page/check.html"});
  ASSERT_EQ(dom.exit_code, 0) << dom.err;
  size_t start = dom.out.find("<pre id=\"report\">");
  ASSERT_NE(start, std::string::npos) << dom.out;
  start += std::string("<pre id=\"report\">").size();
  std::istringstream report(dom.out.substr(start, dom.out.find("</pre>", start) - start));
  std::string line;
  ASSERT_TRUE(std::getline(report, line));
  EXPECT_EQ(line, "months 12") << report.str();
  int pictures = 0;
  bool tall_seen = false;
  while (std::getline(report, line)) {
    unsigned width = 0, height = 0, natural_width = 0, natural_height = 0, frame = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%ux%u of %ux%u in %u", &width, &height, &natural_width, &natural_height, &frame), 5)
        << line;
    ++pictures;
    EXPECT_EQ(width, 720u) << line;
    if (natural_width != 720) continue;  // a tile
    EXPECT_EQ(height, natural_height) << "drawn at its own size: " << line;
    EXPECT_EQ(frame, std::min(natural_height, 400u)) << line;
    if (line.find("ANSI XMAS.SCR") != std::string::npos) {
      tall_seen = true;
      EXPECT_GT(natural_height, 400u) << line;
    }
  }
  EXPECT_EQ(pictures, 2 * 3);
  EXPECT_TRUE(tall_seen) << report.str();
}

}  // namespace
}  // namespace dorvex::testing
