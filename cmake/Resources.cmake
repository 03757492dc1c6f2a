# Compiles the prefabs and the assets into the binary.

# Embeds every file below `folder` that matches `pattern` under `prefix`, plus any further
# <file> entries given, and appends the generated source to `sources`.
function(meja_embed sources name folder pattern prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/${pattern})
  set(entries ${ARGN})
  foreach(file IN LISTS files)
    file(RELATIVE_PATH alias ${folder} ${file})
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  set(qrc ${CMAKE_BINARY_DIR}/${name}.qrc)
  set(source ${CMAKE_BINARY_DIR}/${name}_resources.cpp)
  file(CONFIGURE OUTPUT ${qrc}
       CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")
  # Format 1 carries no time stamps, so equal files give an equal source.
  add_custom_command(
    OUTPUT ${source}
    COMMAND Qt6::rcc --format-version 1 --name ${name} --output ${source} ${qrc}
    DEPENDS ${qrc} ${files})
  set(${sources} ${${sources}} ${source} PARENT_SCOPE)
endfunction()

# Writes the index that makes the files of `folder` the QML module "Kit".
function(meja_kit_index folder index)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.qml)
  set(content "module Kit\n")
  foreach(file IN LISTS files)
    get_filename_component(type ${file} NAME_WE)
    file(STRINGS ${folder}/${file} singleton REGEX "^pragma Singleton")
    if(singleton)
      string(APPEND content "singleton ")
    endif()
    string(APPEND content "${type} 1.0 ${file}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${index} CONTENT "${content}")
endfunction()
