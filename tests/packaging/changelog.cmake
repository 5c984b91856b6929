# SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the fixture changelog and a broken one with cmake/Changelog.cmake and compares every output.
#   cmake -DSOURCE_DIR=<project> -DWORK_DIR=<scratch folder> -P changelog.cmake
include(${SOURCE_DIR}/cmake/Changelog.cmake)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/changelog-fixture.md)
set(failures 0)

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}:\n--- expected\n${expected}\n--- actual\n${actual}")
  endif()
endfunction()

calvento_read_changelog(FILE ${fixture} VERSION 2.0 SOURCE calvento MAINTAINER "Team <team@example.org>"
  DATE_VAR date APPSTREAM_VAR appstream DEBIAN_VAR debian ERROR_VAR error)
expect("error" "${error}" "")
expect("date" "${date}" "2024-02-29")
expect("AppStream" "${appstream}" [=[    <release version="2.0" date="2024-02-29">
      <description>
        <p>Second release; with &lt;markup&gt; &amp; [brackets] over two lines.</p>
        <ul>
          <li>One item that is long enough to need wrapping when it goes into the Debian changelog, which keeps to eighty columns; semicolons [and brackets] stay.</li>
          <li>Short.</li>
        </ul>
      </description>
    </release>
    <release version="1.0" date="2010-01-01">
      <description>
        <p>First release.</p>
      </description>
    </release>]=])
expect("Debian" "${debian}" [=[calvento (2.0-1) unstable; urgency=medium

  * Second release; with <markup> & [brackets] over two lines.
  * One item that is long enough to need wrapping when it goes into the Debian
    changelog, which keeps to eighty columns; semicolons [and brackets] stay.
  * Short.

 -- Team <team@example.org>  Thu, 29 Feb 2024 12:00:00 +0000

calvento (1.0-1) unstable; urgency=medium

  * First release.

 -- Team <team@example.org>  Fri, 01 Jan 2010 12:00:00 +0000
]=])

# Every failure is a message, never a half-made result.
calvento_read_changelog(FILE ${fixture} VERSION 1.0 SOURCE calvento MAINTAINER "Team <team@example.org>"
  DATE_VAR date APPSTREAM_VAR appstream DEBIAN_VAR debian ERROR_VAR error)
expect("older version" "${error}" "${fixture}: the newest release is 2.0, the project is 1.0")

file(MAKE_DIRECTORY ${WORK_DIR})
foreach(case "## 3.0 (13.12.2026)|:1: a heading is"
             "## 3.0 (2026-12-13)\n\nSummary.\n\nStray text.|:5: neither an item nor the summary"
             "## 3.0 (2026-12-13)\n\n- Only an item.|release 3.0 has no summary"
             "No release at all.|has no release")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 text)
  list(GET case 1 message)
  file(WRITE ${WORK_DIR}/broken.md "${text}\n")
  unset(error)
  calvento_read_changelog(FILE ${WORK_DIR}/broken.md VERSION 3.0 SOURCE calvento MAINTAINER "T <t@example.org>"
    DATE_VAR date APPSTREAM_VAR appstream DEBIAN_VAR debian ERROR_VAR error)
  string(FIND "${error}" "${message}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "for \"${text}\" the error is \"${error}\", not \"${message}\"")
  endif()
endforeach()
