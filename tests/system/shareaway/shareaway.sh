#!/usr/bin/env bash
# A workstation whose share goes away beneath the Companies & Contacts hub and the main menu, driven by real keys: the
# server's brick is killed and started again, and the machine's client is killed and mounted again at its place. Each
# step of the user meets one message at most, every form can be left, the next step after the share is back goes
# through without a restart, and Quit System ends the program while the share is away. A back-up whose brick dies at
# either of its pauses is told once, and the next goes through.
#
#     shareaway.sh <program> [evidence folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
evidence=$(realpath -m "${2:-$(mktemp -d)}")
mkdir -p "$evidence"
rm -f "$evidence"/*.png
source "$here/../workingday/desk.sh"
source "$here/../../../scripts/share.sh"
install_packages() { :; } # the project's scripts install what the share needs; a test installs nothing

if ((EUID != 0)) || ! command -v glusterd >/dev/null; then
    echo "Skipped: the share needs root and the GlusterFS server." >&2
    exit 77
fi

share_up 1
mount=${share_mounts[0]}
mkdir "$mount/P1"
set_up_desk "$program"
trap 'clear_desk; share_down' EXIT
mkdir "$home/Drives"
ln -s "$mount" "$home/Drives/S"
printf 'MULTIPLE\r\n\r\n\r\n\r\n\r\nS:\\\r\n' >"$home/Corvanelle/Corvanelle.INI" # new databases on S:

# problems <seconds>: for that long, dismisses every box "Problem" that comes to the front, and prints their number.
# A step whose boxes have another caption names it in `caption`.
problems() {
    local end=$((SECONDS + $1)) id count=0 seen=" "
    while ((SECONDS < end)); do
        id=$(xdotool getactivewindow 2>/dev/null) || id=
        if [[ -n $id && $seen != *" $id "* ]] && [[ $(xdotool getwindowname "$id" 2>/dev/null) == "${caption:-Problem}" ]]; then
            count=$((count + 1))
            seen+="$id "
            photograph "$step_name-problem-$count" "$id"
            xdotool key --clearmodifiers Return
        fi
        sleep 0.05
    done
    echo "$count"
}

# expect_problems <most> <seconds>: at least one box, and no more than that many, came within the seconds.
expect_problems() {
    local came
    came=$(problems "$2")
    echo "   $came message(s)"
    ((came >= 1)) || fail "the share's failure was not told"
    ((came <= $1)) || fail "$came messages for one step of the user"
}

# expect_no_problem <seconds>
expect_no_problem() {
    local came
    came=$(problems "$1")
    ((came == 0)) || fail "$came messages where the step should have gone through"
}

step() {
    step=$1 step_name=${2:-start}
    echo "-- $step"
}

# add_company <code> <name>: types a company into Add Company, which is open.
add_company() {
    window 'Add Company' >/dev/null
    fields "$1" "$2" Contractors '0117 496 0000'
}

start_program
enter_new_database

step "the server's brick dies beneath Add Company" brick
at 'Main Menu' alt+c
at 'Companies & Contacts' alt+a
add_company ACME 'Acme Builders Ltd'
share_kill_brick "${share_bricks[0]}"
keys Escape
expect_problems 1 5
window 'Companies & Contacts' >/dev/null
keys Escape
expect_problems 1 4
window 'Main Menu' >/dev/null

step "the brick is back: Add Company goes through" brick-back
share_start_bricks
share_await_mount "$mount"
at 'Main Menu' alt+c
at 'Companies & Contacts' alt+a
add_company ACME 'Acme Builders Ltd'
keys alt+s
window 'Add Contact' >/dev/null
fields Mrs Jane Smith JSMITH 'Mrs Smith' Director
keys alt+s
expect_no_problem 2
window 'Companies & Contacts' >/dev/null

step "the brick dies beneath a letter's form just opened: leaving it is told once" compose
at 'Companies & Contacts' alt+n
window 'Compose New Correspondence' >/dev/null
share_kill_brick "${share_bricks[0]}"
keys Escape
expect_problems 1 5
window 'Companies & Contacts' >/dev/null
share_start_bricks
share_await_mount "$mount"

step "the machine's client dies beneath the hub" client
at 'Companies & Contacts' alt+a
add_company BOLT 'Bolt Fixings Ltd'
share_lose_client 1
keys alt+s
expect_problems 1 5
window 'Add Company' >/dev/null

step "the share is mounted again: the same save goes through" remounted
share_remount 1
keys alt+s
at 'Add Contact' Escape
expect_no_problem 2
window 'Companies & Contacts' >/dev/null
keys Escape
window 'Main Menu' >/dev/null
expect_no_problem 2

# back_up_to_pause <pauses>: from the main menu, runs Back-Up Data to the local folder, and continues at the console's
# pauses until it stands at the pause of that number: "Insert Removable Disc..." is the first, "*** Done ***" the second.
backups=$home/Backups
mkdir "$backups"
chosen=
back_up_to_pause() {
    at 'Main Menu' alt+u
    at 'Other Utilities' alt+i alt+b
    if [[ -z $chosen ]]; then
        # The destination is chosen in the folder picker, which F7 opens; the form keeps it from then on.
        at 'Back-Up Data' F7
        window 'Path To Export' >/dev/null
        write "$backups"
        keys Return
        chosen=yes
    fi
    at 'Back-Up Data' alt+b
    window Console >/dev/null
    for ((pause = 1; pause < $1; ++pause)); do
        sleep 3 # the packing, and then the copy, end at the next pause
        keys alt+c
    done
    sleep 3
}

# leave_back_up: from the back-up form to the main menu, whose coming to the front picks up what the step left.
leave_back_up() {
    at 'Back-Up Data' Escape
    at 'Other Utilities' Escape
    window 'Main Menu' >/dev/null
}

archive=$mount/P1/P1\(Corvanelle\).ZIP
for pause in 1 2; do
    step "the server's brick dies at the back-up's pause $pause" backup-pause-$pause
    rm -f "$backups"/*.ZIP
    back_up_to_pause "$pause"
    share_kill_brick "${share_bricks[0]}"
    keys alt+c
    caption=Error expect_problems 1 6
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
    window 'Back-Up Data' >/dev/null

    step "the brick is back after the back-up's pause $pause: a later back-up goes through" backup-again-$pause
    share_start_bricks
    share_await_mount "$mount"
    leave_back_up
    expect_no_problem 2
    if ((pause == 1)); then
        [[ ! -e $archive ]] || fail "the failed back-up left its archive in the data folder"
    fi
    back_up_to_pause 3
    window 'Back-Up Data' >/dev/null
    caption=Error expect_no_problem 2
    [[ -s $backups/P1\(Corvanelle\).ZIP ]] || fail "the later back-up made no archive"
    leave_back_up
done

step "the brick dies beneath the main menu: an entry of it is told once" menu
share_kill_brick "${share_bricks[0]}"
at 'Main Menu' alt+c
expect_problems 1 5
window 'Main Menu' >/dev/null

step "Quit System while the share is away" quit
answer 'Main Menu' Escape -- alt+y
for ((i = 0; i < 100; ++i)); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$program_pid" 2>/dev/null || fail "the program is still running after Quit System"
wait "$program_pid" || fail "the program ended with status $?"

step "what the register holds" audit
share_start_bricks
share_await_mount "$mount"
# The client may answer for the volume's root a moment before it finds the files below it on the brick again.
for ((i = 0; i < 50; ++i)); do [[ -e $mount/P1/KALCOMP.DBF ]] && break; sleep 0.2; done
companies=$(cd "$mount/P1" && /usr/bin/python3 -c \
    "import dbfread; print(' '.join(sorted(r['COMPREF'].strip() for r in dbfread.DBF('KALCOMP.DBF'))))")
[[ $companies == "ACME BOLT" ]] || fail "the register holds the companies \"$companies\""
echo "The share went away and came back, and the program went on."
