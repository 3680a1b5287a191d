#!/bin/sh
# The record benchmark (bench/record_bench) on three media: the build's disk,
# memory (/dev/shm) and, as root, a slow one: an ext4 file system on a loop
# device whose writes a blkio cgroup holds to IOPS a second (default 20, about
# a cheap USB stick's small synchronous writes). Everything made is removed
# again.
#
#   bench/record_figures.sh [BUILD_DIR] [IOPS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
iops=${2:-20}
bench="$build/bench/record_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true"

echo "== the build's disk"
(cd "$build" && $bench)
echo "== memory"
CURVEPARK_RECORD_DIR=/dev/shm $bench

cgroup=/sys/fs/cgroup/blkio
if [ "$(id -u)" -ne 0 ] || [ ! -w "$cgroup" ]; then
  echo "== a slow device: skipped (needs root and cgroup v1's blkio throttling)"
  exit 0
fi
scratch=$(mktemp -d)
loop=""
group="$cgroup/curvepark-record-$$"
cleanup() {
  mountpoint -q "$scratch/mnt" && umount "$scratch/mnt"
  [ -n "$loop" ] && losetup -d "$loop"
  [ -d "$group" ] && rmdir "$group"
  rm -rf "$scratch"
}
trap cleanup EXIT
truncate -s 64M "$scratch/disk.img"
loop=$(losetup -f --show "$scratch/disk.img")
mkfs.ext4 -q "$loop"
mkdir "$scratch/mnt"
mount "$loop" "$scratch/mnt"
mkdir "$group"
echo "$(lsblk -no MAJ:MIN "$loop" | tr -d ' ') $iops" >"$group/blkio.throttle.write_iops_device"
echo "== a device of $iops writes a second"
sh -c 'echo $$ >"$1/tasks"; shift; exec "$@"' sh "$group" env CURVEPARK_RECORD_DIR="$scratch/mnt" $bench
