# Run by cpack on the staged files before it makes the .deb: puts them where Debian's policy
# wants them. A plain `cmake --install` keeps bin/ and an uncompressed manual page.
cmake_minimum_required(VERSION 3.22)
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/vidorazo")
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${status}")
  endif()
endfunction()

# The name and time gzip would store make the package differ from build to build.
function(gzip_best file)
  run(gzip -9nf "${file}")
endfunction()

# A game's program goes in /usr/games (Policy 11.11).
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/vidorazo" "${root}/games/vidorazo")
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()
# What dh_strip also drops: the compiler's version notes.
if(CPACK_STRIP_FILES AND CPACK_VIDORAZO_STRIP)
  run("${CPACK_VIDORAZO_STRIP}" --remove-section=.comment --remove-section=.note "${root}/games/vidorazo")
endif()

gzip_best("${root}/share/man/man6/vidorazo.6")

file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_VIDORAZO_PACKAGING_DIR}/copyright" "${doc}/copyright")
file(COPY_FILE "${CPACK_VIDORAZO_PACKAGING_DIR}/changelog" "${doc}/changelog")
file(CHMOD "${doc}/copyright" "${doc}/changelog" PERMISSIONS ${readable})
gzip_best("${doc}/changelog")

# Whatever the umask of the one packaging.
file(GLOB_RECURSE dirs LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS dirs)
  if(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" PERMISSIONS ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
  endif()
endforeach()
