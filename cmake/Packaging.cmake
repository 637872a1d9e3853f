# The Debian package: `cpack -G DEB` in the build folder makes quorvid-rorizu_<version>_<arch>.deb
# holding what `cmake --install` lays out under /usr. Its dependencies on the Qt 6, pugixml and
# OpenSSL runtime packages (and the C++ runtime) are found from the libraries the program links.
set(CPACK_PACKAGE_NAME quorvid-rorizu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarnwick Systems, Inc.")
set(CPACK_PACKAGE_CONTACT "${QV_MAKER} <${QV_MAKER_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pump selection for pressurized distribution systems")
# The long description, one paragraph; each line stays within the 80 columns of the control file.
set(CPACK_PACKAGE_DESCRIPTION "From one project's pipe network (sand filters, pressurized drainfields)
Quorvid Zidodu computes every flow, head loss and the total dynamic head,
draws the system curve over the pump curves, sizes the pump tank package
and prints its reports.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QV_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The reports are laid out for these fonts' metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core")

# Installing (and so packaging) takes the program as it was built and never starts a build of
# everything first: cpack in a built tree then costs seconds, not a pass over every target.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

include(CPack)
