# Compiles the prefabs and the assets into the binary.

# Embeds these files of `folder` under `prefix`, plus any further <file> entries given, and appends
# the generated source to `sources`.
function(meja_embed_files sources name folder files prefix)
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

# The same for every file below `folder` that matches `pattern`.
function(meja_embed sources name folder pattern prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/${pattern})
  meja_embed_files(${sources} ${name} ${folder} "${files}" ${prefix} ${ARGN})
  set(${sources} ${${sources}} PARENT_SCOPE)
endfunction()

# Compiles every QML file below `folder` to bytecode, X.qmlc for X.qml. Embeds that under `prefix`
# and appends the generated source to `sources`.
function(meja_embed_bytecode sources name folder prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.qml)
  foreach(file IN LISTS files)
    set(output ${CMAKE_BINARY_DIR}/${name}/${file}c)
    add_custom_command(
      OUTPUT ${output}
      COMMAND Qt6::qmlcachegen --only-bytecode -o ${output} ${file}
      WORKING_DIRECTORY ${folder}
      DEPENDS ${folder}/${file}
      COMMENT "Compiling ${file}")
    list(APPEND outputs ${output})
  endforeach()
  meja_embed_files(${sources} ${name} ${CMAKE_BINARY_DIR}/${name} "${outputs}" ${prefix})
  set(${sources} ${${sources}} PARENT_SCOPE)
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
