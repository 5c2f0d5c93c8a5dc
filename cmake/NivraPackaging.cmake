# The Debian package that scripts/package makes with `cpack -G DEB`: what `cmake --install`
# puts under /usr, with its library dependencies found by dpkg-shlibdeps.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nivra)
# Debian wants the package's changelog compressed, as the manual page.
find_program(NIVRA_GZIP gzip REQUIRED)
set(nivra_changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.Debian)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${nivra_changelog} COPYONLY)
add_custom_command(OUTPUT ${nivra_changelog}.gz COMMAND ${NIVRA_GZIP} -9 -n -k -f ${nivra_changelog}
                   DEPENDS ${nivra_changelog} VERBATIM)
add_custom_target(nivra_changelog ALL DEPENDS ${nivra_changelog}.gz)
install(FILES ${nivra_changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nivra)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME nivra)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nivra)
set(CPACK_PACKAGE_VENDOR "The Nivra developers")
set(CPACK_PACKAGE_CONTACT "Nivra <support@nivra.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calm, keyboard-first to-do list")
set(CPACK_PACKAGE_DESCRIPTION
    "Nivra is a personal to-do list for the Linux desktop. Tasks nest to any
depth and live in three lists: Organize, Do and Done, every date measured
against your own day. It has snoozing, habits, a focus timer, reminders
and a command line, nivra, on the same tasks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://nivra.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the window's platform plugins;
# and, recommended since Nivra runs without them, the SVG plugin that draws the icon,
# the keyring's library (qtkeychain opens libsecret for the sync password) and Qt's
# own translations of its dialogs' buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, libsecret-1-0, qt6-translations-l10n")
include(CPack)
