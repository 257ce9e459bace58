# The ribbon's pictures: the outline icons of the Tabler set (MIT licence) that the set-up script
# installs from npm into .dependencias/. The icons that the picture table names (the first text
# of each row) are built into the target as Qt resources under ":/iconos/", with the set's
# licence; the licence also goes to the program folder and is installed with the program.
set(HATORIS_ICONOS_TABLER "${PROJECT_SOURCE_DIR}/.dependencias/node_modules/@tabler/icons" CACHE PATH
    "The Tabler icon set installed by scripts/instalar-dependencias.sh")

function(hatoris_iconos_cinta target tabla)
  set(origen "${HATORIS_ICONOS_TABLER}/icons/outline")
  if(NOT EXISTS "${HATORIS_ICONOS_TABLER}/LICENSE" OR NOT IS_DIRECTORY "${origen}")
    message(FATAL_ERROR "The ribbon's icon set is missing from ${HATORIS_ICONOS_TABLER}: "
                        "run scripts/instalar-dependencias.sh")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${tabla}")
  file(STRINGS "${tabla}" filas REGEX "^ *\\{\"[a-z0-9-]+\",")
  set(nombres)
  foreach(fila ${filas})
    string(REGEX REPLACE "^ *\\{\"([a-z0-9-]+)\",.*" "\\1" nombre "${fila}")
    list(APPEND nombres "${nombre}")
  endforeach()
  list(REMOVE_DUPLICATES nombres)
  # A copy in the build folder keeps the resource paths short and the licence beside them.
  set(copia "${CMAKE_CURRENT_BINARY_DIR}/iconos")
  set(archivos)
  foreach(nombre ${nombres})
    if(NOT EXISTS "${origen}/${nombre}.svg")
      message(FATAL_ERROR "${tabla} names the icon \"${nombre}\", which the icon set does not hold")
    endif()
    configure_file("${origen}/${nombre}.svg" "${copia}/${nombre}.svg" COPYONLY)
    list(APPEND archivos "${copia}/${nombre}.svg")
  endforeach()
  configure_file("${HATORIS_ICONOS_TABLER}/LICENSE" "${copia}/LICENSE" COPYONLY)
  list(APPEND archivos "${copia}/LICENSE")
  qt_add_resources(${target} iconos_cinta PREFIX /iconos BASE "${copia}" FILES ${archivos})

  configure_file("${HATORIS_ICONOS_TABLER}/LICENSE" "${HATORIS_PROGRAM_DIR}/licencias/iconos-tabler.txt" COPYONLY)
  install(FILES "${HATORIS_ICONOS_TABLER}/LICENSE" DESTINATION share/doc/hatoris RENAME LICENCIA-iconos-tabler.txt)
endfunction()
