# The soak run (bench/soak.cpp): the monkey driver of tests/monkey, built here
# from its sources so that the benchmarks do not need the tests, its records
# in a scratch XDG_DATA_HOME as in the tests.
set(monkey_dir ${CMAKE_SOURCE_DIR}/tests/monkey)
add_executable(curvepark_soak ${CMAKE_CURRENT_SOURCE_DIR}/soak.cpp ${monkey_dir}/key_stream.cpp
                              ${monkey_dir}/monkey.cpp ${monkey_dir}/screen_signs.cpp
                              ${CMAKE_SOURCE_DIR}/tests/support/data_home.cpp)
target_include_directories(curvepark_soak PRIVATE ${monkey_dir})
find_package(Threads REQUIRED)
target_link_libraries(curvepark_soak PRIVATE curvepark_core curvepark_headless Threads::Threads)
