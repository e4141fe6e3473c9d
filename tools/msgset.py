#!/usr/bin/env python3
"""Set message texts in a language pack's MsgZelva.txt (line n = Msg(n)).

    tools/msgset.py 168 "Texto del mensaje" [169 "Otro" ...]

Reads and rewrites the file in one go (Windows-1252, CR LF), so helpers
editing different numbers do not disturb each other's lines.
"""
import sys, os
path = os.environ.get("ZEL_MSG_FILE") or os.path.join(os.path.dirname(__file__), "..", "data", "lng", "Español", "MsgZelva.txt")
args = sys.argv[1:]
if len(args) % 2:
    sys.exit("usage: msgset.py N TEXT [N TEXT ...]")
data = open(path, "rb").read().decode("cp1252")
lines = data.split("\r\n")
if lines and lines[-1] == "":
    lines.pop()
while len(lines) < 2000:
    lines.append("")
for n, text in zip(args[::2], args[1::2]):
    n = int(n)
    if not 1 <= n <= 2100:
        sys.exit(f"message number out of range: {n}")
    text.encode("cp1252")  # refuse what the pack cannot hold
    while len(lines) < n:
        lines.append("")
    lines[n - 1] = text
open(path, "wb").write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
