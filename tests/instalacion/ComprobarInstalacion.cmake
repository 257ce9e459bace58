# Installs the build into a folder of its own and checks what a desktop needs of it: the
# program, its static files read-only in the data folder beside it, and a desktop entry whose
# command and icon are the installed ones.
file(REMOVE_RECURSE "${PREFIJO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIJO}"
                RESULT_VARIABLE resultado OUTPUT_QUIET)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "cmake --install falló: ${resultado}")
endif()

foreach(archivo bin/Hatoris share/hatoris/pFinca.bkp share/hatoris/Hatoris.html share/hatoris/styles/Estilos.css
                share/applications/hatoris.desktop share/icons/hicolor/scalable/apps/hatoris.svg)
  if(NOT EXISTS "${PREFIJO}/${archivo}")
    message(FATAL_ERROR "falta ${archivo}")
  endif()
endforeach()

foreach(archivo share/hatoris/pFinca.bkp share/hatoris/Hatoris.html)
  execute_process(COMMAND stat -c %a "${PREFIJO}/${archivo}" OUTPUT_VARIABLE permisos OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT permisos STREQUAL "444")
    message(FATAL_ERROR "${archivo} no es de solo lectura: ${permisos}")
  endif()
endforeach()

file(READ "${PREFIJO}/share/applications/hatoris.desktop" entrada)
foreach(linea "[Desktop Entry]" "Type=Application" "Name=Hatoris" "Exec=${PREFIJO}/bin/Hatoris" "Icon=hatoris")
  string(FIND "${entrada}" "${linea}\n" pos)
  if(pos LESS 0)
    message(FATAL_ERROR "a la entrada de escritorio le falta: ${linea}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIJO}")
