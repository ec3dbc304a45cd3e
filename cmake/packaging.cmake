# The Debian package (bash scripts/package.sh): the app in /usr/bin/orvane, its desktop entry,
# its icon in the hicolor theme (drawn by tools/assetgen), its AppStream metainfo and the
# Debian documentation files. CPack's DEB generator makes it from this install.
include(GNUInstallDirs)

set(ORVANE_APP_ID app.orvane.Orvane)
set(ORVANE_HOMEPAGE "https://orvane.app" CACHE STRING "The app's home page, in the package and its metainfo")
# The metainfo names its screenshots by address: docs/screenshots as published with the home page.
set(ORVANE_SCREENSHOTS "${ORVANE_HOMEPAGE}/docs/screenshots" CACHE STRING
    "Where the pictures of docs/screenshots are published")
set(ORVANE_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS orvane_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A system package finds its libraries where the system keeps them: no run path of its own.
set_target_properties(orvane_app PROPERTIES INSTALL_RPATH "")
install(FILES ${ORVANE_PACKAGING}/${ORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${ORVANE_PACKAGING}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The release date is the changelog's latest entry, so the package is the same from build to build.
file(STRINGS ${ORVANE_PACKAGING}/changelog _orvane_trailer REGEX "^ -- .*  ")
list(GET _orvane_trailer 0 _orvane_trailer)
string(REGEX REPLACE ".*  [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) .*" "\\3-\\2-\\1" _orvane_date "${_orvane_trailer}")
set(_orvane_month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
string(REGEX MATCH "-([A-Za-z]+)-" _orvane_month "${_orvane_date}")
list(FIND _orvane_month_names "${CMAKE_MATCH_1}" _orvane_month_index)
math(EXPR _orvane_month_index "${_orvane_month_index} + 1")
if(_orvane_month_index LESS 10)
    set(_orvane_month_index "0${_orvane_month_index}")
endif()
string(REGEX REPLACE "-[A-Za-z]+-" "-${_orvane_month_index}-" _orvane_date "${_orvane_date}")
string(REGEX REPLACE "-([0-9])$" "-0\\1" ORVANE_RELEASE_DATE "${_orvane_date}")
configure_file(${ORVANE_PACKAGING}/${ORVANE_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian's documentation of a package: its copyright and its changelog, compressed for good
# (gzip -n: no name or time stamp inside, so the file is the same from build to build).
# The manual page too.
set(_orvane_changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
set(_orvane_manual_gz ${CMAKE_BINARY_DIR}/packaging/orvane.1.gz)
add_custom_command(OUTPUT ${_orvane_changelog_gz}
    COMMAND gzip -9n -c ${ORVANE_PACKAGING}/changelog > ${_orvane_changelog_gz}
    DEPENDS ${ORVANE_PACKAGING}/changelog)
configure_file(${ORVANE_PACKAGING}/orvane.1.in ${CMAKE_BINARY_DIR}/packaging/orvane.1 @ONLY)
add_custom_command(OUTPUT ${_orvane_manual_gz}
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/packaging/orvane.1 > ${_orvane_manual_gz}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/orvane.1)
add_custom_target(orvane_package_docs ALL DEPENDS ${_orvane_changelog_gz} ${_orvane_manual_gz})
install(FILES ${ORVANE_PACKAGING}/copyright ${_orvane_changelog_gz}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvane)
install(FILES ${_orvane_manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Orvane <packages@orvane.app>")
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "salon app: book and follow your appointments")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvane is the customer app of the Orvane beauty salon. Browse the salon's\nservices, specialists, new arrivals and styles, book an appointment on a\nweek calendar and pay for it, follow your appointments, write reviews and\nmanage your account.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the program links (dpkg-shlibdeps finds them), and what Qt loads at run time:
# the QML modules the screens import, the platform and picture plugins (WebP among them), and
# the camera's media back end.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtquick-shapes, qml6-module-qtquick-dialogs, qml6-module-qtcore, qml6-module-qt-labs-folderlistmodel, qml6-module-qtwebengine, qml6-module-qtmultimedia, qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
