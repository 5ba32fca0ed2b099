#!/usr/bin/env bash
# compare-learners.sh [--captures FILE] REV: runs the learned playback sweep with this tree's learner and with the
# learner of revision REV, and counts the presses that one keeps and plays right and the other refuses or misreads.
# With --captures, learns the key presses of a file of receiver captures instead, lines of
# `id|category|carrierHz|durations` (see tests/irdb/captures/learn_captures.cpp), and sets the two side by side: what
# each keeps, refuses and in what words, and the presses that one keeps and plays right and the other refuses or plays
# wrong.
#
# The other learner is built in a scratch copy of this tree as it is, committed or not, whose src/irdb/signal comes from
# REV: only the learner is taken from REV. Only the playback tests, or the program that learns the captures, are built
# there, in the copy's own build folder, and the copy is removed at the end; they reach the learner only through what
# every learner has had for long. The sweep writes a verdict for each press and receiver to the file that QZ_LEARN_LOG
# names. Set CMAKE_BUILD_PARALLEL_LEVEL to share the machine.
set -euo pipefail

usage() {
    echo "usage: scripts/compare-learners.sh [--captures FILE] REV" >&2
    exit 2
}
captures=
if [[ ${1:-} == --captures ]]; then
    [[ $# -eq 3 ]] || usage
    if [[ ! -f $2 || ! -r $2 ]]; then
        echo "compare-learners.sh: cannot read the captures $2" >&2
        exit 2
    fi
    captures=$(realpath -- "$2")
    shift 2
fi
[[ $# -eq 1 ]] || usage
cd "$(dirname "$0")/.."

rev=$1
if ! git cat-file -e "$rev:src/irdb/signal" 2>/dev/null; then
    echo "compare-learners.sh: $rev is no revision with src/irdb/signal" >&2
    exit 2
fi
name=$(git rev-parse --short "$rev")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/compare-learners.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/tree
mkdir "$copy"

# The files of this tree that git knows or would add, as they are now.
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$copy"
rm -rf "$copy/src/irdb/signal"
git archive "$rev" src/irdb/signal | tar -xf - -C "$copy"

program=$([[ -n $captures ]] && echo learn_captures || echo irdb_playback_test)
echo "Building $program here and with the learner of $name in $copy"
scripts/build.sh release "$program" >"$scratch/build-this.log" 2>&1 || {
    cat "$scratch/build-this.log" >&2
    exit 1
}
(cd "$copy" && scripts/build.sh release "$program") >"$scratch/build-rev.log" 2>&1 || {
    cat "$scratch/build-rev.log" >&2
    exit 1
}

if [[ -n $captures ]]; then
    echo "Learning $captures with both learners"
    for side in this rev; do
        tree=$([[ $side == this ]] && echo . || echo "$copy")
        "$tree/build/release/tests/learn_captures" "$captures" >"$scratch/$side.log" 2>"$scratch/$side.err" || {
            echo "compare-learners.sh: the captures could not be learned ($side):" >&2
            cat "$scratch/$side.err" >&2
            exit 1
        }
    done
    # Each line: id, category, marks and spaces heard, frames, what became of it, the learner's numbers, what is wrong.
    awk -F '\t' -v rev="$name" '
        function kind(verdict) { return verdict == "played right" ? "right" : verdict ~ /^refused/ ? "refused" : "wrong" }
        function row(what, old, new) { printf "%-44s %9d %9d\n", what, old, new }
        FNR == 1 { side++ }
        side == 1 { old[$1] = $5; oldLine[$1] = $5 "; " $6 ($7 == "" ? "" : "; " $7); next }
        {
            id = $1
            if (!(id in old)) { only++; next }
            seen[id] = 1
            presses++
            tally["old", old[id]]++
            tally["new", $5]++
            if (oldLine[id] ~ /; wrongly: /) wrongly["old"]++
            if ($7 ~ /^wrongly: /) wrongly["new"]++
            if (oldLine[id] ~ /; the press shows /) worded["old"]++
            if ($7 ~ /; the press shows /) worded["new"]++
            line = $5 "; " $6 ($7 == "" ? "" : "; " $7)
            shownId = id " (" $2 ", " $3 " marks and spaces in " $4 " frames)"
            text = "    " shownId "\n        " rev ": " oldLine[id] "\n        here: " line
            if (kind(old[id]) == "right" && kind($5) != "right")
                lost[++lostCount] = text
            else if (kind($5) == "right" && kind(old[id]) != "right")
                gained[++gainedCount] = text
            else if (old[id] != $5)
                other[++otherCount] = text
        }
        END {
            for (id in old) if (!(id in seen)) only++
            printf "%d presses\n\n%-44s %9s %9s\n", presses, "", rev, "here"
            row("played right", tally["old", "played right"], tally["new", "played right"])
            row("played wrong", tally["old", "played wrong"], tally["new", "played wrong"])
            row("refused", presses - tally["old", "played right"] - tally["old", "played wrong"],
                presses - tally["new", "played right"] - tally["new", "played wrong"])
            split("TooLong:a shorter press may fit|FirstFrameTooLong:cannot be learned|TooManyLengths:of lengths|" \
                  "Silent:silent", refusals, "|")
            for (i = 1; i <= 4; i++) {
                split(refusals[i], named, ":")
                row("  as " named[1] " (" named[2] ")", tally["old", "refused " named[1]], tally["new", "refused " named[1]])
            }
            row("  though some record holds it", wrongly["old"], wrongly["new"])
            row("  in other words than the press shows", worded["old"], worded["new"])
            printf "\nKept and played right by %s, refused or played wrong here: %d\n", rev, lostCount
            for (i = 1; i <= lostCount; i++) print lost[i]
            printf "Kept and played right here, refused or played wrong by %s: %d\n", rev, gainedCount
            for (i = 1; i <= gainedCount; i++) print gained[i]
            printf "Judged otherwise differently: %d\n", otherCount
            for (i = 1; i <= otherCount; i++) print other[i]
            if (only > 0) printf "Presses that only one side learned: %d\n", only
        }
    ' "$scratch/rev.log" "$scratch/this.log"
    exit 0
fi

# The sweep fails while it finds faults; its log is what counts here.
sweep=--gtest_filter=LearnedPlayback.WholeRangesOfEachFormatPlayAsHeard
echo "Running the sweep with both learners"
QZ_LEARN_LOG=$scratch/this.log build/release/tests/irdb_playback_test "$sweep" >"$scratch/this.out" 2>&1 &
this=$!
QZ_LEARN_LOG=$scratch/rev.log "$copy/build/release/tests/irdb_playback_test" "$sweep" >"$scratch/rev.out" 2>&1 &
other=$!
wait "$this" || true
wait "$other" || true
for side in this rev; do
    if [[ ! -s $scratch/$side.log ]]; then
        echo "compare-learners.sh: the sweep wrote no verdicts ($side):" >&2
        tail -n 20 "$scratch/$side.out" >&2
        exit 1
    fi
done

# Each line: family, receiver, single or held, value, verdict, what is wrong; the first four name the press.
awk -F '\t' -v rev="$name" -v shown=5 '
    function kind(verdict) {
        if (verdict == "played right") return "right"
        if (verdict ~ /^refused/) return "refused"
        if (verdict == "misread") return "misread"
        return "fault"
    }
    function column(verdict) { return verdict ~ /^refused.*wrongly$/ ? "wrongly" : kind(verdict) }
    function id() { return $1 " | " $2 " | " $3 " " $4 }
    FNR == 1 { side++ }
    side == 1 { old[id()] = $5; receiver[id()] = $2; next }
    {
        key = id()
        new = $5
        seen[key] = 1
        if (!(key in old)) { only++; next }
        r = $2
        if (!(r in presses)) order[++receivers] = r
        presses[r]++
        count[r, "old", column(old[key])]++
        count[r, "new", column(new)]++
        if (kind(old[key]) == "right" && (kind(new) == "refused" || kind(new) == "misread")) {
            lostBy[r]++
            if (!($1 in lostOf) && !($1 in gainedOf)) families[++familyCount] = $1
            lostOf[$1]++
            if (++lost <= shown) lostIds[lost] = key "\n        " rev ": " old[key] "; here: " new ($6 == "" ? "" : ": " $6)
        } else if (kind(new) == "right" && (kind(old[key]) == "refused" || kind(old[key]) == "misread")) {
            gainedBy[r]++
            if (!($1 in lostOf) && !($1 in gainedOf)) families[++familyCount] = $1
            gainedOf[$1]++
            if (++gained <= shown) gainedIds[gained] = key "\n        " rev ": " old[key] "; here: " new
        } else if (old[key] != new) {
            other++
        }
    }
    END {
        for (key in old) if (!(key in seen)) only++
        printf "Kept and played right by %s, refused or misread here: %d\n", rev, lost
        for (i = 1; i <= lost && i <= shown; i++) printf "    %s\n", lostIds[i]
        printf "Kept and played right here, refused or misread by %s: %d\n", rev, gained
        for (i = 1; i <= gained && i <= shown; i++) printf "    %s\n", gainedIds[i]
        printf "Judged otherwise differently: %d\n", other
        if (familyCount > 0) printf "\n%7s %7s   %s\n", rev, "here", "right by one alone, by family"
        for (i = 1; i <= familyCount; i++) printf "%7d %7d   %s\n", lostOf[families[i]], gainedOf[families[i]], families[i]
        if (only > 0) printf "Presses that only one sweep made: %d\n", only
        # Refused, rightly or wrongly as the sweep judges it; faults other than those.
        printf "\n%-10s %8s   %-39s   %-39s   %s\n", "", "", "by " rev, "here", "right by one alone"
        printf "%-10s %8s", "receiver", "presses"
        for (s = 0; s < 2; s++) printf "   %7s %7s %7s %7s %7s", "right", "refused", "wrongly", "misread", "fault"
        printf "   %7s %7s\n", rev, "here"
        split("old new", sides, " ")
        for (i = 1; i <= receivers; i++) {
            r = order[i]
            printf "%-10s %8d", r, presses[r]
            for (s = 1; s <= 2; s++)
                printf "   %7d %7d %7d %7d %7d", count[r, sides[s], "right"], count[r, sides[s], "refused"],
                    count[r, sides[s], "wrongly"], count[r, sides[s], "misread"], count[r, sides[s], "fault"]
            printf "   %7d %7d\n", lostBy[r], gainedBy[r]
        }
    }
' "$scratch/rev.log" "$scratch/this.log"
