# Sourced by the scripts that put a data folder on a network file system: a GlusterFS volume on this machine, and
# client mounts of it, each a client process with caches of its own, as each workstation of an office has. All of it
# is reached over loopback, and what share_up starts, share_down stops by pid.

share_volume=corvanelle
share_folder=
share_server=
share_pids=()

# share_up <mounts> [replica]: prints nothing; leaves the mount points in share_mounts.
share_up() {
    local mounts=$1 replica=${2:-1} host brick=() i pid
    install_packages glusterfs-server glusterfs-client
    host=$(hostname)
    # The server refuses localhost as a brick's host, but takes the machine's own name where that is loopback.
    [[ $(getent ahostsv4 "$host" | awk 'NR == 1 { print $1 }') == 127.* ]] || {
        echo "The share needs this machine's name, $host, to lead to 127.0.0.1 (in /etc/hosts)." >&2
        return 1
    }
    if pgrep -x glusterd >/dev/null; then
        echo "A GlusterFS server runs here already; stop it first." >&2
        return 1
    fi
    share_folder=$(mktemp -d /tmp/corvanelle-share.XXXXXX)
    trap share_down EXIT
    glusterd -N --pid-file="$share_folder/glusterd.pid" >"$share_folder/glusterd.log" 2>&1 &
    share_server=$!
    for i in $(seq 50); do gluster --mode=script volume list >/dev/null 2>&1 && break; sleep 0.2; done
    if gluster --mode=script volume info "$share_volume" >/dev/null 2>&1; then # left by an earlier run
        gluster --mode=script volume stop "$share_volume" force >/dev/null 2>&1 || true
        gluster --mode=script volume delete "$share_volume" >/dev/null
    fi
    for i in $(seq "$replica"); do brick+=("$host:$share_folder/brick$i"); done
    if ((replica > 1)); then
        gluster --mode=script volume create "$share_volume" replica "$replica" "${brick[@]}" force >/dev/null
    else
        gluster --mode=script volume create "$share_volume" "${brick[@]}" force >/dev/null
    fi
    # The settings that GlusterFS ships for databases; the mounts keep every cache of their own.
    gluster --mode=script volume set "$share_volume" group db-workload >/dev/null
    gluster --mode=script volume start "$share_volume" >/dev/null
    for pid in /var/run/gluster/vols/"$share_volume"/*.pid; do share_pids+=("$(cat "$pid")"); done
    share_mounts=()
    for i in $(seq "$mounts"); do
        mkdir "$share_folder/mount$i"
        glusterfs --volfile-server="$host" --volfile-id="$share_volume" --pid-file="$share_folder/mount$i.pid" \
            --log-file="$share_folder/mount$i.log" "$share_folder/mount$i"
        share_pids+=("$(cat "$share_folder/mount$i.pid")")
        for _ in $(seq 50); do mountpoint -q "$share_folder/mount$i" && break; sleep 0.2; done
        share_mounts+=("$share_folder/mount$i")
    done
    chmod 777 "${share_mounts[0]}"
}

share_down() {
    [[ -n $share_folder ]] || return 0
    local mount pid
    for mount in "$share_folder"/mount*; do
        mountpoint -q "$mount" && umount "$mount"
    done
    if gluster --mode=script volume info "$share_volume" >/dev/null 2>&1; then
        gluster --mode=script volume stop "$share_volume" force >/dev/null 2>&1 || true
        gluster --mode=script volume delete "$share_volume" >/dev/null 2>&1 || true
    fi
    for pid in "${share_pids[@]}"; do # the bricks and the clients, which are nobody's children here
        kill "$pid" 2>/dev/null && while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    done
    if [[ -n $share_server ]]; then
        kill "$share_server" 2>/dev/null
        wait "$share_server" 2>/dev/null || true
    fi
    rm -rf "$share_folder"
    share_folder= share_server= share_pids=()
}
