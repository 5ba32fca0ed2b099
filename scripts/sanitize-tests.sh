#!/usr/bin/env bash
# sanitize-tests.sh [ARGUMENT...]: runs the tests of the sanitize build. Arguments go to ctest.
#
# A failed test program fails at once, with one exception that is not the program's fault: on a loaded machine
# LeakSanitizer's tracer, which stops the program's threads to look for leaks at exit, can itself crash ("Tracer caught
# signal 11"), and the program then exits non-zero although all its tests passed. A program whose output shows exactly
# that, a passing test run, the tracer's crash and no other report, is run once more, and that run decides. Every other
# failure, also a flaky one, fails as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$PWD/build/sanitize
junit=$build/Testing/sanitize-junit.xml
failed_log=$build/Testing/Temporary/LastTestsFailed.log
# What the sanitizer runtimes and GoogleTest print for a fault of the program's own.
other_report='ERROR: [A-Za-z]*Sanitizer|SUMMARY: [A-Za-z]*Sanitizer|runtime error:|detected memory leaks|CHECK failed:|^\[  FAILED  \]'

# Why a failed test's output is not only LeakSanitizer's tracer crashing at exit; nothing when it is.
why_not_tracer_crash() {
    local output=$1 report
    if report=$(grep -m 1 -E "$other_report" <<<"$output"); then
        echo "it reported \"$report\""
    elif ! grep -qE '^\[  PASSED  \] [0-9]+ tests?\.$' <<<"$output"; then
        echo "its output shows no passing test run"
    elif ! grep -q 'Tracer caught signal [0-9]*: ' <<<"$output" ||
        ! grep -q 'LeakSanitizer has encountered a fatal error\.' <<<"$output"; then
        echo "LeakSanitizer's tracer did not crash"
    fi
}

# The output of the named test, from its element of the report. Inside the output ctest escapes every "<", so the tags
# found are its own.
output_of() {
    awk -v start=$'\t<testcase name="'"$1"'" ' '
        index($0, start) == 1 { inside = 1 }
        inside && $0 == "\t</testcase>" { exit }
        inside && sub(/^\t*<system-out>/, "") { out = 1 }
        out {
            done = sub(/<\/system-out>$/, "")
            gsub(/&lt;/, "<"); gsub(/&gt;/, ">"); gsub(/&quot;/, "\""); gsub(/&amp;/, "\\&")
            print
            if (done) exit
        }' "$junit"
}

rm -f "$junit" "$failed_log"
# The size limit is lifted because the summary and the tracer's message come last, where ctest would cut.
ctest --preset sanitize -j "$(nproc)" --output-junit "$junit" --test-output-size-failed 0 "$@" && exit 0
if [[ ! -s $failed_log || ! -f $junit ]]; then
    echo "sanitize: ctest failed, but no test failed to look at; CI fails."
    exit 1
fi

mapfile -t failed < <(sed 's/^[0-9]*://' "$failed_log")
fails=0
for name in "${failed[@]}"; do
    reason=$(why_not_tracer_crash "$(output_of "$name")")
    if [[ -n $reason ]]; then
        echo "sanitize: $name fails CI: $reason"
        fails=1
    else
        echo "sanitize: $name passed its tests, then LeakSanitizer's tracer crashed at exit; it runs once more."
    fi
done
((fails == 0)) || exit 1

# Every program that failed, failed only so.
ctest --preset sanitize -j "$(nproc)" --test-output-size-failed 0 "$@" --rerun-failed && exit 0
echo "sanitize: a program run once more failed again, and fails CI."
exit 1
