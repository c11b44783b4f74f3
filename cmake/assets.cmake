# What is embedded in the program: the assets folder, the fonts, and the icon font's table of names.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(user_cache $ENV{XDG_CACHE_HOME})
elseif(DEFINED ENV{HOME})
    set(user_cache $ENV{HOME}/.cache)
else()
    set(user_cache ${PROJECT_BINARY_DIR}/cache)
endif()
set(QUIBRA_DOWNLOADS ${user_cache}/quibra CACHE PATH "Downloads that all build folders share")

# quibra_find_installed(<variable> <file name> <package> <folder>...)
function(quibra_find_installed variable name package)
    find_file(${variable} ${name} PATHS ${ARGN} NO_DEFAULT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "${name} is missing: install ${package}, or set ${variable}.")
    endif()
endfunction()

# quibra_fetch_font(<variable> <package> <version> <SHA-256>)
# Unpacks the font and the licence of an npm font package, and gives the font's path.
function(quibra_fetch_font variable package version checksum)
    set(archive ${QUIBRA_DOWNLOADS}/expo-google-fonts-${package}-${version}.tgz)
    file(MAKE_DIRECTORY ${QUIBRA_DOWNLOADS})
    file(LOCK ${QUIBRA_DOWNLOADS} DIRECTORY GUARD FUNCTION)
    if(EXISTS ${archive})
        file(SHA256 ${archive} found)
    endif()
    if(NOT found STREQUAL checksum)
        find_program(QUIBRA_NPM npm REQUIRED)
        execute_process(COMMAND ${QUIBRA_NPM} pack --loglevel=error
                                @expo-google-fonts/${package}@${version}
                        WORKING_DIRECTORY ${QUIBRA_DOWNLOADS} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        file(SHA256 ${archive} found)
        if(NOT found STREQUAL checksum)
            message(FATAL_ERROR "${archive} has the SHA-256 ${found}, not ${checksum}.")
        endif()
    endif()
    set(folder ${PROJECT_BINARY_DIR}/fonts/${package})
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${folder} PATTERNS *.ttf package/LICENSE_FONT)
    file(GLOB font ${folder}/package/400Regular/*.ttf)
    set(${variable} ${font} PARENT_SCOPE)
endfunction()

# The fonts, as the resources :/fonts/<file name>.
function(quibra_embed_fonts target)
    foreach(weight Regular Light Bold)
        quibra_find_installed(QUIBRA_ROBOTO_${weight} Roboto-${weight}.ttf fonts-roboto-unhinted
                              /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
        list(APPEND fonts ${QUIBRA_ROBOTO_${weight}})
    endforeach()
    quibra_find_installed(QUIBRA_ICON_FONT fontawesome-webfont.ttf fonts-font-awesome
                          /usr/share/fonts/truetype/font-awesome)
    quibra_fetch_font(indie_flower indie-flower 0.4.1
                      f51493cb301ac7a8b61e86bea3cd59694c0c900dd9c4ba3caf30f1cfc134471d)
    quibra_fetch_font(architects_daughter architects-daughter 0.4.1
                      c20785fe5b3c63e7b7664a8f4ecfaff4b0e0662f22910fea5628426fa642e28b)
    list(APPEND fonts ${QUIBRA_ICON_FONT} ${indie_flower} ${architects_daughter})
    foreach(font IN LISTS fonts)
        cmake_path(GET font FILENAME name)
        set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    qt_add_resources(${target} fonts PREFIX /fonts FILES ${fonts} OPTIONS --no-compress)
endfunction()

# The assets folder, as the resources :/assets/<path>.
function(quibra_embed_assets target)
    set(folder ${PROJECT_SOURCE_DIR}/assets)
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${folder}/*)
    qt_add_resources(${target} assets PREFIX /assets BASE ${folder} FILES ${assets})
endfunction()

# Writes iconNames.inc, a row for each name and alias of the icon font.
function(quibra_generate_icon_names target)
    quibra_find_installed(QUIBRA_ICON_NAMES variables.less fonts-font-awesome
                          /usr/share/fonts-font-awesome/less)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUIBRA_ICON_NAMES})
    file(READ ${QUIBRA_ICON_NAMES} text)
    string(REGEX MATCHALL "@fa-var-[a-z0-9-]+: \".[0-9a-f]+\"" rows "${text}")
    list(TRANSFORM rows REPLACE "@fa-var-(.+): \".(.+)\"" "{\"fa-\\1\", \"\\\\u\\2\"},")
    list(JOIN rows "\n" table)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/generated)
    file(GENERATE OUTPUT ${folder}/iconNames.inc CONTENT "${table}\n")
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
