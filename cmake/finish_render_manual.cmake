# Finishes velkor-render's manual page as help2man wrote it (PAGE): its footer gives the release's
# date (DATE, yyyy-mm-dd) as every other page does, and no word is hyphenated, so that options,
# file names and examples can be copied as they stand. Rewrites nothing else.
file(READ "${PAGE}" text)
string(REGEX MATCH "\n\\.TH [^\n]*\n" header "${text}")
if(NOT header)
  message(FATAL_ERROR "${PAGE}: no .TH line")
endif()
string(REGEX REPLACE "^(\n\\.TH [^ ]+ \"[^\"]*\" )\"[^\"]*\"" "\\1\"${DATE}\"" dated "${header}")
if(dated STREQUAL header)
  message(FATAL_ERROR "${PAGE}: its .TH line has no date to replace")
endif()
string(REPLACE "${header}" "${dated}.nh\n" text "${text}")
file(WRITE "${PAGE}" "${text}")
