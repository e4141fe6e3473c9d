#!/usr/bin/env python3
"""Writes data/Nieve, the snow-load table the actions window reads, from
CTE DB SE-AE Table E.2 (cte_nieve_tabla_E2.csv: altitude_m, zone1_kN_m2 ...
zone7_kN_m2; an empty cell is a dash of the table).

    tools/gen_nieve.py [path/to/cte_nieve_tabla_E2.csv]

Format: two heading lines without commas, then 14 lines (altitude bands) of
7 comma-separated values (winter zones 1..7) in kN/m2. Band b holds the
table value at the band's upper altitude, which is never below the value
interpolated inside the band because the load grows with altitude in every
zone: bands 1..12 take the rows 200 ... 1800 m, band 13 (1800-2000 m) the
value interpolated at 2000 m between the 1800 and 2200 rows, band 14 the
2200 row. A dash (or an interpolation with a dash) is written 100: no value.
"""
import csv
import os
import sys
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = sys.argv[1] if len(sys.argv) > 1 else "/work/shared/data/cte_nieve_tabla_E2.csv"
OUT = os.path.join(HERE, "..", "data", "Nieve")

SIN_VALOR = Decimal(100)
CABECERA = [
    "Sobrecarga de nieve en terreno horizontal sk (kN/m2) segun CTE DB SE-AE tabla E.2:"
    " 14 tramos de altitud (filas) por 7 zonas climaticas de invierno (columnas)",
    "Cada tramo lleva el valor de la tabla en su altitud superior: tramos 1 a 12 las filas"
    " 200 a 1800 m; tramo 13 (1800 a 2000 m) el valor interpolado a 2000 m entre las filas"
    " 1800 y 2200 m; tramo 14 (2000 m o mas) la fila 2200 m; 100 = sin valor en la tabla",
]
ALTITUDES = [200, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800]


def main():
    filas = {}
    with open(SRC, encoding="utf-8", newline="") as f:
        for r in csv.DictReader(f):
            filas[int(r["altitude_m"])] = [
                Decimal(r[f"zone{z}_kN_m2"]) if r[f"zone{z}_kN_m2"] else None for z in range(1, 8)]

    bandas = [filas[a] for a in ALTITUDES]
    bandas.append([(a + b) / 2 if a is not None and b is not None else None
                   for a, b in zip(filas[1800], filas[2200])])
    bandas.append(filas[2200])

    for b in bandas:  # the band rule needs the load to grow with altitude
        assert len(b) == 7
    for z in range(7):
        vistos = [b[z] for b in bandas if b[z] is not None]
        assert vistos == sorted(vistos), f"zone {z + 1} does not grow with altitude"

    texto = CABECERA + [",".join(str(SIN_VALOR if v is None else v) for v in b) for b in bandas]
    for linea in CABECERA:
        assert "," not in linea
    with open(OUT, "wb") as f:
        f.write(("\r\n".join(texto) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
