# cmake --build build --target package makes tallyfen_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyfen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Ostrel)
set(CPACK_PACKAGE_CONTACT "Ostrel <support@ostrel.com.au>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PAYG withholding payment summary annual report for the ATO")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallyfen prepares the year-end PAYG withholding payment summary annual
report that an Australian employer, or the agent acting for one, lodges
with the ATO: the lodgement file EMPDUPE.A01, its summary and PDF payment
summaries for INB, ETP and BUS payees. Payees are entered on screen,
imported from tab-delimited files or loaded from an existing EMPDUPE file,
and checked against the ATO's field rules.
.
The package holds the desktop program, the command-line companion
tallyfen-cli for bureaus, their manual pages, bash completion and a user
guide with pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.ostrel.com.au/tallyfen/)
# The libraries come from what the programs link; the desktop program also needs a platform plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
# Folders as Debian wants them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
