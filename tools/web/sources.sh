#!/usr/bin/env bash
# Downloads Debian's source packages of the browser build's libraries into a private apt state, so that the
# machine's own apt configuration stays as it is. The source lines are those of the machine's package lines.
#   sources.sh STATE_FOLDER PACKAGE...   prints, for each package, the folder its source was unpacked into
set -euo pipefail
state=$(realpath -m "$1")
shift
mkdir -p "$state"/{lists/partial,archives/partial,etc/sources.list.d,etc/preferences.d,src}

# deb lines become deb-src lines, in both of apt's formats.
sources=$state/etc/sources.list.d/debian.sources
: >"$sources.new"
for file in /etc/apt/sources.list.d/*.sources; do
  [[ -f $file ]] && sed -E 's/^Types:.*/Types: deb-src/' "$file" >>"$sources.new" && echo >>"$sources.new"
done
list=$state/etc/sources.list
: >"$list.new"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $file ]] && sed -nE 's/^deb(\s)/deb-src\1/p' "$file" >>"$list.new"
done
mv "$sources.new" "$sources"
mv "$list.new" "$list"

apt=(-o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::State::status=/var/lib/dpkg/status"
  -o "Dir::Cache=$state" -o "Dir::Cache::Archives=$state/archives" -o "Dir::Etc::SourceList=$list"
  -o "Dir::Etc::SourceParts=$state/etc/sources.list.d" -o "Dir::Etc::Preferences=$state/etc/preferences"
  -o "Dir::Etc::PreferencesParts=$state/etc/preferences.d" -o "Debug::NoLocking=true" -o "APT::Sandbox::User=root")
# Lists older than a day are fetched again.
if [[ -z $(find "$state/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit) ]]; then
  apt-get "${apt[@]}" -qq update >&2
fi

cd "$state/src"
for package in "$@"; do
  folder=
  # The newest version first; a mirror may lag behind its lists, so an older one will do.
  for version in $(apt-cache "${apt[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -rV); do
    upstream=${version#*:}
    upstream=${upstream%-*}
    pattern="$package-${upstream%%~*}*"
    folder=$(find . -maxdepth 1 -type d -name "$pattern" -print -quit)
    [[ -n $folder && -f $folder/.unpacked ]] && break
    if apt-get "${apt[@]}" -qq source "$package=$version" >&2; then
      folder=$(find . -maxdepth 1 -type d -name "$pattern" -print -quit)
      touch "$folder/.unpacked"
      break
    fi
    folder=
  done
  [[ -n $folder ]] || { echo "no source of $package could be had" >&2; exit 1; }
  echo "$package $version $state/src/${folder#./}"
done
