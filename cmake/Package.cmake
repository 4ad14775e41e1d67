# What `cmake --install` puts where, and the Debian package that `cpack` makes of it.

include(GNUInstallDirs)
set(LUMO_INSTALLED_DATA ${CMAKE_INSTALL_DATADIR}/lumo-life)
set(docs ${CMAKE_INSTALL_DATADIR}/doc/lumo-life)

# The program finds an installed pack by its own place, so that the install may move as a whole.
file(RELATIVE_PATH toData ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${LUMO_INSTALLED_DATA})
set_property(SOURCE src/app/main.cpp APPEND PROPERTY COMPILE_DEFINITIONS LUMO_INSTALLED_PACKS="${toData}")

install(TARGETS lumo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the packs are borrowed, bin/lumo.pack is a link, which the install would copy as it is.
install(FILES ${LUMO_PACK_FOLDER}/lumo.pack DESTINATION ${LUMO_INSTALLED_DATA})
install(FILES packaging/lumo-life.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/lumo-life.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS LUMO_ICON_SIZES)
    install(FILES ${LUMO_PACK_FOLDER}/icons/lumo-life-${size}.png RENAME lumo-life.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The pack holds the font and sounds made with the sound font, whose licences go with them.
install(FILES packaging/copyright DESTINATION ${docs})
install(FILES /usr/share/doc/fonts-lxgw-wenkai/copyright DESTINATION ${docs}
        RENAME copyright.lxgw-wenkai)
install(FILES /usr/share/doc/fluidr3mono-gm-soundfont/copyright DESTINATION ${docs}
        RENAME copyright.fluidr3mono)

set(LUMO_MAINTAINER "Seed 07fdc3c0 maintainers <maintainers@users.noreply.c-seed-07fdc3c0.example>"
    CACHE STRING "The Debian package's maintainer")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumo-life)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lumo Life")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "science picture book in Mandarin for children of three to six")
set(CPACK_PACKAGE_DESCRIPTION "A 52-page book of seven topics that leads into seven picture books, with game \
pages to play. Nothing on a page has to be read: the pictures ask and the voice explains.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LUMO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps finds the libraries that the program links. SDL opens EGL and the Mesa drivers only when it runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
