// A recursive descent over the bytes; the depth bound keeps a hostile file from using up the stack.
#include "support/json_value.h"

#include <charconv>
#include <string>
#include <unordered_set>

#include "support/text.h"

namespace lexi {

namespace {

class TParser {
public:
  TParser(std::string_view text, const std::atomic<bool>* stop, const TJsonItems* items)
      : Text(text), Stop(stop), Handed(items) {}

  std::optional<TJsonValue> Document(std::string& error) {
    TJsonValue value;
    if (Value(value, 0)) {
      Space();
      if (At == Text.size()) return value;
      Fail("text after the value");
    }
    error = Interrupted ? Why : Why + " at byte " + CardStr(static_cast<std::uint32_t>(At));
    return std::nullopt;
  }

private:
  bool Fail(const char* why) {
    if (Why.empty()) Why = why;
    return false;
  }

  void Space() {
    while (At < Text.size() &&
           (Text[At] == ' ' || Text[At] == '\t' || Text[At] == '\n' || Text[At] == '\r'))
      ++At;
  }

  bool Literal(std::string_view word) {
    if (Text.substr(At, word.size()) != word) return Fail("not JSON");
    At += word.size();
    return true;
  }

  // handed: v is the list whose values go to Handed->Take.
  bool Value(TJsonValue& v, int depth, bool handed = false) {
    // A file of tens of megabytes takes a while: a stop is looked at every few thousand values.
    if (Stop && ++Values % 4096 == 0 && Stop->load()) {
      Interrupted = true;
      return Fail("interrupted");
    }
    Space();
    if (At >= Text.size()) return Fail("the text ends before its value");
    switch (Text[At]) {
    case '{':
      return Object(v, depth + 1);
    case '[':
      return Array(v, depth + 1, handed);
    case '"':
      v.Kind = TJsonValue::TKind::String;
      return String(v.Text);
    case 't':
      v.Kind = TJsonValue::TKind::Bool;
      v.Bool = true;
      return Literal("true");
    case 'f':
      v.Kind = TJsonValue::TKind::Bool;
      return Literal("false");
    case 'n':
      return Literal("null");
    default:
      v.Kind = TJsonValue::TKind::Number;
      return Number(v.Text);
    }
  }

  bool Digits() {
    const std::size_t start = At;
    while (At < Text.size() && Text[At] >= '0' && Text[At] <= '9')
      ++At;
    return At > start;
  }

  bool Number(std::string& out) {
    const std::size_t start = At;
    if (At < Text.size() && Text[At] == '-') ++At;
    if (At < Text.size() && Text[At] == '0') {
      ++At;
    } else if (!Digits()) {
      return Fail("not JSON");
    }
    if (At < Text.size() && Text[At] == '.') {
      ++At;
      if (!Digits()) return Fail("a number without digits after its point");
    }
    if (At < Text.size() && (Text[At] == 'e' || Text[At] == 'E')) {
      ++At;
      if (At < Text.size() && (Text[At] == '+' || Text[At] == '-')) ++At;
      if (!Digits()) return Fail("a number without digits in its exponent");
    }
    out.assign(Text.substr(start, At - start));
    return true;
  }

  bool Hex4(std::uint32_t& code) {
    if (At + 4 > Text.size()) return Fail("a cut \\u escape");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Text[At++];
      code <<= 4;
      if (c >= '0' && c <= '9')
        code |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        code |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        code |= static_cast<std::uint32_t>(c - 'A' + 10);
      else
        return Fail("a bad \\u escape");
    }
    return true;
  }

  static void Append(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  // The length of the UTF-8 sequence at At, 0 when it is not one (overlong, a surrogate, cut).
  std::size_t Utf8Length() const {
    const auto byte = [&](std::size_t i) {
      return i < Text.size() ? static_cast<unsigned char>(Text[i]) : 0u;
    };
    const unsigned b0 = byte(At);
    const auto cont = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF) return cont(At + 1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
      const unsigned b1 = byte(At + 1);
      if (!cont(At + 1) || !cont(At + 2)) return 0;
      if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 >= 0xA0)) return 0;
      return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
      const unsigned b1 = byte(At + 1);
      if (!cont(At + 1) || !cont(At + 2) || !cont(At + 3)) return 0;
      if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 >= 0x90)) return 0;
      return 4;
    }
    return 0;
  }

  bool String(std::string& out) {
    ++At; // the opening quote
    for (;;) {
      if (At >= Text.size()) return Fail("a string without its closing quote");
      const unsigned char c = static_cast<unsigned char>(Text[At]);
      if (c == '"') {
        ++At;
        return true;
      }
      if (c < 0x20) return Fail("a control character in a string");
      if (c >= 0x80) {
        const std::size_t n = Utf8Length();
        if (n == 0) return Fail("a string that is not UTF-8");
        out.append(Text.substr(At, n));
        At += n;
        continue;
      }
      ++At;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (At >= Text.size()) return Fail("a string without its closing quote");
      const char e = Text[At++];
      switch (e) {
      case '"':
      case '\\':
      case '/':
        out += e;
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a lone surrogate in a string");
        if (code >= 0xD800 && code <= 0xDBFF) {
          std::uint32_t low = 0;
          if (Text.substr(At, 2) != "\\u") return Fail("a lone surrogate in a string");
          At += 2;
          if (!Hex4(low)) return false;
          if (low < 0xDC00 || low > 0xDFFF) return Fail("a lone surrogate in a string");
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        Append(out, code);
        break;
      }
      default:
        return Fail("a bad escape in a string");
      }
    }
  }

  bool Array(TJsonValue& v, int depth, bool handed) {
    if (depth > MaxJsonDepth) return Fail("values nested too deep");
    v.Kind = TJsonValue::TKind::Array;
    ++At;
    Space();
    if (At < Text.size() && Text[At] == ']') {
      ++At;
      return true;
    }
    for (;;) {
      if (handed) {
        TJsonValue item;
        if (!Value(item, depth)) return false;
        Handed->Take(item);
      } else {
        v.Items.emplace_back();
        if (!Value(v.Items.back(), depth)) return false;
      }
      Space();
      if (At < Text.size() && Text[At] == ',') {
        ++At;
        continue;
      }
      if (At < Text.size() && Text[At] == ']') {
        ++At;
        return true;
      }
      return Fail("an array without its closing bracket");
    }
  }

  bool Object(TJsonValue& v, int depth) {
    if (depth > MaxJsonDepth) return Fail("values nested too deep");
    v.Kind = TJsonValue::TKind::Object;
    ++At;
    Space();
    if (At < Text.size() && Text[At] == '}') {
      ++At;
      return true;
    }
    // The keys so far, hashed, so that an object of many keys is read in linear time.
    std::unordered_set<std::string> keys;
    for (;;) {
      Space();
      if (At >= Text.size() || Text[At] != '"') return Fail("an object's key is not a string");
      std::string key;
      if (!String(key)) return false;
      if (!keys.insert(key).second) return Fail("a key twice in one object");
      // The root object is read at depth 1.
      const bool handed = Handed && depth == 1 && key == Handed->Key;
      Space();
      if (At >= Text.size() || Text[At] != ':') return Fail("a key without a colon after it");
      ++At;
      v.Members.push_back(TJsonMember{std::move(key), {}});
      if (!Value(v.Members.back().Value, depth, handed)) return false;
      Space();
      if (At < Text.size() && Text[At] == ',') {
        ++At;
        continue;
      }
      if (At < Text.size() && Text[At] == '}') {
        ++At;
        return true;
      }
      return Fail("an object without its closing brace");
    }
  }

  std::string_view Text;
  const std::atomic<bool>* Stop;
  const TJsonItems* Handed;
  std::size_t At = 0;
  std::uint64_t Values = 0;
  bool Interrupted = false;
  std::string Why;
};

} // namespace

const TJsonValue* TJsonValue::Find(std::string_view key) const {
  for (const auto& [name, value] : Members)
    if (name == key) return &value;
  return nullptr;
}

std::optional<std::int64_t> TJsonValue::Integer(std::int64_t low, std::int64_t high) const {
  if (Kind != TKind::Number) return std::nullopt;
  std::int64_t n = 0;
  const char* end = Text.data() + Text.size();
  const auto [stop, ec] = std::from_chars(Text.data(), end, n);
  if (ec != std::errc() || stop != end || n < low || n > high) return std::nullopt;
  return n;
}

std::optional<TJsonValue> ParseJson(std::string_view text, std::string& error,
                                    const std::atomic<bool>* stop, const TJsonItems* items) {
  return TParser(text, stop, items).Document(error);
}

} // namespace lexi
