# The Debian package that scripts/package builds with CPack: what `cmake --install` puts in
# place, under /usr. Its dependencies are the libraries the programs link, found by
# dpkg-shlibdeps; the platform and JPEG plugins of Qt come with libqt6gui6. Debian's
# triggers refresh the menu, the document types and the icon caches when it is installed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvantinumerix)
set(CPACK_PACKAGE_VENDOR "The Quorvantinumerix developers")
set(CPACK_PACKAGE_CONTACT "The Quorvantinumerix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator of Soviet Elektronika calculators")
set(CPACK_PACKAGE_DESCRIPTION "Quorvantinumerix shows a Soviet Elektronika calculator on the desktop: the
programmable B3-34, MK-61, MK-52, MK-54, MK-56 and B3-21 and the B3-18A,
B3-37, B3-19M, MK-33, S-333 and MK-60. Its programs are keyed in, edited,
debugged and run at the calculator's true speed or faster. The command-line
runner qv drives the same machines without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs, shared-mime-info, desktop-file-utils")
include(CPack)
