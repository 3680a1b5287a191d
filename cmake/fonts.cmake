# The fonts are made at build time from Debian's packages (unifont,
# console-setup-linux); no font data is kept in the repository.
set(generated_dir ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated_dir})

set(UNIFONT_HEX /usr/share/unifont/unifont.hex CACHE FILEPATH "GNU Unifont .hex file")
set(CONSOLE_FONT_8X8 /usr/share/consolefonts/Lat15-VGA8.psf.gz CACHE FILEPATH "8x8 PSF1 console font")

set(font8x8_cpp ${generated_dir}/font8x8.cpp)
add_custom_command(
  OUTPUT ${generated_dir}/font8x8.h ${font8x8_cpp}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/gen_font8x8.py
          ${CONSOLE_FONT_8X8} ${generated_dir}/font8x8.h ${font8x8_cpp}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_font8x8.py ${CONSOLE_FONT_8X8}
  COMMENT "Making the 8x8 text font")

add_custom_command(
  OUTPUT ${generated_dir}/gb2312_map.h
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/gen_gb2312_map.py ${generated_dir}/gb2312_map.h
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_gb2312_map.py
  COMMENT "Making the GB2312 table")

# cclib goes next to the binaries: the program reads it from its current directory.
set(cclib_file ${CMAKE_BINARY_DIR}/cclib)
add_custom_command(
  OUTPUT ${cclib_file}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/gen_cclib.py ${UNIFONT_HEX} ${cclib_file}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_cclib.py ${UNIFONT_HEX}
  COMMENT "Making the Chinese font file cclib")

add_custom_target(curvepark_cclib ALL DEPENDS ${cclib_file} ${generated_dir}/gb2312_map.h ${generated_dir}/font8x8.h)
