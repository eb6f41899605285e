# Installs the build into an empty prefix and checks that every file a user and the
# desktop need is where it belongs. Run by ctest with -DBUILD_DIR, -DPREFIX, -DAPP_ID,
# -DHAVE_SERVER and -DHAVE_GUI.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected
    bin/kivo-cli
    share/man/man1/kivo-cli.1.gz
    share/doc/kivo/copyright
    share/doc/kivo/changelog.gz)
if(HAVE_GUI)
    list(APPEND expected
        bin/kivo
        share/man/man1/kivo.1.gz
        share/applications/${APP_ID}.desktop
        share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${APP_ID}.svg)
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    endforeach()
endif()
if(HAVE_SERVER)
    list(APPEND expected bin/kivo-syncd share/man/man1/kivo-syncd.1.gz share/doc/kivo-syncd/copyright
         share/doc/kivo-syncd/changelog.gz)
endif()

set(missing)
foreach(f ${expected})
    if(NOT EXISTS ${PREFIX}/${f})
        list(APPEND missing ${f})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()

if(HAVE_GUI)
    # The desktop file names the installed program and the installed icon.
    file(READ ${PREFIX}/share/applications/${APP_ID}.desktop desktop)
    if(NOT desktop MATCHES "\nExec=kivo\n" OR NOT desktop MATCHES "\nIcon=${APP_ID}\n")
        message(FATAL_ERROR "the desktop file does not start kivo with its icon")
    endif()
    # Each PNG has the size of the folder it is in (width and height sit at bytes 16-23).
    foreach(size 16 24 32 48 64 128 256)
        file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 32 16 dims)
        string(SUBSTRING "${dims}" 0 8 wh)
        string(SUBSTRING "${dims}" 8 8 hh)
        math(EXPR w "0x${wh}")
        math(EXPR h "0x${hh}")
        if(NOT w EQUAL size OR NOT h EQUAL size)
            message(FATAL_ERROR "icon ${size}x${size} is ${w}x${h}")
        endif()
    endforeach()
endif()
list(LENGTH expected count)
message(STATUS "${count} files installed where they belong")
