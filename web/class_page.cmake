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

add_library(curvepark_class_objects OBJECT class_main.cpp class_font.cpp ${whole_font_cpp}
  ${PROJECT_SOURCE_DIR}/platform/web_backend.cpp ${PROJECT_SOURCE_DIR}/platform/web_keys.cpp)
target_include_directories(curvepark_class_objects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(curvepark_class_objects PUBLIC curvepark_core)

# Linked as the pupil's program is, with its own list of what cannot wait.
add_page_program(curvepark_class_web curvepark_class_objects class-view class_)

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
