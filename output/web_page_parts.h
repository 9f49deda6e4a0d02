// The web page's template, style sheet and script: kept as readable files in output/web_page/
// and built into the program as text (web_page/embed.cmake writes their definitions).
#pragma once

#include <string_view>

namespace lexi::web {

// page.html, with {{name}} where the page puts each of title, credits, policy, style, data and
// script.
extern const std::string_view PageTemplate;
extern const std::string_view StyleSheet; // solver.css
extern const std::string_view Script;     // solver.js
// The SHA-256 digests of StyleSheet and Script in hex, for the page's security policy, which
// runs only the script and applies only the style sheet that the program wrote.
extern const std::string_view StyleSheetSha256;
extern const std::string_view ScriptSha256;

} // namespace lexi::web
