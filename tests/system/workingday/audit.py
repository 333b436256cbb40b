"""What a working day must have left behind, read with outside readers: the tables through dbfread, the letter
through antiword, the back-up through unzip.

    audit.py <data folder> <back-up archive> <list of opened files>
"""
import pathlib
import re
import subprocess
import sys

import dbfread

data, archive, opened = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


def rows(table):
    return [{name: value.strip() if isinstance(value, str) else value for name, value in row.items()}
            for row in dbfread.DBF(data / f"{table}.DBF", char_decode_errors="strict")]


def only(table, **wanted):
    found = [row for row in rows(table) if all(row[field] == value for field, value in wanted.items())]
    expect(len(found) == 1, f"{table} holds {len(found)} rows with {wanted}, not one")
    return found[0] if found else {}


def stored(name):
    found = [path for path in data.rglob(name) if path.is_file()]
    expect(len(found) == 1, f"the store holds {len(found)} files named {name}, not one")
    return found[0] if found else None


only("KALUSR", NAMEREF="CLERK", FORENAME="Tom")
only("KALDTYP", TYPECODE="LET")
only("KALIDTYP", TYPECODE="DRG")
only("KALCOMP", COMPREF="ACME", NAME="Acme Builders Ltd")
only("KALCONT", COMPREF="ACME", NAMEREF="JSMITH")
only("KALEVENT", DESCRIP="Site open day")

letter = only("KALIN", DOCNO="00000001", DOCTITLE="Tender for the quay wall", DOCREF="1/ADMIN", COMPREF="ACME")
letter_file = stored("00000001.DOC")
if letter_file:
    text = subprocess.run(["antiword", str(letter_file)], capture_output=True, text=True, check=True).stdout
    for filled in ("Our Ref: 1/ADMIN", "Your Ref: AB/123", "Dear Mrs Smith", "1 Quay Street", "Tender for the quay wall"):
        expect(filled in text, f"the letter lacks \"{filled}\"")
    expect(not re.search(r"\[[A-Z][A-Z ]+\]", text), "the letter still has a merge tag")

received = only("KALRECD", DOCNO="00000001", DOCTITLE="Drawings of the quay wall", NAMEREF="ADMIN")
received_file = stored("00000001.TXT")
if received_file:
    expect("INCOMING" in received_file.parts, f"{received_file} is not below the incoming documents")
    expect(received_file.read_text().startswith("Quay wall drawings"), f"{received_file} does not hold the drawings")
expect(not (data.parents[2] / "$INCOMING" / "drawings.txt").exists(), "the received file is still in the incoming folder")

only("KALIS", NAMEREF="CLERK", COMPREF="________", DOCNO="00000001")
only("KALIS", NAMEREF="CLERK", COMPREF="", DOCNO="00000001")

# Outside readers take a blank logical for null, so no row that the day wrote may hold one.
for path in sorted(path for path in data.iterdir() if path.suffix.upper() == ".DBF"):
    table = dbfread.DBF(path, char_decode_errors="strict")
    logicals = [field.name for field in table.fields if field.type == "L"]
    for name in logicals:
        nulls = sum(1 for row in table if row[name] is None)
        expect(nulls == 0, f"{path.stem}.{name} holds {nulls} logical cells that read as null")

seen = opened.read_text().splitlines() if opened.exists() else []
expect(str(letter_file) in seen, "the letter was not opened for its author")
expect(str(received_file) in seen, "the received file was not viewed from the search's results")

test = subprocess.run(["unzip", "-t", archive], capture_output=True, text=True)
expect(test.returncode == 0, f"unzip -t finds the back-up unsound:\n{test.stdout}{test.stderr}")
listing = subprocess.run(["unzip", "-Z1", archive], capture_output=True, text=True).stdout.splitlines()
for member in ("Corvanelle.DBC", "KALIN.DBF", "KALRECD.FPT"):
    expect(member in listing, f"the back-up lacks {member}")

for failure in failures:
    print("FAILED:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
