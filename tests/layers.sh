#!/usr/bin/env bash
# Fails on every include that reaches up into a higher layer: in the program, in the tests that
# mirror it, and in the tools; and, within the platform, on one that reaches up into a higher part.
# The compiler can't tell, since all layers share include roots. Then it fails on each shape below
# that is broken, printing where.
cd "$(dirname "$0")/.." || exit 1
failed=0

find src tests tools benchmarks -name '*.[ch]pp' -print0 | sort -z | xargs -0 awk '
# The layers from the bottom up. A file may include its own layer and those below.
BEGIN {
    count = split("platform modules duv engine scenes app tools main", order, " ")
    for (i = 1; i <= count; ++i)
        rank[order[i]] = i
    # The same within the platform. The runtime gathers the parts below it for those above.
    count = split("core display input time physics host runtime scene controls desktop", order, " ")
    for (i = 1; i <= count; ++i)
        partRank[order[i]] = i
}

# The layer of what a path names, below an include root; empty for a header of the system or of a
# library. The rig is the platform without a window, and drives the tests of the lower layers.
function layerOf(path) {
    if (path ~ /^driver\/(rig|recordingHost|temporaryFolder)\./ ||
        path ~ /^support\/(freshPages|loopbackServer|pixels|recordingDialogs)\./ || path ~ /^platform\//)
        return "platform"
    if (path ~ /^support\/modelFiles\./ || path ~ /^modules\//)
        return "modules"
    if (path ~ /^DUV\/quibraEngine\//)
        return "engine"
    if (path ~ /^DUV\//)
        return "duv"
    if (path ~ /^scenes\//)
        return "scenes"
    if (path ~ /^app\//)
        return "app"
    if (path ~ /^(driver|support|probe|fuzz|benchmarks)\//)
        return "tools"
    return ""
}

# The part of the platform that a path below the include root names.
function partOf(path) {
    if (path ~ /^platform\/host\/desktop\//)
        return "desktop"
    if (path ~ /^platform\/runtime\./)
        return "runtime"
    split(path, folders, "/")
    return folders[2]
}

function complain(why) {
    printf "%s:%d: %s\n", FILENAME, FNR, why
    failed = 1
}

FNR == 1 {
    path = FILENAME
    sub(/^(src|tests|tools)\//, "", path)
    own = FILENAME == "src/main.cpp" ? "main" : layerOf(path)
    # These drive the whole app, and so stand on the driver and name its scenes.
    drivesTheApp = FILENAME ~ /^tests\// && rank[own] >= rank["engine"]
    ownPart = FILENAME ~ /^src\/platform\// ? partOf(path) : ""
    if (ownPart != "" && !(ownPart in partRank))
        complain("lies in no part of the platform")
    if (own == "")
        complain("lies in no layer")
}

/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/ {
    header = $0
    sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", header)
    sub(/[>"].*/, "", header)
    if (header ~ /\.\.\//)
        complain("reaches out by a relative path: " header)
    # The program makes the desktop host in one place; the tests may make one of their own.
    if (header ~ /^platform\/host\/desktop\// && FILENAME ~ /^src\// &&
        FILENAME !~ /^src\/(main\.cpp|platform\/host\/desktop\/)/)
        complain("only main.cpp includes the desktop host: " header)
    theirs = drivesTheApp && header == "scenes/sceneNames.hpp" ? "tools" : layerOf(header)
    ceiling = drivesTheApp && theirs == "tools" ? "tools" : own
    if (theirs != "" && rank[theirs] > rank[ceiling])
        complain(own " includes " theirs ": " header)
    if (ownPart in partRank && theirs == "platform" && partRank[partOf(header)] > partRank[ownPart])
        complain("the platform\047s " ownPart " includes its " partOf(header) ": " header)
}

END { exit failed }
' || failed=1

# A run has one chain of steps: its clock is its one timer for them, set in one place.
if [ "$(grep -cE 'timers\.(at|after)[[:space:]]*\(' src/DUV/quibraEngine/run/simulation.cpp)" -ne 1 ]; then
    echo "src/DUV/quibraEngine/run/simulation.cpp: a run's timed steps go by its clock alone"
    failed=1
fi

# Elements are handed the services that they use by name, never the whole ui or runtime.
if grep -rnE '#[[:space:]]*include[[:space:]]*"(modules/ui|platform/runtime)\.hpp"|\b(Ui|Runtime)\b|\bui\(\)' \
    src/DUV/quibraEngine/elements --include='*.[ch]pp'; then
    failed=1
fi

# Elements and their handles take the canvas's services one by one, never the canvas itself.
if grep -nE '"DUV/quibraEngine/canvas\.hpp"|\bCanvas\b' -r src/DUV/quibraEngine/elements \
    src/DUV/quibraEngine/render/resizeHandle.[ch]pp; then
    failed=1
fi

# The rules are plain functions on values: they include only rules, records and the core.
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src/DUV/quibraEngine/rules |
    grep -vE '"(DUV/quibraEngine/(rules|document)|platform/core)/'; then
    failed=1
fi

# The connect gesture alone warns of circular logic; the connection rule only answers.
if grep -rn "create circular logic" src --include='*.[ch]pp' |
    grep -v '^src/DUV/quibraEngine/behaviour/connectGesture\.cpp:'; then
    failed=1
fi

# Prints what a rule found, and fails the check if it found anything.
breach() {
    [ -z "$2" ] && return
    printf '%s:\n%s\n' "$1" "$2"
    failed=1
}

# The edit session alone sets the canvas mode and tells of it; the canvas sends no mode up to the
# screens, and the run, not the model, says whether it is paused.
breach "sets the canvas mode" "$(grep -rnE '[.>]set(Canvas)?Mode[[:space:]]*\(' src tools tests --include='*.[ch]pp')"
breach "writes the mode outside the edit session" "$(grep -rnE '[^A-Za-z_]mode_[[:space:]]*=[^=]|exchange\(mode_' \
    src --include='*.cpp' | grep -v '^src/DUV/quibraEngine/editSession\.cpp:')"
breach "tells of a mode outside the edit session" "$(grep -rnE '\bmodeChanged\.emit\b' src tools tests \
    --include='*.[ch]pp' | grep -v '^src/DUV/quibraEngine/editSession\.cpp:')"
breach "the canvas sends more than these up" "$(awk '/enum class CanvasEvent/,/};/' \
    src/DUV/quibraEngine/canvas.hpp | grep -E '^[[:space:]]+[A-Z]' |
    grep -vE '^[[:space:]]+(HideMoreTools|StartListening|StopListening),')"
breach "the model keeps the run's pause" "$(grep -nE '\bisPaused\b' src/DUV/quibraEngine/model.hpp)"

# No element is the friend of another, nor reaches into another's members by a pointer to them.
grep -rnE '\bfriend\b' src/DUV/quibraEngine/elements --include='*.[ch]pp' | grep -v 'friend class Model;' &&
    failed=1
grep -rnE '\b(QuibraElement|Node|Vessel|Container|Pipe|Connector|Auxiliary|OperatorElement|Control)::\*' \
    src/DUV/quibraEngine --include='*.[ch]pp' && failed=1

# The model holds the flows once, and a pipe's link is the one place that changes them.
grep -rnE '\bflows(\(\))?\.link[[:space:]]*\(' src tools --include='*.[ch]pp' |
    grep -v '^src/DUV/quibraEngine/elements/pipe/pipeAttachment\.cpp:' && failed=1

# A pipe finds the tanks that it reaches by their boxes, not by asking the liquid's world.
grep -rnE '\bruntime\.physics\b' src/DUV/quibraEngine/elements --include='*.[ch]pp' && failed=1

# Nothing of the desktop lies outside its host, so that another platform builds the rest without it.
desktopOnly='#[[:space:]]*include[[:space:]]*<(dlfcn|execinfo|link|elf)\.h>'
desktopOnly+='|__cxa_throw|/proc/self|\bElfW\b|\bdladdr|\bdlsym\b'
if grep -rnE "$desktopOnly" src --include='*.[ch]pp' | grep -v '^src/platform/host/desktop/'; then
    echo "only the desktop host may do the above"
    failed=1
fi
if ! grep -qE '^quibra_layer\(quibra-platform platform EXCEPT host/desktop ' src/CMakeLists.txt; then
    echo "src/CMakeLists.txt: the platform's library must leave out host/desktop"
    failed=1
fi

# Qt paints only through the painter, which clears the vector registers when Qt's fills return.
qtPainting='\basm\b|__builtin_cpu_supports|\bQPainter[[:space:]]+[a-z][A-Za-z]*[[:space:]]*[({]'
if grep -rnE "$qtPainting" src --include='*.[ch]pp' | grep -v '^src/platform/display/painter\.cpp:'; then
    echo "only the painter paints with Qt and clears the vector registers"
    failed=1
fi

# Display objects hold plain listeners, and a file that declares a Signal includes it itself, so
# that a change to signals rebuilds only what uses them.
if grep -n 'platform/core/signal\.hpp' src/platform/display/displayObject.hpp ||
    grep -rlE '\bSignal<' src tools tests benchmarks --include='*.[ch]pp' |
    grep -v '^src/platform/core/signal\.hpp$' | xargs grep -L '"platform/core/signal\.hpp"' |
    grep .; then
    echo "a file that declares a Signal includes signal.hpp itself; displayObject.hpp does not"
    failed=1
fi

exit "${failed:-0}"
