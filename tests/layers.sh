#!/usr/bin/env bash
# Fails on every include that reaches up into a higher layer. The compiler can't tell, since all
# layers share one include root.
cd "$(dirname "$0")/../src" || exit 1

! {
    grep -rnE '#include "(modules|DUV|scenes|app)/' platform
    grep -rnE '#include "(DUV|scenes|app)/' modules
    grep -rnE '#include "DUV/quibraEngine/' DUV --exclude-dir=quibraEngine
    grep -rnE '#include "(scenes|app)/' DUV
    grep -rnE '#include "app/' scenes
} | grep .
