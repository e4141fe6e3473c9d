#!/usr/bin/env python3
"""Writes data/MunicipiosSismo.txt, the municipality list of the seismic
picker, from the annex-1 table of NCSE-02 (ncse02_municipios.csv: province,
municipality, ab_g, K, province_code, ine_code).

    tools/gen_municipios.py [path/to/ncse02_municipios.csv]

Lines: community headings, "Provincia de ..." headings, then the
municipalities of each province in annex order ("NAME<TAB>0,14<TAB>1,0")
and one empty line; Ceuta and Melilla last, without a heading, separated by
an empty line. Windows-1252, CR LF.
"""
import csv
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = sys.argv[1] if len(sys.argv) > 1 else "/work/shared/data/ncse02_municipios.csv"
OUT = os.path.join(HERE, "..", "data", "MunicipiosSismo.txt")

# Communities and their provinces (INE code, heading name) in picker order.
GRUPOS = [
    ("Andalucía", [("04", "Almería"), ("11", "Cádiz"), ("14", "Córdoba"), ("18", "Granada"),
                   ("21", "Huelva"), ("23", "Jaén"), ("29", "Málaga"), ("41", "Sevilla")]),
    ("Aragón", [("22", "Huesca"), ("50", "Zaragoza")]),
    ("Canarias", [("35", "Las Palmas"), ("38", "Santa Cruz de Tenerife")]),
    ("Castilla-La Mancha", [("02", "Albacete")]),
    ("Cataluña", [("08", "Barcelona"), ("17", "Girona"), ("25", "Lleida"), ("43", "Tarragona")]),
    ("Comunidad Valenciana", [("03", "Alicante"), ("46", "Valencia")]),
    ("Extremadura", [("06", "Badajoz"), ("10", "Cáceres")]),
    ("Galicia", [("15", "A Coruña"), ("27", "Lugo"), ("32", "Ourense"), ("36", "Pontevedra")]),
    ("Illes Balears", [("07", "Illes Balears")]),
    ("Región de Murcia", [("30", "Murcia")]),
    ("Comunidad Foral de Navarra", [("31", "Navarra")]),
    ("País Vasco", [("01", "Álava"), ("20", "Guipúzcoa")]),
]
SIN_CABECERA = ["51", "52"]  # Ceuta, Melilla


def dec(texto, decimales):
    q = Decimal(1).scaleb(-decimales)
    return str(Decimal(texto).quantize(q, rounding=ROUND_HALF_UP)).replace(".", ",")


def main():
    por_provincia = {}
    with open(SRC, encoding="utf-8", newline="") as f:
        for fila in csv.DictReader(f):
            linea = f"{fila['municipality']}\t{dec(fila['ab_g'], 2)}\t{dec(fila['K'], 1)}"
            por_provincia.setdefault(fila["province_code"], []).append(linea)

    lineas = []
    usadas = set()
    for comunidad, provincias in GRUPOS:
        lineas.append(comunidad)
        for codigo, nombre in provincias:
            lineas.append(f"Provincia de {nombre}")
            lineas.extend(por_provincia[codigo])
            lineas.append("")
            usadas.add(codigo)
    for i, codigo in enumerate(SIN_CABECERA):
        if i:
            lineas.append("")
        lineas.extend(por_provincia[codigo])
        usadas.add(codigo)
    sobran = set(por_provincia) - usadas
    if sobran:
        sys.exit(f"provinces without a place in the list: {sorted(sobran)}")

    with open(OUT, "wb") as f:
        f.write(("\r\n".join(lineas) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
