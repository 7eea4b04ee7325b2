# Where the programs, their resources and the library are installed. Either
# way the agent finds its resources as its own folder + "/../resource".
#
# prefix  bin/ and resource/ straight under the install prefix, as in the
#         build tree: a folder of its own that can be copied anywhere.
# fhs     the Debian packages' layout under /usr: the programs in
#         lib/lodestar/bin/ with links to them in bin/, the resources in
#         share/lodestar/resource/ and lib/lodestar/resource a link to them.
#
# Gives lodestar_install_programdir (the programs' folder),
# lodestar_install_resourcedir, and the RPATH settings.
if(LODESTAR_INSTALL_LAYOUT STREQUAL "prefix")
    set(lodestar_install_programdir ${CMAKE_INSTALL_BINDIR})
    set(lodestar_install_resourcedir resource)
elseif(LODESTAR_INSTALL_LAYOUT STREQUAL "fhs")
    set(lodestar_install_programdir lib/lodestar/bin)
    set(lodestar_install_resourcedir ${CMAKE_INSTALL_DATADIR}/lodestar/resource)
else()
    message(FATAL_ERROR "LODESTAR_INSTALL_LAYOUT is \"${LODESTAR_INSTALL_LAYOUT}\": use prefix or fhs")
endif()

# Installed under "prefix", the agent finds the library from its own folder:
# "$ORIGIN/../lib" unless the library folder is set otherwise (lib/<multiarch>
# under /usr). Where that is also the build tree's layout, programs are built
# with their final RPATH. Otherwise installing rewrites it, and to make room
# CMake pads the build RPATH with empty entries, which the loader reads as the
# current folder: a library search there at every start, for every library.
# Under "fhs" the library is in the system's own library folder: no RPATH.
file(RELATIVE_PATH lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
if(LODESTAR_INSTALL_LAYOUT STREQUAL "fhs")
    set(CMAKE_SKIP_INSTALL_RPATH ON)
    set(CMAKE_BUILD_RPATH "${CMAKE_BINARY_DIR}/lib")
elseif(lib_from_bin STREQUAL "../lib")
    set(CMAKE_INSTALL_RPATH "$ORIGIN/${lib_from_bin}")
    set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
else()
    set(CMAKE_INSTALL_RPATH "$ORIGIN/${lib_from_bin}")
    set(CMAKE_BUILD_RPATH "${CMAKE_BINARY_DIR}/lib")
endif()

# Installs a relative symbolic link `link` (a path under the prefix) to
# `target` (also under the prefix), as packages want their links.
function(lodestar_install_link target link)
    get_filename_component(link_dir ${link} DIRECTORY)
    file(RELATIVE_PATH relative /${link_dir} /${target})
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link}\")
        get_filename_component(link_dir \"\${link}\" DIRECTORY)
        file(MAKE_DIRECTORY \"\${link_dir}\")
        message(STATUS \"Installing link: \${link} -> ${relative}\")
        file(CREATE_LINK \"${relative}\" \"\${link}\" SYMBOLIC)
    ")
endfunction()
