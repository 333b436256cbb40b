# Sourced by the scripts that put a data folder on a network file system: a GlusterFS volume on this machine, and
# client mounts of it, each a client process with caches of its own, as each workstation of an office has. All of it
# is reached over loopback, and what share_up starts, share_down stops by pid.

share_volume=corvanelle
share_folder=
share_server=
share_pids=()
share_bricks=()
share_mounts=()
share_mount_count=0

# What share_up builds into the volume before it starts, and the machine of its last mount: set them before.
share_error_gen=   # yes: the server can be made to fail calls, by share_fail
share_delay=       # microseconds that the server holds every call
share_plain=       # yes: beside the delayed volume a second one without the delay, mounted at share_plain_mount
share_plain_mount=
share_skew=        # seconds, with their sign, by which the clock of the last mount's machine is off
share_faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1

# share_clock <skew>: the environment of a program on the machine whose clock is off by that many seconds.
share_clock() {
    echo "LD_PRELOAD=$share_faketime" "FAKETIME=$1" FAKETIME_DONT_FAKE_MONOTONIC=1
}

# share_up <mounts> [replica]: prints nothing; leaves the mount points in share_mounts.
share_up() {
    local mounts=$1 replica=${2:-1} host brick=() i pid volume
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
    for volume in "$share_volume" "$share_volume-plain"; do # left by an earlier run
        gluster --mode=script volume info "$volume" >/dev/null 2>&1 || continue
        gluster --mode=script volume stop "$volume" force >/dev/null 2>&1 || true
        gluster --mode=script volume delete "$volume" >/dev/null
    done
    for i in $(seq "$replica"); do
        brick+=("$host:$share_folder/brick$i")
        share_bricks+=("$share_folder/brick$i")
    done
    share_create "$share_volume" "$replica" "${brick[@]}"
    if [[ -n $share_error_gen ]]; then # the translator that fails calls, failing none yet: at 0 % it would crash
        share_set debug.error-gen posix debug.error-failure 1 debug.random-failure off debug.error-fops "$share_no_fops"
    fi
    if [[ -n $share_delay ]]; then
        # Above the locks translator, so that lock calls wait as every other call does over a network.
        share_set debug.delay-gen locks delay-gen.delay-percentage 100% delay-gen.delay-duration "$share_delay" \
            delay-gen.enable "$share_fops"
    fi
    gluster --mode=script volume start "$share_volume" >/dev/null
    # The server's own count of the calls that it answers, for share_calls.
    gluster --mode=script volume profile "$share_volume" start >/dev/null
    share_note_bricks
    if [[ -n $share_plain ]]; then # a brick's delay cannot be changed while it runs, so the other has none
        share_create "$share_volume-plain" 1 "$host:$share_folder/plain-brick"
        gluster --mode=script volume start "$share_volume-plain" >/dev/null
        mkdir "$share_folder/plain"
        glusterfs --volfile-server="$host" --volfile-id="$share_volume-plain" --pid-file="$share_folder/plain.pid" \
            --log-file="$share_folder/plain.log" "$share_folder/plain"
        share_pids+=("$(cat "$share_folder/plain.pid")")
        share_await_mount "$share_folder/plain"
        chmod 777 "$share_folder/plain"
        share_plain_mount=$share_folder/plain
        share_note_bricks "$share_volume-plain"
    fi
    share_mounts=() share_mount_count=$mounts
    for i in $(seq "$mounts"); do
        mkdir "$share_folder/mount$i"
        share_mounts+=("$share_folder/mount$i")
        share_mount "$i"
    done
    chmod 777 "${share_mounts[0]}"
}

# share_mount <n> [place]: mounts the volume at the place of mount n, or at the place given, through a client of its
# own; that of the last mount runs on the machine whose clock is off, when one is.
share_mount() {
    local clock=() mount=$share_folder/mount$1
    if [[ -n $share_skew ]] && (($1 == share_mount_count)); then
        read -ra clock <<<"$(share_clock "$share_skew")"
    fi
    env "${clock[@]}" glusterfs --volfile-server="$(hostname)" --volfile-id="$share_volume" \
        --pid-file="$mount.pid" --log-file="$mount.log" "${2:-$mount}"
    share_pids+=("$(cat "$mount.pid")")
    share_await_mount "${2:-$mount}"
}

# share_lose_client <n>: kills the client of mount n, as a machine that loses the server does; its mount stays, dead.
share_lose_client() {
    local pid
    pid=$(cat "$share_folder/mount$1.pid")
    kill -KILL "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
}

# share_remount <n>: mounts the volume again at the place of mount n, whose client was lost, as an administrator does.
# The new mount is made beside it and moved onto it, so that no workstation finds the place empty, as one would
# between an unmounting and a mounting; the dead mount stays beneath it until the share goes down.
share_remount() {
    local mount=$share_folder/mount$1
    mkdir -p "$mount.new"
    share_mount "$1" "$mount.new"
    mount --no-canonicalize --move "$mount.new" "$mount" # no look at the dead mount, which would fail
    rmdir "$mount.new"
}

# share_create <volume> <replica> <brick>...: a volume with the settings of every share here, not yet started.
share_create() {
    local volume=$1 replica=$2
    shift 2
    if ((replica > 1)); then
        gluster --mode=script volume create "$volume" replica "$replica" "$@" force >/dev/null
    else
        gluster --mode=script volume create "$volume" "$@" force >/dev/null
    fi
    # The settings that GlusterFS ships for databases; the mounts keep every cache of their own.
    gluster --mode=script volume set "$volume" group db-workload >/dev/null
}

# share_calls: prints "<count> <call>" for each kind of call that the server answered since the last share_calls, or
# since the volume started, most first. Releases are left out: a client sends them after a file's last closing, and
# nobody waits for their answer.
share_calls() {
    gluster --mode=script volume profile "$share_volume" info incremental 2>/dev/null |
        awk '$NF ~ /^[A-Z]+$/ && $(NF - 1) ~ /^[0-9]+$/ && $NF != "RELEASE" && $NF != "RELEASEDIR" { n[$NF] += $(NF - 1) }
             END { for (call in n) print n[call], call }' | sort -rn
}

# share_await_mount <folder>: until the client there has found the server and answers.
share_await_mount() {
    local i
    for i in $(seq 150); do
        mountpoint -q "$1" 2>/dev/null && stat "$1/." >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    echo "The client mount at $1 does not answer." >&2
    return 1
}

# Every call that a workstation makes of the server.
share_fops=lookup,stat,readlink,mknod,mkdir,unlink,rmdir,symlink,rename,link,truncate,open,read,write,statfs,flush,\
fsync,setxattr,getxattr,opendir,fsyncdir,access,create,ftruncate,fstat,lk,inodelk,finodelk,entrylk,fentrylk,\
xattrop,fxattrop,fgetxattr,fsetxattr,setattr,fsetattr,readdir,readdirp,fallocate,zerofill,seek

# A call that no workstation makes.
share_no_fops=discard

# share_fail <percent>: the server fails that share of the workstations' calls from now on; 0 stops it.
share_fail() {
    if (($1 > 0)); then
        share_set debug.error-failure "$1" debug.error-fops "$share_fops"
    else
        share_set debug.error-fops "$share_no_fops"
    fi
}

# share_set <option> <value> [<option> <value>...]
share_set() {
    while (($#)); do
        gluster --mode=script volume set "$share_volume" "$1" "$2" >/dev/null
        shift 2
    done
}

# share_note_bricks [volume]: notes the pids of the bricks that run now, for share_down.
share_note_bricks() {
    local pid
    for pid in /var/run/gluster/vols/"${1:-$share_volume}"/*.pid; do share_pids+=("$(cat "$pid")"); done
}

# share_brick_online <brick folder>: whether the server counts that brick as running.
share_brick_online() {
    gluster --mode=script volume status "$share_volume" "$(hostname):$1" detail 2>/dev/null | grep -q '^Online.*: Y'
}

# share_kill_brick <brick folder>: ends the brick's process as a power cut would, and waits until the server knows.
share_kill_brick() {
    local pid
    pid=$(gluster --mode=script volume status "$share_volume" "$(hostname):$1" detail 2>/dev/null |
        awk -F: '/^Pid/ { gsub(/ /, "", $2); print $2 }')
    [[ -n $pid ]] && kill -KILL "$pid"
    while share_brick_online "$1"; do sleep 0.2; done
}

# Starts every brick that is down, and waits until each runs and its clients have found it.
share_start_bricks() {
    local brick i
    # A brick that has only just died is not always started at the first request.
    for i in $(seq 60); do
        gluster --mode=script volume start "$share_volume" force >/dev/null 2>&1 || true
        for brick in "${share_bricks[@]}"; do
            share_brick_online "$brick" || continue 2
        done
        share_note_bricks
        return 0
    done
    echo "The server's bricks do not start again." >&2
    return 1
}

# Heals a volume of replicas after a brick was away, and waits until no entry is left to heal.
share_heal() {
    gluster --mode=script volume heal "$share_volume" >/dev/null
    while gluster --mode=script volume heal "$share_volume" info 2>/dev/null | grep -q '^Number of entries: [1-9]'; do
        sleep 1
    done
}

share_down() {
    [[ -n $share_folder ]] || return 0
    local mount pid volume
    share_note_bricks 2>/dev/null # also those started again since
    for pid in "$share_folder"/mount*.pid; do # and the clients that mounted a lost mount again
        [[ -f $pid ]] && share_pids+=("$(cat "$pid")")
    done
    for mount in "${share_mounts[@]}"; do
        while grep -q " $mount " /proc/mounts; do # a mount again at its place lies on the dead one
            umount "$mount" 2>/dev/null || umount -l "$mount" || break # a client that was killed leaves its mount dead
        done
    done
    [[ -z $share_plain_mount ]] || umount "$share_plain_mount" 2>/dev/null || umount -l "$share_plain_mount"
    for volume in "$share_volume" "$share_volume-plain"; do
        gluster --mode=script volume info "$volume" >/dev/null 2>&1 || continue
        gluster --mode=script volume stop "$volume" force >/dev/null 2>&1 || true
        gluster --mode=script volume delete "$volume" >/dev/null 2>&1 || true
    done
    for pid in "${share_pids[@]}"; do # the bricks and the clients, which are nobody's children here
        kill "$pid" 2>/dev/null && while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    done
    if [[ -n $share_server ]]; then
        kill "$share_server" 2>/dev/null
        wait "$share_server" 2>/dev/null || true
    fi
    rm -rf "$share_folder"
    share_folder= share_server= share_pids=() share_bricks=() share_mounts=() share_mount_count=0 share_plain_mount=
}
