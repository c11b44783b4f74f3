#!/usr/bin/env bash
# Fails on every include that reaches up into a higher layer: in the program, in the tests that
# mirror it, and in the tools; and, within the platform, on one that reaches up into a higher part.
# The compiler can't tell, since all layers share include roots. Then it fails on each shape below
# that is broken, printing where.
cd "$(dirname "$0")/.." || exit 1
status=0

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
        path ~ /^support\/(loopbackServer|pixels|recordingDialogs)\./ || path ~ /^platform\//)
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
' || status=1

# No element is the friend of another, nor reaches into another's members by a pointer to them.
grep -rnE '\bfriend\b' src/DUV/quibraEngine/elements --include='*.[ch]pp' | grep -v 'friend class Model;' &&
    status=1
grep -rnE '\b(QuibraElement|Node|Vessel|Container|Pipe|Connector|Auxiliary|OperatorElement|Control)::\*' \
    src/DUV/quibraEngine --include='*.[ch]pp' && status=1

# The model holds the flows once, and a pipe's link is the one place that changes them.
grep -rnE '\bflows(\(\))?\.link[[:space:]]*\(' src tools --include='*.[ch]pp' |
    grep -v '^src/DUV/quibraEngine/elements/pipe/pipeAttachment\.cpp:' && status=1

# A pipe finds the tanks that it reaches by their boxes, not by asking the liquid's world.
grep -rnE '\bruntime\.physics\b' src/DUV/quibraEngine/elements --include='*.[ch]pp' && status=1

exit $status
