# Sourced by the Windows and portable build scripts.
#
# Debian's SDL2 source package, the version Debian 12 ships, fetched through
# an apt configuration of the build folder's own (nothing under /etc/apt
# changes); apt checks it against the archive's signed index.
sdl_version=2.26.5+dfsg-1

# Debian's archive as the machine reaches it: the first URI of its own
# sources, or Debian's usual address.
debian_mirror() {
  local uri
  uri=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    grep -v security | head -n 1)
  [ -n "$uri" ] || uri=$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\(http[^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null |
    grep -v security | head -n 1)
  echo "${uri:-http://deb.debian.org/debian}"
}

# fetch_sdl_source FOLDER: the unpacked source in FOLDER/libsdl2-*, once;
# prints that folder.
fetch_sdl_source() {
  local folder=$1 apt=$1/apt source
  source=$(find "$folder" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' 2>/dev/null | head -n 1)
  if [ -n "$source" ] && [ "$(cat "$folder/.version" 2>/dev/null)" = "$sdl_version" ]; then
    echo "$source"
    return 0
  fi
  rm -rf "$folder"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$apt/prefs"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) bookworm main" \
    >"$apt/sources.list"
  local config=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::Etc::PreferencesParts=$apt/prefs" -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=root")
  apt-get "${config[@]}" update -q >/dev/null
  (cd "$folder" && apt-get "${config[@]}" source -q "libsdl2=$sdl_version" >/dev/null)
  echo "$sdl_version" >"$folder/.version"
  find "$folder" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' | head -n 1
}

# host_tools FOLDER: the icon (FOLDER/icons/curvepark-{48,128}.png), the
# screenshot tool and cclib, built on this machine in FOLDER.
host_tools() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCURVEPARK_SDL=OFF -DCURVEPARK_TESTS=OFF >/dev/null
  cmake --build "$1" --target curvepark_icons curvepark_screenshot curvepark_cclib >/dev/null
}
