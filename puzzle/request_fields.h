// The table of what a puzzle can be asked, one row per field: its key in the JSON, the kept state
// and a form, its command-line option, its help and its label, and how its value is read and
// written as text and as JSON. The command line's parser and help, the JSON's "request", the
// window's kept state, the manual page's check and any form read this table, so that a new choice
// is one more row. A row checks only the syntax of a value; its rules are RequestFaults'.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/puzzle_request.h"
#include "support/json_value.h"

namespace lexi {

// What a field's value looks like as typed.
enum class TFieldType {
  Choice, // one of Choices
  Flag,   // an option without a value; in JSON a boolean
  Number, // a whole number
  Text,   // any UTF-8 text
  File,   // a file's name
  Other,  // a syntax of its own (a size, a list of directions), named by ValueName
};

// Where a field appears. A field that the JSON writes only when it is set keeps the JSON of an
// older request byte for byte.
enum TFieldUse : unsigned {
  UseOption = 1,    // the command line
  UseJson = 2,      // the JSON's "request", always
  UseJsonIfSet = 4, // the JSON's "request", when it differs from the default
  UseState = 8,     // the window's kept state
  UseForm = 16,     // a form built from the table
};

struct TRequestField {
  std::string_view Key;       // in the JSON, the kept state and a form: one spelling everywhere
  std::string_view Option;    // the command line's, such as "--kind"; empty: none
  std::string_view ValueName; // for the help: "WxH", "TEXT"; empty for a choice or a flag
  std::string_view Help;      // the command line's help; {pages} names the formats that make pages
  std::string_view Label;     // a form's label
  TFieldType Type = TFieldType::Text;
  std::vector<std::string_view> Choices; // a choice's values, as typed
  unsigned Uses = 0;
  // The value as the command line would give it ("12x12", "" for none or the default); a flag
  // gives "true" or "".
  std::string (*Get)(const TPuzzleChoices&) = nullptr;
  // Takes a value as typed (a flag: "true"); false, with error set to why, when its syntax is not
  // the field's.
  bool (*Set)(TPuzzleChoices&, const std::string& text, std::string& error) = nullptr;
  // The value as JSON, and taken back from JSON; false when the JSON is not of the field's kind.
  std::string (*ToJson)(const TPuzzleChoices&) = nullptr;
  bool (*FromJson)(TPuzzleChoices&, const TJsonValue&) = nullptr;
};

std::span<const TRequestField> RequestFields();

// The row whose key, or whose option, is name; nullptr when there is none.
const TRequestField* FindRequestField(std::string_view key);
// A search by the name its field gives it ("classic", "compact"), and back; none for a name this
// version does not know.
std::optional<TSearchKind> SearchNamed(std::string_view name);
std::string_view SearchKindName(TSearchKind search);
const TRequestField* FindRequestOption(std::string_view option);

// Whether the field's value differs from its default.
bool FieldIsSet(const TRequestField& field, const TPuzzleChoices& choices);

// The fields of a use as one JSON object, in the table's order: with UseJson the request the JSON
// output gives (and those UseJsonIfSet that are set), with UseState what the window keeps.
std::string ChoicesJson(const TPuzzleChoices& choices, TFieldUse use);

// Takes back what ChoicesJson wrote for a use; a member missing, of another kind or unknown (a
// later version's) leaves the field as it was.
void ReadChoicesJson(const TJsonValue& object, TFieldUse use, TPuzzleChoices& choices);

} // namespace lexi
