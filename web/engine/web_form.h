// The page's form, read from the request table, and the values it sends back, checked by the
// table's rows and the request's rules as the command line checks them.
#pragma once

#include <string>
#include <vector>

#include "formats/make_puzzle.h"
#include "puzzle/puzzle_request.h"

namespace lexi::web {

// The fields a form shows, in the table's order, as JSON: [{"key", "label", "type", "choices",
// "value"}], the value as it would be typed for the defaults.
std::string FormJson();

// Takes a JSON object of the form's values as typed ({"size": "12x12", "name_line": "true"}; an
// empty text leaves the default) into choices. The faults: a value of the wrong syntax, named by
// its label, then the request's rules that need no list; empty when there is none.
std::vector<std::string> ReadForm(const std::string& json, TPuzzleChoices& choices);

// What the finished search could not make as asked, and the words it left out, as the tool says
// them.
std::vector<std::string> FinishNotes(const TMakeNotes& notes, const TEngine& engine);

} // namespace lexi::web
