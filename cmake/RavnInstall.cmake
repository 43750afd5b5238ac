# SPDX-License-Identifier: GPL-3.0-or-later
# Installing in the Filesystem Hierarchy Standard layout, the desktop files, and the .deb.
#
#   bin/ravnpen, bin/tavlebygger
#   lib/ravnpen/        the logic libraries (private: found through the programs' run path)
#   share/ravnpen/      the program folder: programfiler/, ikoner/, workfolder/ (the seed)
#   share/applications, share/mime/packages, share/icons/hicolor, share/metainfo
#   share/doc/ravnpen/copyright
#
# Every path inside the tree is relative, so an installed tree still works when moved.
include(GNUInstallDirs)

set(RAVN_APP_IDS dk.ravnpen.Ravnpen dk.ravnpen.Tavlebygger)
set(RAVN_ICON_SIZES 16 24 32 48 64 128 256)
set(RAVN_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/ravnpen)
set(RAVN_PROGRAM_FOLDER ${CMAKE_INSTALL_DATADIR}/ravnpen)

file(RELATIVE_PATH rpath_to_libs /${CMAKE_INSTALL_BINDIR} /${RAVN_PRIVATE_LIBDIR})
set_target_properties(ravnpen tavlebygger PROPERTIES INSTALL_RPATH "$ORIGIN/${rpath_to_libs}")
install(TARGETS ravnpen tavlebygger RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
get_property(logic_libraries GLOBAL PROPERTY RAVN_LOGIC_LIBRARIES)
install(TARGETS ${logic_libraries} LIBRARY DESTINATION ${RAVN_PRIVATE_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The help viewer's page view and its browser-engine plugin, which is loaded from there.
install(TARGETS ravn_sidevisning ravn_webvisning LIBRARY DESTINATION ${RAVN_PRIVATE_LIBDIR})

install(DIRECTORY data/programfiler data/ikoner data/workfolder
    DESTINATION ${RAVN_PROGRAM_FOLDER})
# Ravnpen starts its sibling programs from the program folder.
file(RELATIVE_PATH link_to_bin /${RAVN_PROGRAM_FOLDER} /${CMAKE_INSTALL_BINDIR}/tavlebygger)
install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RAVN_PROGRAM_FOLDER}/tavlebygger\")
    message(STATUS \"Installing: \${link}\")
    file(CREATE_LINK ${link_to_bin} \${link} SYMBOLIC)")

# Desktop integration.
set(desktop ${CMAKE_SOURCE_DIR}/data/desktop)
set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_outputs)
foreach(id IN LISTS RAVN_APP_IDS)
    install(FILES ${desktop}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${desktop}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${desktop}/${id}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    set(pngs)
    foreach(size IN LISTS RAVN_ICON_SIZES)
        list(APPEND pngs ${icon_dir}/${size}x${size}/apps/${id}.png)
    endforeach()
    add_custom_command(OUTPUT ${pngs}
        COMMAND rendericon ${desktop}/${id}.svg ${icon_dir} ${RAVN_ICON_SIZES}
        DEPENDS rendericon ${desktop}/${id}.svg
        COMMENT "Rendering the ${id} icon")
    list(APPEND icon_outputs ${pngs})
endforeach()
add_custom_target(ravn_icons ALL DEPENDS ${icon_outputs})
install(DIRECTORY ${icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The licence in Debian's machine-readable form, where Debian keeps every package's.
install(FILES data/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ravnpen)

install(FILES ${desktop}/ravnpen-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ravnpen.xml)

# The Debian package: library dependencies come from dpkg-shlibdeps; what Qt loads at run time
# (the platform, SVG and image plugins, the Danish dialog texts) is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ravnpen)
set(CPACK_PACKAGE_VENDOR "Ravnpen-udviklerne")
set(CPACK_PACKAGE_CONTACT "Ravnpen-udviklerne <udviklere@ravnpen.dk>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL https://ravnpen.dk)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Værksted til Windows-scripts og bygger af hjælpestrukturer")
set(CPACK_PACKAGE_DESCRIPTION "Ravnpen skriver, kontrollerer og kører Windows-scripts \
(.vbs, .wsf, .bat, .js, .ps1) og websider. Tavlebygger bygger de hjælpestrukturer, Ravnpen viser.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, qt6-image-formats-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, xterm")
set(CPACK_STRIP_FILES ON)
include(CPack)
