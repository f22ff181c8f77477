# cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}\n${output}")
endif()

foreach(file bin/tallyfen bin/tallyfen-cli share/applications/tallyfen.desktop
             share/mime/packages/tallyfen-report.xml share/icons/hicolor/scalable/apps/tallyfen.svg
             share/man/man1/tallyfen.1.gz share/man/man1/tallyfen-cli.1.gz
             share/bash-completion/completions/tallyfen-cli share/doc/tallyfen/copyright
             share/doc/tallyfen/changelog.gz share/tallyfen/guide/01-getting-started.md
             share/tallyfen/guide/images/main-window.png share/tallyfen/guide/examples/inb.txt)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/tallyfen.desktop" entry)
foreach(line "Exec=tallyfen %f" "MimeType=application/x-tallyfen-report;" "Icon=tallyfen" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()

# The install refreshed the MIME cache of the prefix when the desktop's tools are there; the cache
# then maps the Report extension to the type the desktop entry opens.
find_program(update_mime update-mime-database)
if(update_mime)
  file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX "tallyfen")
  if(NOT globs MATCHES "application/x-tallyfen-report:\\*\\.tlyf")
    message(FATAL_ERROR "*.tlyf is not registered: ${globs}")
  endif()
endif()

# The installed program finds the installed guide beside it.
execute_process(COMMAND "${PREFIX}/bin/tallyfen-cli" help import-columns RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "Lump Sum A Type")
  message(FATAL_ERROR "the installed tallyfen-cli does not find the installed guide: ${result}\n${output}")
endif()
