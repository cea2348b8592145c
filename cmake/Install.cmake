include(GNUInstallDirs)

# Side by side: the game looks for its server next to itself.
install(TARGETS varnox varnox-server)
install(FILES assets/varnox.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/pictures/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME varnox.svg)
install(FILES README.md src/wordlist/SCOWL-COPYRIGHT.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnox)
