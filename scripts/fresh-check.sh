#!/usr/bin/env bash
# The README's two commands on a fresh machine. Makes a minimal Debian 12
# root with debootstrap, from the Debian mirror this machine's apt uses,
# clones the project into it from a local repository and there, as root with
# a bare environment:
#   - runs `bash scripts/run.sh` on a private X server of this machine, waits
#     for the main menu, presses Esc and expects status 0;
#   - runs `bash scripts/test.sh`.
# With --as-user they run as an ordinary user, pupil, instead: first with no
# sudo on the machine (run.sh must say what is missing and stop), then with
# sudo installed by root and set up for that user.
# Prints pass or fail and the wall time of each. Needs root and the network to
# Debian's mirror and npm; takes several minutes (more on a slow mirror), so
# it is not part of the tests. The mounts it makes live in a mount namespace
# of its own and are undone on every way out.
#
#   scripts/fresh-check.sh [--as-user] [--keep] [--root DIR] [REPO [REV]]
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
user=root
root=$here/build-fresh/root
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1 ;;
    --as-user) user=pupil ;;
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
  [ -z "$child" ] || kill -KILL "$child" 2>/dev/null || true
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

home=/root
if [ "$user" != root ]; then
  home=/home/$user
  chroot "$root" useradd --create-home --shell /bin/bash "$user"
fi
echo "-- git clone $repo ($(git -C "$repo" rev-parse --short "$commit")) into $home/curvepark"
git clone --quiet --no-checkout "$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir)" \
  "$root$home/curvepark"
git -C "$root$home/curvepark" checkout --quiet --detach "$commit"
chroot "$root" chown -R "$user:" "$home/curvepark"

# The root becomes a mount of its own, so that each command can enter it as
# the root of its namespaces (chroot would do, but a chrooted process may not
# make the user namespaces that test-web.sh uses when not run as root).
mount_in_root --bind "$root" "$root"
mount_in_root -t sysfs sysfs "$root/sys"
mount_in_root --bind /dev "$root/dev"
mount_in_root --bind /dev/pts "$root/dev/pts"
mount_in_root -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

# entry=(...): the command that runs bash command line $2 as user $1 (with
# any further NAME=VALUE for its environment), in the bare environment of a
# login, in mount and pid namespaces of their own rooted in the root:
# killing the entry ends everything it started.
entry_for() {
  local as=$1 command=$2 home=/root ids=()
  shift 2
  if [ "$as" != root ]; then
    home=/home/$as
    ids=(setpriv --reuid="$as" --regid="$as" --init-groups)
  fi
  entry=(unshare --mount --pid --fork --kill-child --propagation private
    bash -c 'cd "$1" && pivot_root . mnt && mount -t proc proc /proc && umount -l /mnt && shift && exec "$@"'
    enter "$root" "${ids[@]}" /usr/bin/env -i PATH="$bare_path" HOME="$home" USER="$as" LOGNAME="$as" TERM=dumb
    "$@" bash -c "$command")
}
in_root() { # USER COMMAND LOG: the entry for COMMAND as a long step, its output to LOG
  entry_for "$1" "$2"
  step "${entry[@]}" </dev/null >"$3" 2>&1
}

failed=0
if [ "$user" != root ]; then
  echo "-- bash scripts/run.sh as $user, with no sudo on the machine (log: $logs/no-sudo.log)"
  status=0
  in_root "$user" 'cd ~/curvepark && bash scripts/run.sh' "$logs/no-sudo.log" || status=$?
  if [ $status -ne 0 ] && grep -q 'sudo is not installed' "$logs/no-sudo.log"; then
    echo "   status $status, saying what is missing and how to install it"
  else
    failed=1
    echo "   FAIL: status $status"
    tail -20 "$logs/no-sudo.log"
  fi
  echo "-- root installs sudo and lets $user use it (without a password: nobody types one here)"
  in_root root "apt-get update -q && apt-get install -y -q sudo && usermod -aG sudo $user &&
    echo '$user ALL=(ALL:ALL) NOPASSWD: ALL' >/etc/sudoers.d/$user" "$logs/sudo.log" ||
    { tail -20 "$logs/sudo.log"; echo "   FAIL: sudo could not be set up"; exit 1; }
fi

# run.sh on this machine's X server: its socket folder is shown in the root.
echo "-- bash scripts/run.sh as $user (log: $logs/run.log)"
mkdir -p -m 1777 /tmp/.X11-unix
mount_in_root --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
run_status=0
start=$(seconds_now)
entry_for "$user" 'cd ~/curvepark && exec bash scripts/run.sh' DISPLAY=@DISPLAY@
step /usr/bin/python3 - "$here" "$root$home/curvepark" "$logs/run.log" "${entry[@]}" <<'PY' || run_status=$?
import os, subprocess, sys, time

here, project, log = sys.argv[1:4]
command = sys.argv[4:]
sys.path.insert(0, os.path.join(here, 'tests', 'e2e'))
import harness  # noqa: E402

menu_timeout = 45 * 60  # installing and building come first
server = harness.Xvfb()
xenv = {'PATH': '/usr/bin:/bin', 'DISPLAY': server.display}
started = time.monotonic()

def fail(why):
    print('   FAIL: ' + why, flush=True)
    sys.exit(1)

def grab():
    dump = subprocess.run(['xwd', '-root', '-silent'], env=xenv, check=True, stdout=subprocess.PIPE).stdout
    return harness.parse_xwd(dump)

def window_shown():
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '.'], env=xenv,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return found.returncode == 0 and found.stdout.strip()

with open(log, 'wb') as out:
    program = subprocess.Popen([word.replace('@DISPLAY@', server.display) for word in command],
                               stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                               preexec_fn=harness._die_with_parent)
try:
    # The main menu is shown: a window, and the same picture in three grabs.
    seen = []
    while len(seen) < 3 or seen[-1] != seen[-2] or seen[-2] != seen[-3] or seen[-1].colours() == {0}:
        if program.poll() is not None:
            fail('run.sh ended with status %d before the main menu was shown' % program.returncode)
        if time.monotonic() - started > menu_timeout:
            fail('no main menu after %d min' % (menu_timeout // 60))
        time.sleep(0.3)
        seen = (seen + [grab()])[-3:] if window_shown() else []
    shown = time.monotonic() - started
    print('   the main menu was shown %d min %04.1f s after the start' % (shown // 60, shown % 60))
    with open(os.path.join(project, 'docs/images/main_menu.png'), 'rb') as f:
        picture = harness.parse_png(f.read())
    differing = sum(1 for a, b in zip(seen[-1].rgb, picture.rgb) if a != b)
    print('   the screen %s the README\'s picture of the main menu'
          % ('is' if differing == 0 else 'differs in %d pixels from' % differing))
    subprocess.run(['xdotool', 'key', 'Escape'], env=xenv, check=True)
    try:
        status = program.wait(30)
    except subprocess.TimeoutExpired:
        fail('the program did not end within 30 s of Esc')
    if status != 0:
        fail('status %d after Esc' % status)
    print('   Esc: status 0')
finally:
    if program.poll() is None:
        program.kill()
        program.wait()
    server.stop()
PY
run_time=$(took "$start")
# The test command's X servers make that folder themselves, as on a machine
# where no X server has run yet.
umount "$root/tmp/.X11-unix" && rmdir "$root/tmp/.X11-unix" || true
if [ $run_status -ne 0 ]; then
  failed=1
  tail -30 "$logs/run.log"
fi

echo "-- bash scripts/test.sh as $user (log: $logs/test.log)"
test_status=0
start=$(seconds_now)
in_root "$user" 'cd ~/curvepark && bash scripts/test.sh' "$logs/test.log" || test_status=$?
test_time=$(took "$start")
if [ $test_status -ne 0 ]; then
  failed=1
  tail -60 "$logs/test.log"
fi

verdict() { [ "$1" -eq 0 ] && echo PASS || echo FAIL; }
echo "== Fresh Debian 12 ($release, minbase), $(git -C "$repo" rev-parse --short "$commit"), as $user:"
echo "   bash scripts/run.sh:  $(verdict $run_status), $run_time$([ $run_status -ne 0 ] || echo ' (menu shown, Esc)')"
echo "   bash scripts/test.sh: $(verdict $test_status), $test_time$([ $test_status -eq 0 ] || echo " (status $test_status)")"
exit $failed
