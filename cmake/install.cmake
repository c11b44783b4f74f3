# What `cmake --install` puts in place. The program carries its pictures and fonts within it.

include(GNUInstallDirs)

install(TARGETS quibra)
install(FILES packaging/quibra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/quibra.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES assets/images/quibraIcon.svg RENAME quibra.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(licences ${CMAKE_INSTALL_DATADIR}/doc/quibra/licences)
foreach(font indie-flower architects-daughter)
    install(FILES ${PROJECT_BINARY_DIR}/fonts/${font}/package/LICENSE_FONT RENAME ${font}.txt
            DESTINATION ${licences})
endforeach()
# The system's own copies. Slimmed-down systems and other distributions may lack them.
foreach(font roboto-unhinted font-awesome)
    install(FILES /usr/share/doc/fonts-${font}/copyright RENAME ${font}.txt
            DESTINATION ${licences} OPTIONAL)
endforeach()
install(FILES /usr/share/common-licenses/Apache-2.0 RENAME Apache-2.0.txt
        DESTINATION ${licences} OPTIONAL)

# The desktop learns of the file type from its caches. A staged install leaves them to the packager.
install(CODE "set(data \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
    if(NOT DEFINED ENV{DESTDIR})
        cmake_path(ABSOLUTE_PATH data BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
        execute_process(COMMAND update-mime-database "${data}/mime" ERROR_QUIET)
        execute_process(COMMAND update-desktop-database "${data}/applications" ERROR_QUIET)
    endif()
]])
