# What the working day does at the desk: waits for windows, presses keys and types, and shows what it saw when a
# step goes wrong. Sourced by workingday.sh.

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
