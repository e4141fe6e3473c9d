#!/usr/bin/env python3
"""Fill Talmor's message file data/TALMOR/Español.txt (line n = Msg(n)).

    tools/talmor_textos.py

Every Msg(n) that Talmor's code can show (the literal numbers of
section_checker/, shell/common/, core/, controls/ and listing/, tests left
out) gets, when its line is still empty, the main program's text of the same
number: a number means the same in both files. Lines already written are
kept, so Talmor's own wording stays. Msg(10)..Msg(13) hold the overwrite
question of the section checks. Windows-1252, CR LF.
"""
import os, re, sys

raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
zelva = os.path.join(raiz, "data", "lng", "Español", "MsgZelva.txt")
talmor = os.path.join(raiz, "data", "TALMOR", "Español.txt")
CARPETAS = ["section_checker", "shell/common", "core", "controls", "listing"]
# Windows of other folders that Talmor opens: the concrete properties ("CAME").
FICHEROS = ["building/hormigon_mecanico.cpp"]
# Numbers those windows read in a loop: the aggregate list Msg(1250)..Msg(1257).
EN_BUCLE = list(range(1250, 1258))
FIJOS = {10: "El fichero '", 11: "' ya existe.", 12: "¿Lo sobreescribimos?", 13: "Fichero existe"}


def lineas(ruta):
    if not os.path.exists(ruta):
        return []
    t = open(ruta, "rb").read().decode("cp1252").split("\r\n")
    if t and t[-1] == "":
        t.pop()
    return t


def sin_comentarios(s):
    s = re.sub(r"/\*.*?\*/", " ", s, flags=re.S)
    return re.sub(r"//[^\n]*", "", s)


def usados():
    n = set()
    for c in CARPETAS:
        for base, _, ficheros in os.walk(os.path.join(raiz, c)):
            for f in ficheros:
                if not f.endswith((".cpp", ".h")) or f.endswith("_test.cpp"):
                    continue
                texto = sin_comentarios(open(os.path.join(base, f), encoding="utf-8").read())
                n.update(int(m) for m in re.findall(r"\bMsg\(\s*(\d+)\s*\)", texto))
    for f in FICHEROS:
        texto = sin_comentarios(open(os.path.join(raiz, f), encoding="utf-8").read())
        n.update(int(m) for m in re.findall(r"\bMsg\(\s*(\d+)\s*\)", texto))
    n.update(EN_BUCLE)
    return n


def main():
    z = lineas(zelva)
    t = lineas(talmor)
    while len(t) < 2000:
        t.append("")
    for n in sorted(usados()):
        if 1 <= n <= 2000 and not t[n - 1] and n - 1 < len(z):
            t[n - 1] = z[n - 1]
    for n, texto in FIJOS.items():
        t[n - 1] = texto
    while t and not t[-1]:
        t.pop()
    os.makedirs(os.path.dirname(talmor), exist_ok=True)
    open(talmor, "wb").write(("\r\n".join(t) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    sys.exit(main())
