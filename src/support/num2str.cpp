/*
 * Formats a number read from raw bytes by kind into at most 20 characters; the long long overload
 * narrows its value to the kind's width and stores it so the byte reader can format it.
 */
#include "support/num2str.h"

#include <cstdio>
#include <cstring>

#include "support/text.h"

namespace dorvex {

namespace {

constexpr size_t kMax = 20;

std::string Cut(std::string text) { return text.size() > kMax ? text.substr(0, kMax) : text; }

std::string Decimal(long long v) { return std::to_string(v); }

std::string Fixed2(double v) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return LTrim(buffer);
}

}  // namespace

std::string Num2Str(uint8_t kind, const void* value) {
  const unsigned char* bytes = static_cast<const unsigned char*>(value);
  std::string text;
  switch (kind) {
    case aBoolean:
      // A Boolean byte other than 0 or 1 shows its value, e.g. 2 gives "2 Bad Boolean".
      text = bytes[0] == 0 ? "False" : bytes[0] == 1 ? "True" : Decimal(bytes[0]) + " Bad Boolean";
      break;
    case aByte:
      text = Decimal(bytes[0]);
      break;
    case aShortInt:
      text = Decimal(static_cast<signed char>(bytes[0]));
      break;
    case aInteger: {
      int16_t v;
      std::memcpy(&v, value, sizeof v);
      text = Decimal(v);
      break;
    }
    case aWord: {
      uint16_t v;
      std::memcpy(&v, value, sizeof v);
      text = Decimal(v);
      break;
    }
    case aLongInt: {
      int32_t v;
      std::memcpy(&v, value, sizeof v);
      text = Decimal(v);
      break;
    }
    case aReal:
    case aDollar: {
      double v;
      std::memcpy(&v, value, sizeof v);
      // Reals and dollars always get two decimals, e.g. 2.5 as "2.50".
      text = Cut(Fixed2(v));
      if (kind == aDollar) text = "$" + text;
      break;
    }
    default:
      // Cut at 20 characters this becomes "Invalid DataType for".
      text = "Invalid DataType for Num2Str.";
      break;
  }
  text = Cut(text);
  // Only an integer zero gives "0"; a real zero has a point ("0.00") and stays.
  if (!text.empty() && text[0] == '0' && text.find('.') == std::string::npos) return std::string();
  return text;
}

std::string Num2Str(uint8_t kind, long long value) {
  switch (kind) {
    case aBoolean:
    case aByte:
    case aShortInt: {
      // Read back as signed for aShortInt: -5 is stored as 251 and shown as -5.
      uint8_t b = static_cast<uint8_t>(value);
      return Num2Str(kind, static_cast<const void*>(&b));
    }
    case aInteger: {
      // Truncated to 16 bits: 70000 becomes 4464.
      int16_t v = static_cast<int16_t>(value);
      return Num2Str(kind, static_cast<const void*>(&v));
    }
    case aWord: {
      uint16_t v = static_cast<uint16_t>(value);
      return Num2Str(kind, static_cast<const void*>(&v));
    }
    case aLongInt: {
      int32_t v = static_cast<int32_t>(value);
      return Num2Str(kind, static_cast<const void*>(&v));
    }
    case aReal:
    case aDollar: {
      double v = static_cast<double>(value);
      return Num2Str(kind, static_cast<const void*>(&v));
    }
    default:
      // aChar, aString and unknown kinds end in the invalid text.
      return Num2Str(kind, static_cast<const void*>(&value));
  }
}

}  // namespace dorvex
