# What the programs load on Windows, placed beside them in bin/ as windeployqt
# would: Qt's libraries and the plugins the programs use, JsonCpp, and with
# MinGW its runtime libraries. The build tree's bin/ is then a folder that
# runs anywhere; installing copies what the product itself needs.

# The windows platform, Windows' own look, and the image formats a help page
# may bring beyond those Qt reads itself.
set(shipped_libraries Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network jsoncpp_lib)
set(shipped_plugins Qt5::QWindowsIntegrationPlugin Qt5::QWindowsVistaStylePlugin
    Qt5::QGifPlugin Qt5::QICOPlugin Qt5::QJpegPlugin)
# The tests also need QtTest and the offscreen platform.
set(test_libraries Qt5::Test)
set(test_plugins Qt5::QOffscreenIntegrationPlugin)

set(shipped_files "")
foreach(library IN LISTS shipped_libraries)
    list(APPEND shipped_files $<TARGET_FILE:${library}>)
endforeach()
# GCC's and MinGW's own libraries, wherever this compiler keeps them: among
# its libraries (Debian's cross compiler), or beside it (a MinGW kit on Windows).
if(MINGW)
    get_filename_component(compiler_folder ${CMAKE_CXX_COMPILER} DIRECTORY)
    foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            set(path ${compiler_folder}/${name})
        endif()
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "The MinGW library ${name} is neither where ${CMAKE_CXX_COMPILER} looks nor beside it")
        endif()
        list(APPEND shipped_files ${path})
    endforeach()
endif()
install(FILES ${shipped_files} DESTINATION ${lodestar_install_programdir})

set(copy_files ${shipped_files})
foreach(library IN LISTS test_libraries)
    list(APPEND copy_files $<TARGET_FILE:${library}>)
endforeach()
set(copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${copy_files} ${CMAKE_BINARY_DIR}/bin)
foreach(plugin IN LISTS shipped_plugins test_plugins)
    get_target_property(type ${plugin} QT_PLUGIN_TYPE)
    list(APPEND copy_commands
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/${type}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${CMAKE_BINARY_DIR}/bin/${type})
    if(plugin IN_LIST shipped_plugins)
        install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${lodestar_install_programdir}/${type})
    endif()
endforeach()
add_custom_target(windows-runtime ALL ${copy_commands} COMMENT "Copying the Windows runtime into bin/")
