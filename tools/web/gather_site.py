"""gather_site.py SITE ASSETS PROGRAMS PAGE

Copies the page, the program and the assets into one folder, with an index of their sizes for the page."""
import json
import shutil
import sys
from pathlib import Path

site, assets, programs, page = map(Path, sys.argv[1:])
shutil.rmtree(site, ignore_errors=True)
shutil.copytree(assets, site / "assets")
for file in (programs / "velmora.js", programs / "velmora.wasm", page / "index.html", page / "page.js"):
    shutil.copy(file, site)

sizes = {str(file.relative_to(assets)): file.stat().st_size for file in sorted(assets.rglob("*")) if file.is_file()}
(site / "index.json").write_text(json.dumps({"program": (site / "velmora.wasm").stat().st_size, "assets": sizes}))
