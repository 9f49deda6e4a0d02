# Puts the page together: its template with the style sheet, the scripts and the engine's module
# (its WebAssembly inlined) written into it, so that the one file loads nothing else.
file(READ ${PAGE_DIR}/lexigrid.html page)
file(READ ${PAGE_DIR}/page.css css)
file(READ ${PAGE_DIR}/page.js script)
file(READ ${PAGE_DIR}/worker.js worker)
file(READ ${ENGINE} engine)
# Inside a script element, "</script" would end it early.
foreach(part script worker engine)
  string(REPLACE "</script" "<\\/script" ${part} "${${part}}")
endforeach()
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@CSS@" "${css}" page "${page}")
string(REPLACE "@WORKER_JS@" "${worker}" page "${page}")
string(REPLACE "@ENGINE_JS@" "${engine}" page "${page}")
string(REPLACE "@PAGE_JS@" "${script}" page "${page}")
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
