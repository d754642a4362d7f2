# Installation and the Debian package. `cmake --install` puts the programs into bin/, the default
# image.dat into share/velkor/ (the viewer's working folder), the desktop entry and the hicolor
# icons into their usual places (manual pages, metainfo, copyright and changelog are installed by
# docs/man and packaging); `cpack -G DEB` packs the same tree. Targets defined elsewhere are
# installed only when they exist, so this file works while parts of the program are missing.

foreach(program velkor velkor-render make-atlas)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The viewer reads image.dat from its working directory; the desktop entry starts it in
# VELKOR_DATA_SUBDIR, where velkor-render finds it from its own folder.
# Painted at build time by make-atlas; the target that does it is default_atlas (velkor_atlas was
# its planned name).
if(TARGET default_atlas OR TARGET velkor_atlas)
  install(FILES ${PROJECT_BINARY_DIR}/bin/image.dat DESTINATION ${VELKOR_DATA_SUBDIR})
endif()

# The desktop entry is written at install time, because only then is the prefix known
# (`cmake --install --prefix`, or /usr when CPack stages the package).
install(CODE "
  set(VELKOR_INSTALL_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${VELKOR_DATA_SUBDIR}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/velkor.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/install/${VELKOR_APP_ID}.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${PROJECT_BINARY_DIR}/install/${VELKOR_APP_ID}.desktop\")
")

# The desktop icons, written at build time by app/res: the icon resource at 16 and 32 pixels, its
# design at the larger sizes and as SVG.
if(TARGET velkor_icons)
  foreach(size ${VELKOR_ICON_SIZES})
    install(FILES ${VELKOR_ICON_DIR}/${size}x${size}/velkor.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${VELKOR_ICON_DIR}/scalable/velkor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME velkor)
set(CPACK_PACKAGE_VENDOR "The Velkor authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Animated 3-D model of a twin-rotor rotary engine")
# Lines of the extended description stay within 80 columns (dpkg indents them by one).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Velkor shows a twin-rotor rotary engine turning in a window with a Japanese\n"
  "user interface. The speed can be set in fixed steps or by throttle blips, the\n"
  "camera orbits the engine, the housings and manifolds turn translucent, and a\n"
  "stroke display fills the working chambers with gas. velkor-render draws the\n"
  "same pictures into PNG files without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELKOR_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Shared libraries are found by dpkg-shlibdeps (from dpkg-dev). What is loaded at run time without
# being linked is named here: Qt's window-system plugins, Qt's own Japanese texts (its dialogs'
# buttons), the dialog font, Mesa's software GL. Qt's Wayland plugin is recommended: without it the
# viewer runs through XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
