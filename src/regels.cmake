# The rules: number texts, judging, drawing sums and the worksheet's lines.
# Plain C++ without Qt, so the fuzzer and the rule tests need no window.
set(maalvink_bron ${CMAKE_CURRENT_LIST_DIR})
add_library(maalvink_regels STATIC
  ${maalvink_bron}/getallen.cpp ${maalvink_bron}/getallen.h
  ${maalvink_bron}/controle.cpp ${maalvink_bron}/controle.h
  ${maalvink_bron}/sommen.cpp ${maalvink_bron}/sommen.h
  ${maalvink_bron}/bladregels.cpp ${maalvink_bron}/bladregels.h
)
target_include_directories(maalvink_regels PUBLIC ${maalvink_bron})
target_link_libraries(maalvink_regels PRIVATE maalvink_warnings)
set_target_properties(maalvink_regels PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
set_source_files_properties(${maalvink_bron}/getallen.cpp PROPERTIES COMPILE_OPTIONS "-Wconversion;-Wsign-conversion")
