"""gather_site.py SITE ASSETS PROGRAM_JS PAGE    copies the page, the program and the assets into one folder
gather_site.py --seal SITE                     signs an altered copy of a site as a build of its own

The index gives the page the assets' sizes and the offline worker each file's digest. The build's name comes from
those digests, so that any change to any file makes another build, and the worker carries it, so that the browser
sees the change."""
import hashlib
import json
import os
import shutil
import sys
from pathlib import Path

WORKER = "offline.js"
PAGE_FILES = ("index.html", "page.js", "manifest.webmanifest", WORKER)
# Baked with the other pictures, but the browser's and not the game's.
ICONS = "app_icons"


def digest(file):
    return hashlib.sha256(file.read_bytes()).hexdigest()


def replace(file, text):
    """Writes a new file in the old one's place, leaving alone any other name that the old one has."""
    draft = file.with_name(file.name + ".new")
    draft.write_text(text)
    os.replace(draft, file)


def seal(site):
    """Writes the index and the worker for whatever the site folder holds."""
    files = {}
    for file in sorted(site.rglob("*")):
        name = file.relative_to(site).as_posix()
        if file.is_file() and name not in ("index.json", WORKER):
            files[name] = digest(file)
    text = (site / WORKER).read_text()
    start = text.index("const BUILD = '") + len("const BUILD = '")
    end = text.index("'", start)
    build = hashlib.sha256((json.dumps(files) + text[:start] + text[end:]).encode()).hexdigest()[:16]
    assets = {name[len("assets/"):]: (site / name).stat().st_size for name in files if name.startswith("assets/")}
    index = {"build": build, "program": (site / "velmora.wasm").stat().st_size, "assets": assets, "files": files}
    replace(site / "index.json", json.dumps(index))
    replace(site / WORKER, text[:start] + build + text[end:])


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def gather(site, assets, program, page):
    shutil.rmtree(site, ignore_errors=True)
    shutil.copytree(assets, site / "assets", copy_function=link_or_copy,
                    ignore=lambda folder, names: [ICONS] if Path(folder) == assets else [])
    shutil.copytree(assets / ICONS, site / "icons")
    for file in (program, program.with_suffix(".wasm")):
        shutil.copy(file, site / file.name.replace("_probe", ""))
    for name in PAGE_FILES:
        shutil.copy(page / name, site)
    seal(site)


if sys.argv[1] == "--seal":
    seal(Path(sys.argv[2]))
else:
    gather(*map(Path, sys.argv[1:]))
