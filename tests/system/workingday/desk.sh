# What a day at the desk does: sets the desk up, waits for windows, presses keys and types, and shows what it saw when
# a step goes wrong. Sourced by the system tests that drive the real program.

# set_up_desk <program>: a home of its own for the program, installed as the user has it, in `home`; an X server on the
# first free display, with a window manager; and an opener of files and letters that notes each file in
# "$evidence/opened".
# Whatever it starts ends with the script, and the home goes too.
set_up_desk() {
    home=$(mktemp -d)
    export CORVANELLE_HOME=$home HOME=$home
    mkdir -p "$home/Corvanelle" "$home/bin"
    cp "$1" "$home/Corvanelle/Corvanelle.EXE"
    printf '#!/bin/sh\necho "$1" >> "%s/opened"\n' "$evidence" >"$home/bin/xdg-open"
    # Letters open in the word processor, which the program also runs unseen: those starts go to the real one.
    printf '#!/bin/sh\ncase " $* " in *" --headless "*) exec "%s" "$@" ;; esac\nfor file; do :; done\necho "$file" >> "%s/opened"\n' \
        "$(command -v soffice)" "$evidence" >"$home/bin/soffice"
    chmod +x "$home/bin/xdg-open" "$home/bin/soffice"
    export PATH=$home/bin:$PATH
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
    xvfb=$!
    for ((i = 0; i < 100; ++i)); do [[ -s $home/display ]] && break; sleep 0.1; done
    export DISPLAY=:$(<"$home/display")
    trap clear_desk EXIT
    for ((i = 0; i < 50; ++i)); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    openbox=$!
}

# Unless `keep` is set, for a look at what a failed day left.
clear_desk() {
    [[ -n ${keep:-} ]] && return
    kill ${program_pid:-} ${openbox:-} "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}

# start_program: starts the installed program, whose output goes to the evidence.
start_program() {
    "$home/Corvanelle/Corvanelle.EXE" >"$evidence/program.log" 2>&1 &
    program_pid=$!
}

# enter_new_database: from an empty database list, through a new database P1 in the base folder and its first log-in,
# to the main menu.
enter_new_database() {
    step "a new database"
    at 'Pick Database' alt+a
    window 'New Database' >/dev/null
    fields P1 'Harbour Works'
    keys Return
    at 'Pick Database' alt+s
    at 'Data Location' alt+o
    window 'First Password' >/dev/null
    keys Tab ctrl+c Return
    at 'Make Tables' Return

    step "the first log-in"
    window Security >/dev/null
    write admin
    keys Tab ctrl+v Return
    # Keys are set aside while the tables are upgraded: Done takes the first Return after it.
    at 'Updating Database Structure' Return
    keep_pressing Return 'Select Database'
    at 'Select Database' alt+s
    sleep 0.5
    at 'Select Database' alt+d
    at 'Back Up Not Done' Return
    window 'Main Menu' >/dev/null
}

# window <title pattern> [other than]: waits until a window of that title has the focus, one other than the window
# named when one is, and prints its id.
window() {
    local pattern=$1 other=${2:-} id
    for ((tenth = 0; tenth < 600; ++tenth)); do
        id=$(xdotool getactivewindow 2>/dev/null) || id=
        if [[ -n $id && $id != "$other" ]] && [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $pattern ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window \"$pattern\" came to the front; the front one is \"$(xdotool getactivewindow getwindowname 2>/dev/null)\""
}

# answer <window pattern> <key>... -- <key>...: presses the first keys in that window, waits for the window that they
# bring to the front over it, whatever its title, and presses the rest there.
answer() {
    local pattern=$1 under
    shift
    under=$(window "$pattern")
    while [[ $1 != -- ]]; do
        keys "$1"
        shift
    done
    shift
    window . "$under" >/dev/null
    keys "$@"
}

# keep_pressing <key> <title pattern>: presses the key in whatever is in front until a window of that title is.
keep_pressing() {
    local key=$1 pattern=$2 id
    for ((tenth = 0; tenth < 600; tenth += 5)); do
        id=$(xdotool getactivewindow 2>/dev/null) || id=
        [[ -n $id ]] && [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $pattern ]] && return 0
        keys "$key"
        sleep 0.35
    done
    fail "pressing $key never brought \"$pattern\" to the front"
}

# at <title pattern> <key>...: presses the keys in that window once it is in front.
at() {
    local pattern=$1
    shift
    window "$pattern" >/dev/null
    keys "$@"
}

keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.15
    done
}

# write <text>: types into the box that has the focus, over what it held.
write() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 25 -- "$1"
    sleep 0.15
}

# field <text>...: writes each text into the box that has the focus and goes on to the next box.
fields() {
    local text
    for text in "$@"; do
        write "$text"
        keys Tab
    done
}

# photograph <name> [window]: the screen, or the window with that id.
photograph() {
    import -window "${2:-root}" "$evidence/$1.png" 2>/dev/null || true
}

fail() {
    photograph failure
    echo "FAILED at step \"$step\": $*" >&2
    echo "The screen is in $evidence/failure.png" >&2
    exit 1
}

# step <what>: names the step that follows, for the record and for a failure.
step() {
    step=$1
    echo "-- $step"
}
