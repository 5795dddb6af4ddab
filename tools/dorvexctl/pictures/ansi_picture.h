#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvex::ctl {

/// The width of every picture: 80 columns of the 9-dot VGA text font (code page 437).
constexpr int kPictureWidth = 720;
/// The height of one text row.
constexpr int kPictureRowHeight = 16;

/// A drawn screen: a PNG image.
struct AnsiPicture {
  std::vector<unsigned char> png;
  bool cut = false;  // rows beyond kPictureRowsMax are not drawn
};

/// Draws ANSI or plain text as a caller's 80-column terminal shows it (ANSI colours, the
/// code page 437 font, 9 dots wide), with libansilove. Empty when libansilove fails; `*error`
/// then says why.
std::optional<AnsiPicture> DrawAnsi(std::string_view text, std::string* error);

/// Why this build draws no pictures at all; empty when it draws them.
std::string_view PicturesMissing();

}  // namespace dorvex::ctl
