// The finished puzzle as one self-contained web page to solve in a browser: the grid, its clues
// or its words to find, and the script that lets a person fill it in, with nothing fetched.
#pragma once

#include <string>
#include <string_view>

#include "output/sheet.h"

namespace lexi {

// The page (UTF-8 HTML) of the source's puzzle: a crossword numbered as crosswords are, with its
// clues, or its answers' lengths where it has none; a word search with its filled grid and the
// words it holds, each once. The page always numbers a crossword, so the source's Labels are not
// read, and the browser chooses the paper, so neither is its Paper.
std::string WebPage(const TSheetSource& source);

// The puzzle the page carries, as the JSON text of its data block: every character that could
// close the block or start markup is escaped, so no text of the user's can become markup. The
// answers (a crossword's letters, a word search's places) are not in it as text: "answers" holds
// them as JSON XORed with the bytes of "key", both in base64, against a glance at the source.
// The same puzzle always gives the same text.
std::string WebPuzzleJson(const TSheetSource& source);

// UTF-8 text (read as code page 1252 where it is not UTF-8) as a JSON string fit to stand inside
// a script element: quotes included, with <, >, &, ', controls and the two characters that end a
// line in old script engines (U+2028, U+2029) written as \u escapes.
std::string ScriptJsonString(std::string_view text);

// Text as HTML character data or an attribute value: &, <, >, " and ' written as references,
// controls as spaces.
std::string HtmlText(std::string_view text);

} // namespace lexi
