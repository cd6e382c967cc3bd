# What ./run and ./check share. Both source this from the root of the project.

say() { printf '==> %s\n' "$*"; }

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing, as root: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER SANITIZERS [TARGET...]
build() {
    local folder=$1 sanitizers=$2
    shift 2
    say "Building in $folder/"
    [[ -f $folder/build.ninja ]] ||
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DVORN_SANITIZE="$sanitizers"
    ninja -C "$folder" "$@"
}
