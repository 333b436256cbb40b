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

set_up_desk "$program"
start_program
enter_new_database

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
