# Compiler launcher, warnings and precompiled headers shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # base_dir makes a clone in another folder hit the same cache entries.
  set(_wd_ccache ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_NOHASHDIR=1
      ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_wd_ccache})
endif()

function(wd_target_defaults target)
  # Designated initialisers may leave members to their defaults.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  # Qt's emit/signals/slots macros stay off (state holders have an emit() method); use Q_EMIT and friends.
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(WD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # With Ninja, AUTOMOC reruns only when a file it read last time changes (its sources, their headers and
  # the target's CMakeLists.txt), not when a CONFIGURE_DEPENDS glob brings in a new source: a new Q_OBJECT
  # class then links without its moc code. A header listing the target's sources, rewritten only when the
  # list changes, is one of the files AUTOMOC reads, so a new source reruns it.
  get_target_property(_automoc ${target} AUTOMOC)
  if(_automoc)
    set(_sources_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_source_list/source_list.h)
    file(GENERATE OUTPUT ${_sources_list}
         CONTENT "// $<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,\n// >\n")
    target_sources(${target} PRIVATE ${_sources_list})
  endif()
endfunction()

# Precompiled headers: Qt core pieces, the JSON library and the standard library.
set(WD_PCH_COMMON
    <string> <vector> <map> <optional> <memory> <functional> <variant>
    <QObject> <QString> <QByteArray> <QCoroTask>
    <nlohmann/json.hpp>)

# Model sources (folders named model/ or models/) are compiled in batches: hundreds of small files that
# share the same heavy templates build several times faster that way. Everything else compiles alone.
function(wd_library name)
  add_library(${name} STATIC ${ARGN})
  wd_target_defaults(${name})
  target_precompile_headers(${name} PRIVATE ${WD_PCH_COMMON})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  foreach(source ${ARGN})
    if(NOT source MATCHES "/models?/")
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
