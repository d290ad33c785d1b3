# The Debian package: `cmake --build BUILD --target package` (or cpack in the
# build folder) writes zintor_VERSION_ARCH.deb. Its dependencies are read by
# dpkg-shlibdeps from the shared libraries the programs actually link.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zintor")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Zintor developers")
set(CPACK_PACKAGE_CONTACT "The Zintor developers <zintor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings of a gaming mouse, its receivers and lighting, from the tray")
set(CPACK_PACKAGE_DESCRIPTION
    "Zintor finds its devices among the HID interfaces (hidraw) and shows one page per device: DPI stages, buttons, lighting, report rate, power and profiles. zintorctl offers the same settings on the command line. A udev rule gives the user at the seat access to the supported devices.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZINTOR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time rather than linked: the SVG icons of the tray.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The filter-chain module puts the headset's equaliser into PipeWire.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev, libpipewire-0.3-modules")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/dist/debian/postinst;${PROJECT_SOURCE_DIR}/dist/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
