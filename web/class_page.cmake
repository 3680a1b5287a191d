# The teacher's class view as a page of its own beside the pupil's: class.html
# with its script and style, and its program class-view.js and
# class-view.wasm (web/class_main.cpp: the class view and the report of the
# same C++ code, the whole Chinese font compiled in). The pupil's page
# neither links it nor fetches it: its 班级 button opens class.html, and
# the service worker keeps these files only once they were fetched.
set(whole_font_cpp ${generated_dir}/whole_font.cpp)
add_custom_command(
  OUTPUT ${whole_font_cpp}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/embed_font.py ${cclib_file} ${whole_font_cpp}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/embed_font.py ${cclib_file}
  COMMENT "Compiling the whole Chinese font in, for the class view's page")

add_library(curvepark_class_objects OBJECT class_main.cpp ${whole_font_cpp}
  ${PROJECT_SOURCE_DIR}/platform/web_backend.cpp ${PROJECT_SOURCE_DIR}/platform/web_keys.cpp)
target_include_directories(curvepark_class_objects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(curvepark_class_objects PUBLIC curvepark_core)

# As for the pupil's program: linked once plainly to find what cannot
# reach a wait, which ASYNCIFY then leaves alone.
set(class_asyncify_list ${asyncify_dir}/class_cannot_wait_list)
set(class_asyncify_setting ${asyncify_dir}/class_remove_setting)
file(WRITE ${class_asyncify_setting} "@asyncify/class_cannot_wait_list\n")
add_executable(curvepark_class_plain $<TARGET_OBJECTS:curvepark_class_objects>)
set_target_properties(curvepark_class_plain PROPERTIES
  OUTPUT_NAME class_plain SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${asyncify_dir})
target_link_libraries(curvepark_class_plain PRIVATE curvepark_core)
target_link_options(curvepark_class_plain PRIVATE ${web_common_link_options} --profiling-funcs)
add_custom_command(
  OUTPUT ${class_asyncify_list}
  COMMAND ${WASM_DIS} ${asyncify_dir}/class_plain.wasm -o ${asyncify_dir}/class_plain.wat
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/asyncify_list.py ${asyncify_dir}/class_plain.wat
          ${class_asyncify_list}
  DEPENDS curvepark_class_plain ${PROJECT_SOURCE_DIR}/tools/asyncify_list.py
  COMMENT "Finding the class view's functions that can reach a wait")
add_custom_target(curvepark_class_asyncify_list DEPENDS ${class_asyncify_list})

add_executable(curvepark_class_web $<TARGET_OBJECTS:curvepark_class_objects>)
set_target_properties(curvepark_class_web PROPERTIES
  OUTPUT_NAME class-view SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${program_dir})
target_link_libraries(curvepark_class_web PRIVATE curvepark_core)
target_link_options(curvepark_class_web PRIVATE ${web_common_link_options}
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_REMOVE=@${class_asyncify_setting})
add_dependencies(curvepark_class_web curvepark_class_asyncify_list)
set_property(TARGET curvepark_class_web APPEND PROPERTY LINK_DEPENDS ${class_asyncify_list})

set(class_site_files ${site_dir}/class-view.js ${site_dir}/class-view.wasm ${site_dir}/class.js
                     ${site_dir}/class.html ${site_dir}/class.css)
add_custom_command(
  OUTPUT ${class_site_files}
  COMMAND ${minify_js} ${program_dir}/class-view.js ${site_dir}/class-view.js --whole-file
  COMMAND ${WASM_OPT} --mvp-features -Oz ${program_dir}/class-view.wasm -o ${site_dir}/class-view.wasm
  COMMAND ${minify_js} ${CMAKE_CURRENT_SOURCE_DIR}/class.js ${site_dir}/class.js
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/class.html ${CMAKE_CURRENT_SOURCE_DIR}/class.css
          ${site_dir}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/minify_js.mjs curvepark_class_web class.js class.html class.css
  COMMENT "Putting the class view's page into the site")
add_custom_target(curvepark_class_page ALL DEPENDS ${class_site_files})
