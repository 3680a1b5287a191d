#!/usr/bin/env bash
# The README's two commands on a fresh machine. Makes a minimal Debian 12
# root with debootstrap, from the Debian mirror this machine's apt uses,
# clones the project into it from a local repository and there, as root with
# a bare environment:
#   - runs `bash scripts/run.sh` on a private X server of this machine, waits
#     for the main menu, presses Esc and expects status 0;
#   - runs `bash scripts/test.sh`.
# Prints pass or fail and the wall time of each. Needs root and the network to
# Debian's mirror and npm; takes several minutes (more on a slow mirror), so it is not
# part of the tests. The mounts it makes live in a mount namespace of its own
# and are undone on every way out.
#
#   scripts/fresh-check.sh [--keep] [--root DIR] [REPO [REV]]
#     REPO        the git repository to clone (default: the checkout this script is in)
#     REV         the commit to check (default: REPO's HEAD; uncommitted changes are not seen)
#     --root DIR  where the fresh root is made (default: build-fresh/root here); a root
#                 of an earlier run there is removed first; the logs go beside it
#     --keep      leave the root in place afterwards (it stays anyway when a check fails)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
release=bookworm
bare_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

case "${1:-}" in
  -h | --help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-check: run this as root (it makes a root with debootstrap and mounts /proc and /dev in it)" >&2
  exit 1
fi
# Every mount below goes into this private namespace and vanishes with it.
if [ -z "${CURVEPARK_FRESH_NAMESPACE:-}" ]; then
  exec unshare --mount --propagation private env CURVEPARK_FRESH_NAMESPACE=1 bash "$0" "$@"
fi

keep=0
root=$here/build-fresh/root
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1 ;;
    --root) root=$2; shift ;;
    *) args+=("$1") ;;
  esac
  shift
done
root=$(realpath -m "$root")
repo=${args[0]:-$here}
rev=${args[1]:-HEAD}
logs=$(dirname "$root")
marker=$root/.curvepark-fresh-root

seconds_now() { date +%s.%N; }
took() { # seconds since $1, as "M min S s"
  awk -v s="$1" -v e="$(seconds_now)" 'BEGIN { t = e - s; printf "%d min %04.1f s", t / 60, t - 60 * int(t / 60) }'
}

mounts=()
mount_in_root() { # mount ARGS... TARGET (TARGET inside the root)
  local target=${*: -1}
  mkdir -p "$target"
  mount "$@"
  mounts+=("$target")
}
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
  done
  mounts=()
}
stop_root_processes() { # whatever still runs inside the root (started by this check)
  local signal pid
  for signal in TERM KILL; do
    for pid in /proc/[0-9]*; do
      [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill "-$signal" "${pid#/proc/}" 2>/dev/null || true
    done
    [ $signal = KILL ] || sleep 1
  done
}
anything_mounted_below() {
  awk -v r="$1/" 'index($5 "/", r) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo
}
cleanup() {
  local status=$?
  stop_root_processes
  unmount_all
  [ -e "$marker" ] || return 0
  if [ $keep -eq 0 ] && [ $status -eq 0 ] && ! anything_mounted_below "$root"; then
    rm -rf --one-file-system "$root"
  else
    echo "The fresh root stays in $root"
  fi
}
child=
on_signal() {
  [ -z "$child" ] || kill -TERM "$child" 2>/dev/null || true
  exit 130
}
trap cleanup EXIT
trap on_signal INT TERM
step() { # COMMAND...: a long step, run so that a signal to this script stops it at once
  "$@" <&0 &
  child=$!
  local status=0
  wait "$child" || status=$?
  child=
  return $status
}

# The tools this check uses on this machine.
bash "$here/scripts/setup.sh" fresh-check

# The Debian 12 entries of the apt sources in folder $1: "URI SUITE COMPONENTS...".
debian_sources() {
  /usr/bin/python3 - "$release" "$1" <<'PY'
import glob, re, sys

release, apt = sys.argv[1:]
debian_components = {'main', 'contrib', 'non-free', 'non-free-firmware'}
entries = []

def add(types, uris, suites, components):
    if 'deb' not in types:
        return
    for uri in uris:
        for suite in suites:
            if suite in (release, release + '-updates', release + '-security') and 'main' in components:
                entries.append((uri.rstrip('/'), suite, [c for c in components if c in debian_components]))

for name in [apt + '/sources.list'] + sorted(glob.glob(apt + '/sources.list.d/*.list')):
    try:
        text = open(name).read()
    except FileNotFoundError:
        continue
    for line in text.splitlines():
        words = re.sub(r'\[[^\]]*\]', ' ', line.split('#', 1)[0]).split()
        if len(words) >= 4:
            add([words[0]], [words[1]], [words[2]], words[3:])

for name in sorted(glob.glob(apt + '/sources.list.d/*.sources')):
    for stanza in re.split(r'\n[ \t]*\n', open(name).read()):
        fields, key = {}, None
        for line in stanza.splitlines():
            if line.startswith('#'):
                continue
            if line[:1] in (' ', '\t') and key:
                fields[key] += ' ' + line.strip()
            elif ':' in line:
                key, value = line.split(':', 1)
                key = key.strip().lower()
                fields[key] = value.strip()
        if fields.get('enabled', 'yes').lower() != 'no':
            add(fields.get('types', '').split(), fields.get('uris', '').split(),
                fields.get('suites', '').split(), fields.get('components', '').split())

for uri, suite, components in entries:
    print(uri, suite, ' '.join(components))
PY
}
sources=$(debian_sources /etc/apt)
mirror=$(awk -v r="$release" '$2 == r { print $1; exit }' <<<"$sources")
if [ -z "$mirror" ]; then
  echo "fresh-check: this machine's apt sources name no Debian 12 ($release) mirror" >&2
  exit 1
fi

commit=$(git -C "$repo" rev-parse --verify "$rev^{commit}")
if [ "$rev" = HEAD ] && [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
  echo "Note: $repo has uncommitted changes; the check sees only the commit."
fi
echo "== Fresh Debian 12 check of $(git -C "$repo" log -1 --format='%h %s' "$commit")"

# A root from an earlier run goes first (never a folder this check did not
# make, nor anything through a mount left in it).
if [ -e "$root" ]; then
  if [ ! -e "$marker" ] && [ -n "$(ls -A "$root" 2>/dev/null)" ]; then
    echo "fresh-check: $root is not a root made by this check; choose another --root" >&2
    exit 1
  fi
  if anything_mounted_below "$root"; then
    echo "fresh-check: something is still mounted below $root; unmount it first" >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
fi
mkdir -p "$root" "$logs"
touch "$marker"

echo "-- debootstrap --variant=minbase $release from $mirror (log: $logs/debootstrap.log)"
start=$(seconds_now)
if ! step debootstrap --variant=minbase "$release" "$root" "$mirror" >"$logs/debootstrap.log" 2>&1; then
  tail -20 "$logs/debootstrap.log"
  echo "debootstrap failed"
  exit 1
fi
echo "   done in $(took "$start")"

# The apt sources a fresh install from that mirror has.
rm -f "$root/etc/apt/sources.list"
while read -r uri suite components; do
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: %s\n\n' \
    "$uri" "$suite" "$components" /usr/share/keyrings/debian-archive-keyring.gpg
done <<<"$sources" >"$root/etc/apt/sources.list.d/debian.sources"
echo "   apt sources in the root: $(awk '{ printf "%s%s %s", sep, $1, $2; sep = ", " }' <<<"$sources")"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# No service starts inside the root (nothing would stop it again).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# Certificate authorities this machine adds to its trust store (its network
# may look into https traffic, to npm's registry among others): the root gets
# them where an administrator puts local ones, and Debian's ca-certificates
# takes them in when a package installs it.
local_cas=()
while IFS= read -r -d '' ca; do
  local_cas+=("$ca")
done < <(find /usr/local/share/ca-certificates -name '*.crt' -type f -print0 2>/dev/null)
for extra in "${NODE_EXTRA_CA_CERTS:-}" "$(command -v npm >/dev/null && npm config get cafile 2>/dev/null || true)"; do
  case "$extra" in
    "" | null | undefined | /etc/ssl/certs/ca-certificates.crt) ;;
    *) [ -f "$extra" ] && local_cas+=("$extra") ;;
  esac
done
if [ ${#local_cas[@]} -gt 0 ]; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  for ca in "${local_cas[@]}"; do
    name=$(basename "$ca")
    cp "$ca" "$root/usr/local/share/ca-certificates/${name%.*}.crt"
  done
  echo "   this machine trusts certificate authorities of its own (its network may need them" \
    "for https, npm's registry among others); copied into the root's" \
    "/usr/local/share/ca-certificates: ${local_cas[*]}"
fi

echo "-- git clone $repo ($(git -C "$repo" rev-parse --short "$commit")) into /root/curvepark"
git clone --quiet --no-checkout "$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir)" \
  "$root/root/curvepark"
git -C "$root/root/curvepark" checkout --quiet --detach "$commit"

mount_in_root -t proc proc "$root/proc"
mount_in_root -t sysfs sysfs "$root/sys"
mount_in_root --bind /dev "$root/dev"
mount_in_root --bind /dev/pts "$root/dev/pts"
mount_in_root -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

# run.sh on this machine's X server: its socket folder is shown in the root.
echo "-- bash scripts/run.sh (log: $logs/run.log)"
mkdir -p -m 1777 /tmp/.X11-unix
mount_in_root --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
run_status=0
start=$(seconds_now)
step /usr/bin/python3 - "$here" "$root" "$logs/run.log" "$bare_path" <<'PY' || run_status=$?
import os, subprocess, sys, time

here, root, log, path = sys.argv[1:]
sys.path.insert(0, os.path.join(here, 'tests', 'e2e'))
import harness  # noqa: E402

menu_timeout = 45 * 60  # installing and building come first
server = harness.Xvfb()
xenv = {'PATH': '/usr/bin:/bin', 'DISPLAY': server.display}
started = time.monotonic()

def grab():
    dump = subprocess.run(['xwd', '-root', '-silent'], env=xenv, check=True, stdout=subprocess.PIPE).stdout
    return harness.parse_xwd(dump)

def window_shown():
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '.'], env=xenv,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return found.returncode == 0 and found.stdout.strip()

with open(log, 'wb') as out:
    program = subprocess.Popen(
        ['chroot', root, '/usr/bin/env', '-i', 'PATH=' + path, 'HOME=/root', 'TERM=dumb',
         'DISPLAY=' + server.display, 'bash', '-c', 'cd /root/curvepark && exec bash scripts/run.sh'],
        stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
try:
    # The main menu is shown: a window, and the same picture in three grabs.
    seen = []
    while len(seen) < 3 or seen[-1] != seen[-2] or seen[-2] != seen[-3] or seen[-1].colours() == {0}:
        if program.poll() is not None:
            sys.exit('   FAIL: run.sh ended with status %d before the main menu was shown' % program.returncode)
        if time.monotonic() - started > menu_timeout:
            sys.exit('   FAIL: no main menu after %d min' % (menu_timeout // 60))
        time.sleep(0.3)
        seen = (seen + [grab()])[-3:] if window_shown() else []
    shown = time.monotonic() - started
    print('   the main menu was shown %d min %04.1f s after the start' % (shown // 60, shown % 60))
    with open(os.path.join(root, 'root/curvepark/docs/images/main_menu.png'), 'rb') as f:
        picture = harness.parse_png(f.read())
    differing = sum(1 for a, b in zip(seen[-1].rgb, picture.rgb) if a != b)
    print('   the screen %s the README\'s picture of the main menu'
          % ('is' if differing == 0 else 'differs in %d pixels from' % differing))
    subprocess.run(['xdotool', 'key', 'Escape'], env=xenv, check=True)
    try:
        status = program.wait(30)
    except subprocess.TimeoutExpired:
        sys.exit('   FAIL: the program did not end within 30 s of Esc')
    if status != 0:
        sys.exit('   FAIL: status %d after Esc' % status)
    print('   Esc: status 0')
finally:
    if program.poll() is None:
        program.kill()
        program.wait()
    server.stop()
PY
run_time=$(took "$start")
umount "$root/tmp/.X11-unix" 2>/dev/null || true
failed=0
if [ $run_status -ne 0 ]; then
  failed=1
  tail -30 "$logs/run.log"
fi

echo "-- bash scripts/test.sh (log: $logs/test.log)"
test_status=0
start=$(seconds_now)
step chroot "$root" /usr/bin/env -i PATH="$bare_path" HOME=/root TERM=dumb \
  bash -c 'cd /root/curvepark && bash scripts/test.sh' </dev/null >"$logs/test.log" 2>&1 || test_status=$?
test_time=$(took "$start")
if [ $test_status -ne 0 ]; then
  failed=1
  tail -60 "$logs/test.log"
fi

verdict() { [ "$1" -eq 0 ] && echo PASS || echo "FAIL (status $1)"; }
echo "== Fresh Debian 12 ($release, minbase), $(git -C "$repo" rev-parse --short "$commit"):"
echo "   bash scripts/run.sh:  $(verdict $run_status), $run_time (menu shown, Esc)"
echo "   bash scripts/test.sh: $(verdict $test_status), $test_time"
exit $failed
