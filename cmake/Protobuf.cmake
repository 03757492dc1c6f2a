# The socket's messages: src/Net/Proto/X.proto is included as "Net/Proto/X.pb.h".

find_package(Protobuf REQUIRED)

function(meja_add_schemas target)
  set(root ${CMAKE_SOURCE_DIR}/src)
  set(generated ${CMAKE_BINARY_DIR}/generated)
  file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${root} ${root}/Net/Proto/*.proto)
  list(TRANSFORM schemas PREPEND ${root}/ OUTPUT_VARIABLE inputs)
  list(TRANSFORM schemas REPLACE "(.+)\\.proto$" "${generated}/\\1.pb.cc" OUTPUT_VARIABLE sources)
  list(TRANSFORM schemas REPLACE "(.+)\\.proto$" "${generated}/\\1.pb.h" OUTPUT_VARIABLE headers)
  file(MAKE_DIRECTORY ${generated})
  # One run for all, since they import each other. Relative names keep the output cacheable.
  add_custom_command(
    OUTPUT ${sources} ${headers}
    COMMAND protobuf::protoc --proto_path=. --cpp_out=${generated} ${schemas}
    WORKING_DIRECTORY ${root}
    DEPENDS ${inputs}
    COMMENT "Generating the message classes")
  add_library(${target} STATIC ${sources} ${headers})
  target_compile_options(${target} PRIVATE -w)
  target_include_directories(${target} SYSTEM PUBLIC ${generated})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()
