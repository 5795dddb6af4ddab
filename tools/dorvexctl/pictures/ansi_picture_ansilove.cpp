#include "pictures/ansi_picture.h"

#include <ansilove.h>
#include <sys/mman.h>

#include "pictures/terminal_text.h"

namespace dorvex::ctl {

std::optional<AnsiPicture> DrawAnsi(std::string_view text, std::string* error) {
  TerminalText drawn = ForDrawing(text);
  // An empty text gives libansilove nothing to draw: a line feed draws one blank row.
  if (drawn.text.empty()) drawn.text = "\n";
  ansilove_ctx ctx;
  ansilove_options options;
  if (ansilove_init(&ctx, &options) != 0) {
    *error = "libansilove cannot start";
    return std::nullopt;
  }
  options.font = ANSILOVE_FONT_CP437;
  options.bits = 9;
  options.columns = 80;
  // libansilove reads the buffer only; it is the text's own memory, not a mapped file.
  ctx.buffer = reinterpret_cast<uint8_t*>(drawn.text.data());
  ctx.length = drawn.text.size();
  ctx.maplen = 0;
  std::optional<AnsiPicture> picture;
  if (ansilove_ansi(&ctx, &options) == 0 && ctx.png.buffer != nullptr && ctx.png.length > 0) {
    picture = AnsiPicture{std::vector<unsigned char>(ctx.png.buffer, ctx.png.buffer + ctx.png.length), drawn.cut};
  } else {
    const char* why = ansilove_error(&ctx);
    *error = std::string("libansilove: ") + (why != nullptr ? why : "cannot draw the screen");
  }
  // ansilove_clean unmaps the buffer unless it is marked as no mapping.
  ctx.buffer = static_cast<uint8_t*>(MAP_FAILED);
  ansilove_clean(&ctx);
  return picture;
}

std::string_view PicturesMissing() { return {}; }

}  // namespace dorvex::ctl
