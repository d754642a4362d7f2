# What a release is called and when it was made: the version is the project's, the date and the
# maintainer come from the newest entry of packaging/changelog (which must be for this version).
# Sets VELKOR_APP_ID (desktop entry, AppStream id, the window's application id), VELKOR_HOMEPAGE
# (the project's web address, with its closing slash), VELKOR_CONTACT,
# VELKOR_RELEASE_DATE (yyyy-mm-dd) and VELKOR_RELEASE_EPOCH (for reproducible manual pages).
set(VELKOR_APP_ID org.example.velkor)
set(VELKOR_HOMEPAGE https://velkor.example.org/)
set(VELKOR_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELKOR_CHANGELOG})

find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)  # dpkg-dev
foreach(field Version Maintainer Timestamp)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${VELKOR_CHANGELOG} -S ${field}
                  OUTPUT_VARIABLE changelog_${field} OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR changelog_${field} STREQUAL "")
    message(FATAL_ERROR "${VELKOR_CHANGELOG}: no ${field} in the newest entry")
  endif()
endforeach()
if(NOT changelog_Version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${VELKOR_CHANGELOG}: the newest entry is for ${changelog_Version}, the project is "
                      "${PROJECT_VERSION}: add an entry for this version")
endif()
set(VELKOR_CONTACT "${changelog_Maintainer}")
set(VELKOR_RELEASE_EPOCH ${changelog_Timestamp})
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${VELKOR_RELEASE_EPOCH})
string(TIMESTAMP VELKOR_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
