# The game finds its assets at ../share/tumblerun and its relay beside itself, so the prefix can be moved.

# Debugging information would be most of the size.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS tumblerun tumblerun-relay RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/tumblerun)
install(FILES packaging/tumblerun.desktop DESTINATION share/applications)
install(FILES packaging/tumblerun.png DESTINATION share/icons/hicolor/128x128/apps)
