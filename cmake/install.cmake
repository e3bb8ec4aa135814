# What `cmake --install` puts under the prefix: the executable in bin/, the program's data in
# share/corvana/ (the folder names the program uses), and the desktop entry, the file types
# and their icons in the desktop's own places under share/. The program finds its data at
# ../share/corvana from its executable (core/platform/folders.cpp), so the two destinations
# are fixed relative to each other and any prefix works.
install(TARGETS corvana RUNTIME DESTINATION bin)
install(DIRECTORY recursos Ayuda RSources connector
        DESTINATION share/corvana
        USE_SOURCE_PERMISSIONS
        PATTERN ".gitkeep" EXCLUDE)
set(corvana_desktop "${PROJECT_SOURCE_DIR}/resources/desktop")
install(FILES "${corvana_desktop}/corvana.desktop" DESTINATION share/applications)
install(FILES "${corvana_desktop}/corvana.xml" DESTINATION share/mime/packages)
install(FILES "${corvana_desktop}/icons/corvana.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${corvana_desktop}/icons/application-x-corvana-cdb.svg"
              "${corvana_desktop}/icons/application-x-corvana-cdb2.svg"
              "${corvana_desktop}/icons/application-x-corvana-cgb.svg"
              "${corvana_desktop}/icons/application-x-corvana-cxres.svg"
        DESTINATION share/icons/hicolor/scalable/mimetypes)
