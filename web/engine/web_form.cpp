// A form value is checked by its row's own reader, so that the page refuses what the command
// line refuses, with the same words after the field's name.
#include "web/engine/web_form.h"

#include "puzzle/char_map.h"
#include "puzzle/left_out.h"
#include "puzzle/request_fields.h"
#include "support/json_value.h"
#include "support/text.h"

namespace lexi::web {

namespace {

std::string_view TypeName(TFieldType type) {
  switch (type) {
  case TFieldType::Choice:
    return "choice";
  case TFieldType::Flag:
    return "flag";
  case TFieldType::Number:
    return "number";
  case TFieldType::Text:
    return "text";
  case TFieldType::File:
    return "file";
  case TFieldType::Other:
    return "other";
  }
  return "text";
}

std::string FieldJson(const TRequestField& field, const TPuzzleChoices& defaults) {
  std::string choices = "[";
  for (std::size_t i = 0; i < field.Choices.size(); ++i)
    choices += (i ? "," : "") + JsonString(std::string(field.Choices[i]));
  return "{\"key\":" + JsonString(std::string(field.Key)) +
         ",\"label\":" + JsonString(std::string(field.Label)) +
         ",\"type\":" + JsonString(std::string(TypeName(field.Type))) +
         ",\"valueName\":" + JsonString(std::string(field.ValueName)) + ",\"choices\":" + choices +
         "]" + ",\"value\":" + JsonString(field.Get ? field.Get(defaults) : std::string()) + "}";
}

} // namespace

std::string FormJson() {
  const TPuzzleChoices defaults;
  std::string out = "[";
  bool first = true;
  for (const TRequestField& field : RequestFields()) {
    if ((field.Uses & UseForm) == 0) continue;
    out += (first ? "" : ",") + FieldJson(field, defaults);
    first = false;
  }
  return out + "]";
}

std::vector<std::string> ReadForm(const std::string& json, TPuzzleChoices& choices) {
  std::string error;
  const std::optional<TJsonValue> form = ParseJson(json, error);
  if (!form || form->Kind != TJsonValue::TKind::Object) return {"the form's values: " + error};
  // In the table's order, as the command line takes them.
  for (const TRequestField& field : RequestFields()) {
    if ((field.Uses & UseForm) == 0 || field.Set == nullptr) continue;
    const TJsonValue* value = form->Find(field.Key);
    if (value == nullptr || value->Kind != TJsonValue::TKind::String || value->Text.empty())
      continue;
    if (field.Type == TFieldType::Flag && value->Text != "true") continue;
    if (std::string fault; !field.Set(choices, value->Text, fault))
      return {std::string(field.Label) + ": " + fault};
  }
  return RequestFaults(choices);
}

std::vector<std::string> FinishNotes(const TMakeNotes& notes, const TEngine& engine) {
  std::vector<std::string> out;
  for (const std::u32string& word : notes.Unavoidable)
    out.push_back("a word of the list holds \"" + Utf8Of(word) +
                  "\", so it can be read there; it is avoided everywhere else");
  if (notes.Avoided > 0)
    out.push_back("a word to avoid can be read where the words of the list meet; Make again, or "
                  "give another seed, for another layout");
  if (notes.MessageLeft > 0)
    out.push_back("the message needs " + IntStr(notes.MessageNeeded) +
                  " free cells and the puzzle leaves " +
                  IntStr(notes.MessageNeeded - notes.MessageLeft) +
                  "; give a larger size or a shorter message");
  else if (notes.MessageClashes > 0)
    out.push_back("every layout found would let the message's letters spell a word of the list "
                  "again or a word to avoid; try another message, or another size");
  const std::vector<std::string> lines =
      LeftOutLines(engine.Best.LeftOut, engine.Table, engine.Best.Kind, engine.Best.ReadOnceIn);
  for (std::size_t i = 0; i < lines.size(); ++i)
    out.push_back((i == 0 ? std::string(BestBelowZeroMessage) + ": " : "  ") + lines[i]);
  return out;
}

} // namespace lexi::web
