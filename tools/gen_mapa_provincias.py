#!/usr/bin/env python3
"""Writes data/MapaProvincias.txt, the province outlines the zone map
pickers draw, from the public province polygons (GeoJSON, lon/lat).

Usage: python3 tools/gen_mapa_provincias.py SPAIN_PROVINCES.geojson data/MapaProvincias.txt

Each province gets the wind zone (CTE DB SE-AE Figure D.1: 1 A, 2 B, 3 C)
and the winter climatic zone (Figure E.2: 1..7) it lies in as a whole; 0
where the province is split between zones, or where its boundary with a
zone line is not certain: the user then picks the zone in the list, and a
click there chooses nothing. Points are kept in thousandths of a degree,
with consecutive points closer than the map can show dropped.
"""
import json
import sys

# Provinces wholly inside one zone of the figures (INE code: zone).
VIENTO = {
    "02": 1, "05": 1, "13": 1, "14": 1, "16": 1, "19": 1, "23": 1, "28": 1,
    "37": 1, "40": 1, "45": 1, "47": 1,
    "35": 3, "38": 3,
}
NIEVE = {
    "20": 1, "33": 1, "39": 1, "48": 1,
    "50": 2,
    "05": 3, "37": 3, "40": 3, "42": 3, "47": 3, "49": 3,
    "06": 4, "10": 4, "13": 4, "28": 4, "45": 4,
    "03": 5, "07": 5, "08": 5, "12": 5, "30": 5, "43": 5, "46": 5,
    "04": 6, "11": 6, "14": 6, "18": 6, "21": 6, "23": 6, "29": 6, "41": 6,
    "35": 7, "38": 7,
}
# The name the seismic list gives a province, where it differs.
NOMBRES = {"07": "Illes Balears"}
PASO = 4  # thousandths of a degree: below a pixel of the maps


def anillo(coords):
    pts = []
    for lon, lat in coords:
        p = (round(lon * 1000), round(lat * 1000))
        if pts and abs(p[0] - pts[-1][0]) < PASO and abs(p[1] - pts[-1][1]) < PASO:
            continue
        pts.append(p)
    return pts if len(pts) >= 3 else None


def main():
    origen, destino = sys.argv[1], sys.argv[2]
    with open(origen, encoding="utf-8") as f:
        datos = json.load(f)
    lineas = [
        "# Contornos de provincias (lon, lat en milésimas de grado).",
        "# © Instituto Geográfico Nacional de España (CNIG), via es-atlas (CC BY 4.0).",
        "# P;código;nombre;zona eólica (1 A, 2 B, 3 C);zona de clima invernal (1..7); 0: varias zonas",
    ]
    for f in sorted(datos["features"], key=lambda x: x["properties"]["code"]):
        cod = f["properties"]["code"]
        nombre = NOMBRES.get(cod, f["properties"]["name_es"])
        lineas.append(f"P;{cod};{nombre};{VIENTO.get(cod, 0)};{NIEVE.get(cod, 0)}")
        g = f["geometry"]
        poligonos = [g["coordinates"]] if g["type"] == "Polygon" else g["coordinates"]
        for pol in poligonos:
            for i, r in enumerate(pol):
                pts = anillo(r)
                if pts:
                    tipo = "R" if i == 0 else "H"
                    lineas.append(tipo + ";" + " ".join(f"{x},{y}" for x, y in pts))
    with open(destino, "wb") as f:
        f.write(("\r\n".join(lineas) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
