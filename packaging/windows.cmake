# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user gets, in one folder: the programs, the Qt libraries
# and plugins they use and nothing more, the MinGW runtime, Qt's Slovak
# texts, the licences and the offer of Qt's source; as an installer (NSIS)
# and as a zip.

set(qt_prefix ${QT6_INSTALL_PREFIX})
install(FILES
    ${qt_prefix}/${QT6_INSTALL_BINS}/Qt6Core.dll
    ${qt_prefix}/${QT6_INSTALL_BINS}/Qt6Gui.dll
    ${qt_prefix}/${QT6_INSTALL_BINS}/Qt6Widgets.dll
    ${qt_prefix}/${QT6_INSTALL_BINS}/Qt6PrintSupport.dll
    DESTINATION .)
# The system's platform, which plot-render draws on too, and the Windows
# styles.
install(FILES ${qt_prefix}/${QT6_INSTALL_PLUGINS}/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${qt_prefix}/${QT6_INSTALL_PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION plugins/styles)
# PNG is read and written by Qt Gui itself; the icon format reads .ico.
install(FILES ${qt_prefix}/${QT6_INSTALL_PLUGINS}/imageformats/qico.dll DESTINATION plugins/imageformats)
# Where Qt finds its plugins and translations beside the program.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)

# The MinGW runtime the compiler links against.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        # libwinpthread lives with the target's libraries, not the compiler's.
        find_file(runtime_path_found ${runtime} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
        set(runtime_path ${runtime_path_found})
    endif()
    install(FILES ${runtime_path} DESTINATION .)
endforeach()

# Qt's Slovak texts (Debian's qt6-translations-l10n; the same for every
# system).
find_file(qt_slovak qtbase_sk.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${qt_slovak} DESTINATION translations)

# The licences: the program's, Qt's, and where Qt's source is.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION licences RENAME vlnoplet-GPL-3.0-or-later.txt)
find_file(lgpl3 LGPL-3 PATHS /usr/share/common-licenses NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${lgpl3} DESTINATION licences RENAME Qt-LGPL-3.0.txt)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/windows/SOURCE-OF-QT.txt DESTINATION licences)

# What was copied is stripped as the programs are (the MinGW runtime comes
# with its debugging symbols: libstdc++ alone is 23 MB with them).
install(CODE "
    file(GLOB_RECURSE copied \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(library IN LISTS copied)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${library}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Vlnoplet-kmitov)
set(CPACK_PACKAGE_VENDOR "Vlnoplet kmitov contributors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME Vlnoplet-kmitov-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Vlnoplet kmitov")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack_per_generator.cmake)
set(CPACK_NSIS_EXECUTABLE makensis)
set(CPACK_VLNOPLET_INSTALLER_ICON ${PROJECT_BINARY_DIR}/window/vlnoplet.ico)
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
