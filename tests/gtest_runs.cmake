# Lists the cases of one GoogleTest program and writes the ctest file that
# runs them a few to a process (tests/CMakeLists.txt, lesson_gtest_runs):
# every process pays the program's start (the fonts, fontconfig, Cairo, and
# under the sanitizers their own start and the leak check at the end), and
# hundreds of one-case processes spent more time starting than testing.
#
# Each ctest test is named for the program and its GoogleTest suite
# ("hestira_test:Pages/HestiraPage"), or the case itself where it runs alone
# or is its suite's only one ("drawing_shortcuts_test:Dots.AreMeasuredAsCairoFillsThem"),
# or a part of a long suite ("text_collision_test:Table/MovedLabels.3of14"):
# two programs may have suites of the same name. GoogleTest names
# every case it runs in the output, and a failing one with its page and label
# in the summary at the end, which ctest --output-on-failure shows.
#
# Run by cmake -P after the program is linked, with
#   TEST_EXECUTABLE  the program
#   TARGET           its name, which each test's name starts with
#   CTEST_FILE       the file to write
#   CASES_PER_RUN    how many cases of a suite one process runs at most
#   ALONE            suites (','-separated) whose cases each run in a process
#                    of their own: long walks, which side by side keep every
#                    core busy
#   COST_WEIGHT      ctest starts tests of higher COST first: each test's COST
#                    is its number of cases times this, a case that runs
#                    alone counting as a whole process's worth
cmake_minimum_required(VERSION 3.20)
string(REPLACE "," ";" ALONE "${ALONE}")

# The listing takes well under a second; the limit is a guard against a
# program that hangs, wide enough for a build beside other builds.
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests TIMEOUT 600
                OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}\n${errors}")
endif()

# The listing: "Suite." on a line of its own, then "  Case" under it, each
# followed by a comment ("  # GetParam() = ...") where the case has a value.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " +#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${suite}" key)
    list(APPEND suites "${suite}")
    set(cases_${key} "")
  elseif(line MATCHES "^  ([^ ]+)$" AND suite)
    list(APPEND cases_${key} "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

set(script "")
# run(NAME CASES...): one ctest test that runs these cases in one process.
function(run name)
  set(name "${TARGET}:${name}")
  list(LENGTH ARGN count)
  if(count EQUAL 1 AND alone)
    set(count ${CASES_PER_RUN})
  endif()
  list(JOIN ARGN ":" filter)
  math(EXPR cost "${count} * ${COST_WEIGHT}")
  string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES COST ${cost}")
  # A test of one case that skips itself shows as skipped.
  list(LENGTH ARGN cases)
  if(cases EQUAL 1)
    string(APPEND script " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
  endif()
  string(APPEND script ")\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" key)
  set(cases "${cases_${key}}")
  list(LENGTH cases count)
  if(count EQUAL 0)
    continue()
  endif()
  set(alone FALSE)
  if(suite IN_LIST ALONE)
    set(alone TRUE)
  endif()
  if(alone OR count EQUAL 1)
    foreach(case IN LISTS cases)
      run("${case}" "${case}")
    endforeach()
  elseif(count LESS_EQUAL CASES_PER_RUN)
    run("${suite}" ${cases})
  else()
    # Parts of nearly equal size, in the order of the listing.
    math(EXPR parts "(${count} + ${CASES_PER_RUN} - 1) / ${CASES_PER_RUN}")
    set(first 0)
    foreach(part RANGE 1 ${parts})
      math(EXPR last "${count} * ${part} / ${parts}")
      math(EXPR length "${last} - ${first}")
      list(SUBLIST cases ${first} ${length} some)
      run("${suite}.${part}of${parts}" ${some})
      set(first ${last})
    endforeach()
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
