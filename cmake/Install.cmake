# cmake --install: the game, its baked assets, the desktop entry, icon and AppStream file, and the
# licences of the font and soundfonts whose work ships inside the assets.
include(GNUInstallDirs)

set(BRASSWICK_APP_ID "com.example.brasswick")
configure_file("${PROJECT_SOURCE_DIR}/dist/${BRASSWICK_APP_ID}.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/dist/${BRASSWICK_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS brasswick RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The game looks for its assets in ../share/brasswick/assets beside the program.
install(DIRECTORY "${BRASSWICK_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/brasswick/assets")
install(FILES "dist/${BRASSWICK_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "dist/${BRASSWICK_APP_ID}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${PROJECT_BINARY_DIR}/dist/${BRASSWICK_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES /usr/share/doc/fonts-roboto-slab/copyright
        DESTINATION "${CMAKE_INSTALL_DOCDIR}/licences" RENAME roboto-slab.txt)
install(FILES /usr/share/doc/fluid-soundfont-gm/copyright
        DESTINATION "${CMAKE_INSTALL_DOCDIR}/licences" RENAME fluid-soundfont.txt)
