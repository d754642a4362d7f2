# Installs the build tree into a scratch prefix and checks the desktop integration: the desktop
# entry starts the viewer in the folder that holds image.dat, the hicolor icons are PNGs of their
# size, the manual pages, metainfo, licence and changelog are there, and every program and data
# file that the build made is installed. (tests/packaging checks their contents in the package.)
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P install_check.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var BUILD_DIR PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "install_check: ${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(desktop "${PREFIX}/share/applications/org.example.velkor.desktop")
if(NOT EXISTS "${desktop}")
  message(FATAL_ERROR "no desktop entry at ${desktop}")
endif()
file(STRINGS "${desktop}" lines ENCODING UTF-8)
foreach(expected "[Desktop Entry]" "Type=Application" "Name=Velkor" "Exec=velkor" "Path=${PREFIX}/share/velkor"
                 "Icon=velkor" "Terminal=false")
  if(NOT expected IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks the line '${expected}'")
  endif()
endforeach()
set(japanese_name OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^Name\\[ja\\]=.+")
    set(japanese_name ON)
  endif()
endforeach()
if(NOT japanese_name)
  message(FATAL_ERROR "the desktop entry has no Japanese name")
endif()

foreach(size 16 32)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/velkor.png")
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "no icon at ${png}")
  endif()
  file(READ "${png}" signature LIMIT 8 HEX)
  file(READ "${png}" ihdr OFFSET 16 LIMIT 8 HEX)  # width and height, big-endian
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex "${hex}")
  string(LENGTH "${hex}" n)
  if(n LESS 2)
    set(hex "0${hex}")
  endif()
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT ihdr STREQUAL "000000${hex}000000${hex}")
    message(FATAL_ERROR "${png} is not a ${size} x ${size} PNG (${signature} ${ihdr})")
  endif()
endforeach()

# The manual pages in English and Japanese, the metainfo named after the desktop entry, the licence and the changelog.
foreach(file share/man/man1/velkor.1.gz share/man/man1/velkor-render.1.gz share/man/man1/make-atlas.1.gz
             share/man/ja/man1/velkor.1.gz share/man/ja/man1/velkor-render.1.gz share/man/ja/man1/make-atlas.1.gz
             share/metainfo/org.example.velkor.metainfo.xml share/doc/velkor/copyright share/doc/velkor/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "${file} is not installed")
  endif()
endforeach()

# Whatever the build made must be installed: the programs into bin/, image.dat beside the entry's Path.
foreach(pair "bin/velkor;bin/velkor" "bin/velkor-render;bin/velkor-render" "bin/make-atlas;bin/make-atlas"
             "bin/image.dat;share/velkor/image.dat")
  list(GET pair 0 built)
  list(GET pair 1 installed)
  if(EXISTS "${BUILD_DIR}/${built}" AND NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "${built} was built but is not installed as ${installed}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
