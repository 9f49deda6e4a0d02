# Writes the web page's template, style sheet and script into a C++ source as raw string
# literals, with the SHA-256 digest of the two the page runs, for its security policy.
# cmake -DSOURCE_DIR=<output/web_page> -DOUTPUT=<file.cpp> -P embed.cmake
set(delimiter "lexigrid")
set(text "// Written by output/web_page/embed.cmake from the files in output/web_page/.\n")
string(APPEND text "#include \"output/web_page_parts.h\"\n\nnamespace lexi::web {\n\n")

function(embed name file)
  file(READ "${SOURCE_DIR}/${file}" content)
  string(FIND "${content}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds )${delimiter}\", which would end its string early")
  endif()
  file(SHA256 "${SOURCE_DIR}/${file}" digest)
  set(text "${text}const std::string_view ${name} = R\"${delimiter}(${content})${delimiter}\";\n"
      PARENT_SCOPE)
  set(digest_${name} "${digest}" PARENT_SCOPE)
endfunction()

embed(PageTemplate page.html)
embed(StyleSheet solver.css)
embed(Script solver.js)
string(APPEND text "const std::string_view StyleSheetSha256 = \"${digest_StyleSheet}\";\n")
string(APPEND text "const std::string_view ScriptSha256 = \"${digest_Script}\";\n")
string(APPEND text "\n} // namespace lexi::web\n")

# Rewritten only when its text changes, so that a file saved unchanged compiles nothing.
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
