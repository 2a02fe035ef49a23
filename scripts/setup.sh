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
        # Without sudo, or where it refuses, root installs them by hand, and builds nothing in this folder.
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "./$(basename "$0") needs these Debian packages:" $missing
            echo "As root, run:  apt-get update && apt-get install --no-install-recommends" $missing
            echo "Then run ./$(basename "$0") again as yourself."
            exit 1
        fi >&2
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
    # Files that another user made here, by building as root say, stop ninja halfway with "Permission denied".
    local me foreign
    me=$(id -u)
    if [ "$me" != 0 ] && [ -d "$folder" ]; then
        foreign=$(find "$folder" ! -user "$me" -print -quit)
        if [ -n "$foreign" ]; then
            echo "$folder/ holds files of another user, such as $foreign. As root, run:  chown -R $(id -un): $PWD/$folder" >&2
            exit 1
        fi
    fi
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}
