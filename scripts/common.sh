# Shared by ./play and ./check. Source it with the project's root in $root.

# Installs the packages of packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt by hand." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure DIRECTORY [CMAKE OPTIONS]: prepares a build directory, the first time.
configure() {
    [[ -f $root/$1/build.ninja ]] || cmake -G Ninja -S "$root" -B "$root/$1" "${@:2}" >/dev/null
}
