#!/usr/bin/env bash
# The install step on a machine that lacks packages, with stand-ins for dpkg-query and apt-get: one line
# names what is installed and apt's pages stay hidden, unless the install fails, when its last lines show.
# Usage: install_packages.sh SCRIPT
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Every package is installed but those named in $work/missing.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
grep -qxF "${!#}" "$MISSING" || echo "install ok installed"
STUB
# apt-get prints a page of progress and fails when $FAIL is set.
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
for i in $(seq 1 200); do echo "Unpacking page $i of apt-get $1 ..."; done
[ "$1" = install ] && [ -n "${FAIL:-}" ] && { echo "E: Unable to locate package ${!#}"; exit 100; }
exit 0
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" MISSING="$work/missing"
fail() {
    echo "$1"
    cat "$work/out"
    exit 1
}

: >"$work/missing"
"$script" >"$work/out" 2>&1 || fail "with nothing missing the step failed"
[ ! -s "$work/out" ] || fail "with nothing missing the step said:"

printf 'xdotool\nsox\n' >"$work/missing"
"$script" >"$work/out" 2>&1 || fail "a good install failed"
[ "$(cat "$work/out")" = "Installing missing packages: sox xdotool" ] || fail "a good install said more than one line:"

status=0
FAIL=1 "$script" >"$work/out" 2>&1 || status=$?
[ $status -ne 0 ] || fail "a failed install ended with success"
head -n1 "$work/out" | grep -qx "Installing missing packages: sox xdotool" || fail "a failed install did not say what it installs:"
grep -q "E: Unable to locate package xdotool" "$work/out" || fail "a failed install hid its last lines:"
[ "$(wc -l <"$work/out")" -lt 40 ] || fail "a failed install showed more than its last lines:"
echo "install step test: one line when it works, the last lines when it fails"
