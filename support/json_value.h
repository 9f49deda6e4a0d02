// A small, strict JSON reader for the program's own files: whatever the bytes, it returns a value
// or a message that says where the text stops being JSON, within bounds of depth and size.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexi {

struct TJsonMember;

struct TJsonValue {
  enum class TKind { Null, Bool, Number, String, Array, Object };
  TKind Kind = TKind::Null;
  bool Bool = false;
  std::string Text; // a string's UTF-8, or a number as written
  std::vector<TJsonValue> Items;
  std::vector<TJsonMember> Members; // in the file's order, keys unique

  // The member named key of an object; nullptr when there is none, or this is no object.
  const TJsonValue* Find(std::string_view key) const;
  // A number written as a whole number from low to high; nothing for anything else.
  std::optional<std::int64_t> Integer(std::int64_t low, std::int64_t high) const;
};

struct TJsonMember {
  std::string Key;
  TJsonValue Value;
};

inline constexpr int MaxJsonDepth = 32;

// Reads text as one JSON value (RFC 8259: UTF-8, no comments, nothing but white space after it).
// A key that appears twice in an object, arrays or objects nested deeper than MaxJsonDepth, and a
// string that is not UTF-8 or holds a lone surrogate are refused. On failure returns nothing and
// sets error to a message with the byte offset where reading stopped; "interrupted" when stop is
// set while it reads.
//
// With items, the list that the root object holds under items->Key is not kept in the tree: each
// of its values is handed to items->Take as soon as it is read, and let go of after, so that a
// file of thousands of large values is held one value at a time. The member stays in the tree,
// an empty array. Take sees the values of a text that may still turn out not to be JSON further
// on, which the result then says.
struct TJsonItems {
  std::string_view Key;
  std::function<void(TJsonValue& item)> Take;
};
std::optional<TJsonValue> ParseJson(std::string_view text, std::string& error,
                                    const std::atomic<bool>* stop = nullptr,
                                    const TJsonItems* items = nullptr);

} // namespace lexi
