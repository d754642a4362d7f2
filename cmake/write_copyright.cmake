# Writes the package's machine-readable copyright file from LICENSE, so the licence has one home:
# the holder comes from LICENSE's copyright line, the text from its "Permission" paragraph on.
# Run as: cmake -DLICENSE=<LICENSE> -DTEMPLATE=<copyright.in> -DCONTACT=<name <address>> -DOUT=<file> -P write_copyright.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${LICENSE}" licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n")
  message(FATAL_ERROR "${LICENSE}: no copyright line")
endif()
set(VELKOR_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission is hereby granted" start)
if(start LESS 0)
  message(FATAL_ERROR "${LICENSE}: no permission notice")
endif()
string(SUBSTRING "${licence}" ${start} -1 text)
string(STRIP "${text}" text)
# In a copyright file a licence's text is indented by one space, and an empty line is " .".
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
set(VELKOR_LICENSE_TEXT " ${text}")
set(VELKOR_CONTACT "${CONTACT}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
