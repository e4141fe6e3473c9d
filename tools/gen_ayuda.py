#!/usr/bin/env python3
"""Builds the Spanish help books and guide pages (RTF, Windows-1252, CR LF)
from their sources in tools/ayuda_es/*.txt, in the shape of the listings the
program writes (same header, fonts, colours and heading styles).

    python3 tools/gen_ayuda.py          # writes data/lng/Español/<name>.rtf

Source markup, one item per line:
    # Title                 book or page title
    ## CODE Heading         a topic: bookmark CODE right before its heading
    ## - Heading            a heading without a topic bookmark
    ### Subheading
    - item                  a list item
    text                    paragraph text; consecutive lines are joined
    (blank line)            ends a paragraph
"""
import os
import re
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
FUENTES = os.path.join(AQUI, "ayuda_es")
DESTINO = os.path.join(AQUI, "..", "data", "lng", "Español")

CABECERA = [
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082",
    "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}",
    "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}",
    "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700",
]
TIT1 = "\\f0\\b\\cf1\\fs28 "
TIT2 = "\\f0\\b\\cf2\\fs24 "
TIT3 = "\\f0\\b\\cf3\\fs20 "
TEX = "\\f0\\b0\\cf3\\fs20 "
# List items hang from their dash; the paragraph after a list goes back to
# the header's indent and tab stops.
LISTA = "\\pard\\li700\\fi-140"
NORMAL = "\\pard\\li400\\tx700\\tx4700"


def escapa(texto):
    r = []
    for ch in texto:
        if ch in "\\{}":
            r.append("\\" + ch)
            continue
        try:
            b = ch.encode("cp1252")
        except UnicodeEncodeError:
            # Greek letters of the formulas: as the builder writes them.
            n = ord(ch)
            r.append("\\u%d?" % (n - 65536 if n > 32767 else n))
            continue
        if b[0] < 128:
            r.append(ch)
        else:
            r.append("\\'%02x" % b[0])
    return "".join(r)


def convierte(fuente):
    lineas = list(CABECERA)
    parrafo = []

    def cierra():
        if parrafo:
            lineas.append(TEX + escapa(" ".join(parrafo)) + "\\par")
            lineas.append("\\par")
            parrafo.clear()

    temas = []
    for l in fuente.splitlines():
        l = l.rstrip()
        if not l:
            cierra()
        elif l.startswith("### "):
            cierra()
            if lineas[-1].startswith(LISTA):
                lineas.append(NORMAL + "\\par")
            lineas.append(TIT3 + escapa(l[4:]) + "\\par")
        elif l.startswith("## "):
            cierra()
            m = re.match(r"## (\S+) (.*)", l)
            codigo, titulo = m.group(1), m.group(2)
            if lineas[-1].startswith(LISTA):
                lineas.append(NORMAL + "\\par")
            elif len(lineas) > len(CABECERA) and not lineas[-1].endswith("\\par\\par") \
                    and lineas[-1] != "\\par":
                lineas.append("\\par")
            marca = ""
            if codigo != "-":
                if codigo in temas:
                    sys.exit("repeated topic " + codigo)
                temas.append(codigo)
                marca = "{\\*\\bkmkstart %s}{\\*\\bkmkend %s}" % (codigo, codigo)
            lineas.append(marca + TIT2 + escapa(titulo) + "\\par")
        elif l.startswith("# "):
            cierra()
            lineas.append(TIT1 + escapa(l[2:]) + "\\par\\par")
        elif l.startswith("- "):
            cierra()
            lineas.append(LISTA + TEX + escapa("- " + l[2:]) + "\\par")
        else:
            if lineas[-1].startswith(LISTA) and not parrafo:
                lineas.append(NORMAL + "\\par")
            parrafo.append(l.strip())
    cierra()
    lineas.append("}")
    return "\r\n".join(lineas) + "\r\n", temas


def main():
    for nombre in sorted(os.listdir(FUENTES)):
        if not nombre.endswith(".txt"):
            continue
        with open(os.path.join(FUENTES, nombre), encoding="utf-8") as f:
            rtf, temas = convierte(f.read())
        salida = os.path.join(DESTINO, nombre[:-4] + ".rtf")
        with open(salida, "wb") as f:
            f.write(rtf.encode("ascii"))
        print(salida, " ".join(temas))


if __name__ == "__main__":
    main()
