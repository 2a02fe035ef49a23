# Shared by ./run and ./test, from the project's root.

install_packages() {
    local wanted missing
    wanted=$(grep -Ev '^\s*(#|$)' packages.txt | sort)
    if ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] || echo "No apt here. The build needs what Debian calls:" $wanted >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "./$(basename "$0") needs the Debian packages that packages.txt lists: run it as root, or install sudo" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}
