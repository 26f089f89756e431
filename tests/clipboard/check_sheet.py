#!/usr/bin/env python3
"""Checks a sheet that LibreOffice Calc made from a copied table.

Usage: check_sheet.py SHEET.fods TABLE.tsv

TABLE.tsv is the tab-separated text that was copied. Every cell of it must
be in the sheet at the same row and column: a cell written as a number with
a decimal comma ("0,852", "1000", "1E7") as a number of that value, any other
text as that text. Exit status 0 when all agree, 1 otherwise, naming each
cell that does not.
"""
import re
import sys
import xml.etree.ElementTree as ET

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
NUMBER = re.compile(r"^-?\d+(,\d+)?(E-?\d+)?$")


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def sheet_cells(path):
    """The first sheet's cells as rows of (type, value, text)."""
    root = ET.parse(path).getroot()
    table = root.find(".//table:table", NS)
    rows = []
    for row in table.iter(q("table", "table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
                continue
            repeat = int(cell.get(q("table", "number-columns-repeated"), "1"))
            kind = cell.get(q("office", "value-type"), "")
            value = cell.get(q("office", "value"), "")
            text = "\n".join("".join(p.itertext()) for p in cell.findall("text:p", NS))
            cells.extend([(kind, value, text)] * min(repeat, 64))
        repeat = int(row.get(q("table", "number-rows-repeated"), "1"))
        rows.extend([cells] * min(repeat, 64))
    return rows


def main():
    sheet, tsv = sys.argv[1], sys.argv[2]
    rows = sheet_cells(sheet)
    with open(tsv, encoding="utf-8") as f:
        lines = f.read().splitlines()
    faults = []
    numbers = 0
    for r, line in enumerate(lines):
        for c, text in enumerate(line.split("\t")):
            if text == "":
                continue
            got = rows[r][c] if r < len(rows) and c < len(rows[r]) else ("missing", "", "")
            if NUMBER.match(text):
                numbers += 1
                want = float(text.replace(",", "."))
                ok = got[0] == "float" and float(got[1] or "nan") == want
            else:
                ok = got[0] == "string" and got[2] == text
            if not ok:
                faults.append("row %d column %d: copied %r, sheet has %s" % (r + 1, c + 1, text, got))
    for fault in faults:
        print("FAIL  " + fault)
    if numbers == 0:
        print("FAIL  no numbers in the copied table")
        return 1
    print("%s: %d numeric cells, %d faults" % (sheet, numbers, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
