#!/usr/bin/env python3
"""Git merge driver for message files (line n = message n).

A text merge aligns the many empty lines of these files wrongly and shifts
messages to other numbers; this driver merges line by line, by number.
Configure once per clone:

    git config merge.msgzelva.driver "python3 tools/msgmerge.py %O %A %B"

Exit status 1 (a conflict) when both sides changed one line differently;
the file then keeps our text on that line and the line numbers are printed.
"""
import sys

def lee(p):
    data = open(p, "rb").read().decode("cp1252")
    l = data.split("\r\n")
    if l and l[-1] == "":
        l.pop()
    return l

base, ours, theirs = (lee(p) for p in sys.argv[1:4])
n = max(len(base), len(ours), len(theirs))
for l in (base, ours, theirs):
    l.extend([""] * (n - len(l)))
out, conflictos = [], []
for i in range(n):
    b, o, t = base[i], ours[i], theirs[i]
    if o == t or t == b:
        out.append(o)
    elif o == b:
        out.append(t)
    else:
        out.append(o)
        conflictos.append(i + 1)
open(sys.argv[2], "wb").write(("\r\n".join(out) + "\r\n").encode("cp1252"))
if conflictos:
    print("message conflicts at lines:", conflictos, file=sys.stderr)
    sys.exit(1)
