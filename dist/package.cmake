# The Debian package: `cpack -G DEB` in a build folder (`make package` from the top folder builds
# the release and runs it). It holds what `cmake --install` installs, under /usr.

set(CPACK_PACKAGE_NAME norvane)
set(CPACK_PACKAGE_VENDOR "The Norvane developers")
set(NORVANE_PACKAGE_CONTACT "The Norvane developers <${PROJECT_HOMEPAGE_URL}/issues>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${NORVANE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian's long description, one line per line of the control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Norvane converts coordinates between decimal degrees, degrees and minutes,"
  "degrees minutes and seconds and UTM, measures distances and azimuths"
  "(Vincenty on WGS 84, great circle, rhumb line), projects waypoints, moves"
  "positions between 124 geodetic datums, and turns geocache waypoint codes"
  "into numbers and back. The window program norvane has one page per tool;"
  "norvane-cli gives the same answers for scripts and batches.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # norvane_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window system plugins at run time, out of sight of dpkg-shlibdeps; PROJ reads its
# database (proj.db) and its grids from proj-data, which libproj only recommends.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, proj-data")
# Qt's own words in a translated window (the edit boxes' menus, the file dialog); without them
# those stay English and the rest of the window is translated still.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_RPM_PACKAGE_LICENSE "${NORVANE_LICENSE}")  # SPDX, for whoever builds an RPM

include(CPack)
