#!/usr/bin/env bash
# A working day at one workstation, driven by real keys: from an empty workstation through a new database, a user,
# a document type, a company and its contact, a letter, a received file, its distribution, a search, an event and a
# back-up. Then the tables and files are checked.
#
#     workingday.sh <program> [evidence folder]
#
# The program is installed as the user would have it; the desktop's opener is replaced by one that notes the file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
evidence=$(realpath -m "${2:-$(mktemp -d)}")
mkdir -p "$evidence"
source "$here/desk.sh"

home=$(mktemp -d)
export CORVANELLE_HOME=$home
mkdir -p "$home/Corvanelle" "$home/bin"
cp "$program" "$home/Corvanelle/Corvanelle.EXE"
printf '#!/bin/sh\necho "$1" >> "%s/opened"\n' "$evidence" > "$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
export PATH=$home/bin:$PATH

# The X server takes the first free display and names it.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
for ((i = 0; i < 100; ++i)); do [[ -s $home/display ]] && break; sleep 0.1; done
display=:$(<"$home/display")
cleanup() {
    [[ -n ${keep:-} ]] && return
    kill ${program_pid:-} ${openbox:-} "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
export DISPLAY=$display
for ((i = 0; i < 50; ++i)); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
openbox=$!
"$home/Corvanelle/Corvanelle.EXE" >"$evidence/program.log" 2>&1 &
program_pid=$!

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

# open_utility <tabs>: opens a button of Other Utilities, counted in tab order from a freshly opened form.
open_utility() {
    at 'Main Menu' alt+u
    window 'Other Utilities' >/dev/null
    for ((i = 0; i < $1; ++i)); do keys Tab; done
    keys space
}

step "incoming correspondence allowed"
open_utility 1
window 'Edit Database Details' >/dev/null
for ((i = 0; i < 9; ++i)); do keys Tab; done
keys space Tab Tab
write ADMIN
keys Tab alt+s
at 'Back Up Not Done' Return
at 'Other Utilities' Escape

step "a user"
open_utility 6
at '^Users$' alt+a
window 'Add User' >/dev/null
fields Mr Tom Clerk CLERK
answer 'Add User' alt+s -- Return
at '^Users$' Escape
at 'Other Utilities' Escape

step "a document type"
open_utility 9
at 'Outgoing Document Types' alt+a
window 'Add Document Type' >/dev/null
fields LET Letter
keys alt+s
sleep 1
at 'Outgoing Document Types' Escape
at 'Other Utilities' Escape

step "an incoming document type"
open_utility 10
at 'Incoming Document Types' alt+a
window 'Add' >/dev/null
fields DRG Drawings
keys alt+s
sleep 1
at 'Incoming Document Types' Escape
at 'Other Utilities' Escape

step "a company and its contact"
at 'Main Menu' alt+c
at 'Companies & Contacts' alt+a
window 'Add Company' >/dev/null
fields ACME 'Acme Builders Ltd' Contractors '0117 496 0000' '' '' '' ''
xdotool type --delay 25 '1 Quay Street'
keys Return
xdotool type --delay 25 'Bristol'
keys alt+s
window 'Add Contact' >/dev/null
fields Mrs Jane Smith JSMITH 'Mrs Smith' Director
keys alt+s

step "a letter"
at 'Companies & Contacts' alt+n
window 'Compose New Correspondence' >/dev/null
keys Tab Down Tab Tab Tab Tab
write 01
keys Tab
write 'Tender for the quay wall'
keys Tab
write 'AB/123'
keys Tab
write TENDER
keys Tab
sleep 3.5 # until the notice of the category box has passed
photograph compose "$(window 'Compose New Correspondence')"
keys Return
at 'Add Keyword' alt+y
at 'Document Options' alt+o

step "its distribution"
distribute() {
    # Add with no recipient chosen is refused, and puts the focus on the box of recipients.
    at 'Document Distribution' alt+a
    at 'No Recipient Selected' Return
    write "$1"
    at 'Document Distribution' alt+a
    at 'Reason for Dist' space alt+o
    at 'Document Distribution' Escape
}
distribute CLERK
photograph hub "$(window 'Companies & Contacts')"

step "a received file"
printf 'Quay wall drawings, revision B\n' >"$home/\$INCOMING/drawings.txt"
at 'Companies & Contacts' ctrl+Tab ctrl+Tab ctrl+Tab alt+r
window 'Register Incoming Correspondence' >/dev/null
keys Tab Down Tab Tab Tab Tab
write 'Drawings of the quay wall'
keys Tab
write 'AC/77'
keys Tab
write TENDER
# Register with no file named is refused, and puts the focus on the file's name.
keys alt+r
at Problem Return
write drawings.txt
keys Tab alt+r
at 'Document Options' alt+o
distribute CLERK

step "a search"
at 'Companies & Contacts' alt+s
window 'Search Correspondence' >/dev/null
# The tab order runs from the company through the lists, the addressee and the dates to the category.
for ((i = 0; i < 8; ++i)); do keys Tab; done
write 01
keys Tab
write quay
keys alt+s
at Results alt+v
sleep 1
at Results Escape
at 'Search Correspondence' Escape
at 'Companies & Contacts' Escape

step "an event"
at 'Main Menu' alt+e
at Events alt+a
window 'Add Event' >/dev/null
fields 'Site open day' ADMIN 15/01/2027 10:00 15/01/2027 16:00 'The quay'
keys alt+s
at Events Escape

step "a back-up"
mkdir -p "$home/Backups"
at 'Main Menu' alt+u
at 'Other Utilities' alt+i alt+b
# The destination is chosen in the folder picker, which F7 opens.
at 'Back-Up Data' F7
window 'Path To Export' >/dev/null
write "$home/Backups"
keys Return
at 'Back-Up Data' alt+b
# The console pauses twice, and its Continue button only takes the key at a pause.
window Console >/dev/null
keep_pressing alt+c 'Back-Up Data'
photograph backed-up
keys Escape
at 'Other Utilities' Escape

step "the end of the day"
answer 'Main Menu' Escape -- alt+y
for ((i = 0; i < 100; ++i)); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$program_pid" 2>/dev/null || fail "the program is still running after Quit"

step "what the day left behind"
data=$home/Corvanelle/Covadata/P1
/usr/bin/python3 "$here/audit.py" "$data" "$home/Backups/P1(Corvanelle).ZIP" "$evidence/opened"
echo "The working day passed."
