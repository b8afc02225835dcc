#!/usr/bin/env python3
"""Writes the page's own texts (the catalogues' entries with the context "page": its
loading line and notices) in every language, from the compiled catalogues, into one
script the page loads before anything else, followed by web/page-language.js, which
picks the language and looks the texts up.
    web/page-texts.py OUT.js page-language.js LOCALE_DIR/*.mo"""
import gettext
import json
import os
import sys

out, code_file, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
texts = {}
for mo in sorted(catalogues):
    code = os.path.splitext(os.path.basename(mo))[0]
    with open(mo, "rb") as f:
        catalogue = gettext.GNUTranslations(f)._catalog
    texts[code] = {key.split("\x04", 1)[1]: value for key, value in catalogue.items()
                   if isinstance(key, str) and key.startswith("page\x04")}
with open(code_file, encoding="utf-8") as f:
    code = f.read()
with open(out + ".new", "w", encoding="utf-8") as f:
    f.write("// Made by web/page-texts.py from the catalogues.\n")
    f.write("var salonPageTexts = " + json.dumps(texts, ensure_ascii=False, sort_keys=True) + ";\n")
    f.write(code)
os.replace(out + ".new", out)
